#!/usr/bin/env bash
# Reads the calendars of geburtstag-ics with every reader Debian 12 and npm offer for it, and
# checks that each one takes in every event and shows it on the right days of 2024 to 2035,
# with its title intact and its alarms where the reader keeps alarms, under four time zones:
#   python3-icalendar with python3-dateutil's rrulestr, python3-vobject, calcurse (-i, then
#   -Q), khal (import --batch, then list), libical (gir1.2-ical-3.0 through python3-gi),
#   php-sabre-vobject (validate() and expand()) and ical.js, Thunderbird's engine (from npm,
#   installed into a scratch folder, run with node).
# What each reader prints, and how it is compared, is told in tests/begleiter/ics/leser/leser.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
# The readers decode and print the titles in the locale's character set.
export LC_ALL=C.UTF-8
bash skripte/einrichten.sh bauen

# Debian's packages of the readers, where one is missing; node and npm may come from
# elsewhere already.
pakete=(python3 python3-icalendar python3-dateutil python3-vobject python3-gi gir1.2-ical-3.0
  calcurse khal php-cli php-sabre-vobject)
command -v node >/dev/null || pakete+=(nodejs)
command -v npm >/dev/null || pakete+=(npm)
bash skripte/einrichten.sh pakete "${pakete[@]}"

cmake --preset debug >/dev/null
cmake --build --preset debug -j2 --target geburtstag-ics
ics=$PWD/build/debug/app/geburtstag-ics
leser=$PWD/tests/begleiter/ics/leser
vorlagen=$PWD/tests/begleiter/fixtures/ics
python=/usr/bin/python3

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
# ical.js into the scratch folder, never into the tree.
(cd "$ordner" && npm install --silent --no-audit --no-fund --no-save --prefix npm 'ical.js@^2' >/dev/null)
export SOURCE_DATE_EPOCH=1743595200  # 2025-04-02 12:00:00 UTC
# Today, for --mit-alter, pinned by preloading libfaketime: 31 December, so that the next
# birthdays cross a year.
heute=2026-12-31
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)

# The readers. Each: KALENDER -> the lines of leser.txt on standard output, "# N Ereignisse"
# on standard error.
lies_python_icalendar() { "$python" "$leser/python_icalendar.py" "$1"; }
lies_python_vobject() { "$python" "$leser/python_vobject.py" "$1"; }
lies_libical() { "$python" "$leser/libical.py" "$1"; }
lies_sabre_vobject() { php "$leser/sabre_vobject.php" "$1"; }
lies_icaljs() { node "$leser/icaljs.mjs" "$ordner/npm" "$1"; }

# calcurse keeps its items in a folder of its own; the import report counts the events it
# took and the items it skipped.
lies_calcurse() {
  local d
  d=$(mktemp -d -p "$ordner")
  calcurse -D "$d" -C "$d" -i "$1" >"$d/bericht" 2>&1 </dev/null
  local uebersprungen
  uebersprungen=$(sed -n 's|.* / \([0-9]*\) skipped$|\1|p' "$d/bericht")
  [ "${uebersprungen:-x}" = 0 ] || { cat "$d/bericht" >&2; return 1; }
  calcurse -D "$d" -C "$d" --read-only --input-datefmt 4 --output-datefmt '%Y-%m-%d' \
    -Q --from 2024-01-01 --to 2035-12-31 --format-event '%m\n' --format-recur-event '%m\n' \
    --format-apt '%m\n' --format-recur-apt '%m\n' </dev/null |
    awk '/^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]:$/ { tag = substr($0, 1, 10); next }
         NF { print tag "\t" $0 "\t-" }'
  echo "# $(sed -n 's|.* / \([0-9]*\) events / .*|\1|p' "$d/bericht") Ereignisse" >&2
}

# khal imports into a vdir of its own calendar, one file per event; list shows only whether
# an event has an alarm.
lies_khal() {
  local d
  d=$(mktemp -d -p "$ordner")
  mkdir "$d/kal"
  cat >"$d/config" <<KONFIG
[calendars]
[[geburtstage]]
path = $d/kal
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[sqlite]
path = $d/khal.db
KONFIG
  khal -c "$d/config" import --batch -a geburtstage "$1" </dev/null >&2 || return 1
  khal -c "$d/config" list --format '{start-date}	{title}	{alarm-symbol}' --day-format '' \
    2024-01-01 2035-12-31 </dev/null |
    awk -F '\t' 'NF { print $1 "\t" $2 "\t" ($3 ~ /[^ ]/ ? "alarm" : "-") }'
  echo "# $(find "$d/kal" -name '*.ics' | wc -l) Ereignisse" >&2
}

# What a reader can show of the alarms: khal only that there is one, calcurse none.
alarme_wie() {  # LESER
  case $1 in
    khal) awk -F '\t' '{ print $1 "\t" $2 "\t" ($3 == "-" ? "-" : "alarm") }' ;;
    calcurse) awk -F '\t' '{ print $1 "\t" $2 "\t-" }' ;;
    *) cat ;;
  esac
}

bestanden=0
fehlgeschlagen=0
pruefen() {  # NAME LISTE [OPTION]...  (the options of geburtstag-ics, for erwartung.py too)
  local name=$1 liste=$2
  shift 2
  local kalender=$ordner/$name.ics
  LD_PRELOAD=$libfaketime FAKETIME="@$heute 08:00:00" "$ics" "$@" -o "$kalender" "$liste" \
    2>"$ordner/$name.meldung"
  local ereignisse
  ereignisse=$(grep -c '^BEGIN:VEVENT' "$kalender" || true)
  "$python" "$leser/erwartung.py" --heute "$heute" "$liste" "$@" >"$ordner/$name.erwartet"
  local zone programm
  for zone in UTC Europe/Berlin America/Los_Angeles Pacific/Kiritimati; do
    for programm in python_icalendar python_vobject calcurse khal libical sabre_vobject icaljs; do
      local fall="$name, $programm, TZ=$zone" rc=0
      TZ=$zone "lies_$programm" "$kalender" >"$ordner/gelesen" 2>"$ordner/fehler" || rc=$?
      local warum=
      [ $rc = 0 ] || warum="Status $rc"
      grep -qx "# $ereignisse Ereignisse" "$ordner/fehler" ||
        warum+="${warum:+; }nicht alle $ereignisse Ereignisse eingelesen"
      if ! diff <(alarme_wie "$programm" <"$ordner/$name.erwartet") <(sort "$ordner/gelesen") \
          >"$ordner/unterschied"; then
        warum+="${warum:+; }andere Tage, Titel oder Alarme"
      fi
      if [ -z "$warum" ]; then
        bestanden=$((bestanden + 1))
      else
        fehlgeschlagen=$((fehlgeschlagen + 1))
        echo "FAILED: $fall: $warum"
        head -n 10 "$ordner/fehler" "$ordner/unterschied"
      fi
    done
  done
}

pruefen beispiel beispiele/geburtstage.txt
pruefen kanten "$vorlagen/kanten.txt" -e 2
pruefen jahre "$vorlagen/jahre.txt"
pruefen jahre-alarme "$vorlagen/jahre.txt" -e 7 -e 1 -e 0 --um 09:00
pruefen kanten-um "$vorlagen/kanten.txt" -e 0 --um 23:59
pruefen alter beispiele/geburtstage.txt --mit-alter
pruefen jahre-alter "$vorlagen/jahre.txt" --mit-alter --jahre 9 -e 7 -e 0 --um 09:00
pruefen kanten-alter "$vorlagen/kanten.txt" --mit-alter --jahre=1
pruefen ohne-jahr "$vorlagen/kanten.txt" --ohne-jahr "$vorlagen/ohne-jahr.txt" -e 1
pruefen ohne-jahr-alter beispiele/geburtstage.txt --mit-alter --ohne-jahr="$vorlagen/ohne-jahr.txt"

echo "$bestanden passed, $fehlgeschlagen failed"
[ "$fehlgeschlagen" = 0 ]
