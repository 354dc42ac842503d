# geburtstag-erinnern on a Linux desktop: every case runs on a private session bus
# (dbus-run-session), most with the test notification service of benachrichtigungsdienst.py on
# it, which records every call; the date is pinned with libfaketime.

# The whole case file runs on a session bus of its own, started before the harness makes its
# scratch folder.
if [ -z "${E2E_SITZUNGSBUS:-}" ]; then
    E2E_SITZUNGSBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"
hier=$(cd "$(dirname "$0")" && pwd)

erinnern=$(begleiter_pfad geburtstag-erinnern)
protokoll=$E2E_ORDNER/.protokoll
zustand=$E2E_ORDNER/zustand
: >"$E2E_ORDNER/leer"

# dienst_starten [--markup]: the test service on the bus, ready once it owns its name.
dienst_pid=
dienst_starten() {
    rm -f "$protokoll" "$E2E_ORDNER/.bereit"
    /usr/bin/python3 "$hier/benachrichtigungsdienst.py" "$protokoll" "$E2E_ORDNER/.bereit" "$@" &
    dienst_pid=$!
    local i
    for i in $(seq 200); do
        [ -e "$E2E_ORDNER/.bereit" ] && return 0
        sleep 0.05
    done
    echo "FAILED: the test notification service did not start (python3-dbus, python3-gi)"
    exit 1
}
dienst_beenden() {
    kill "$dienst_pid"
    wait "$dienst_pid" 2>/dev/null
    dienst_pid=
}
trap '[ -z "$dienst_pid" ] || kill "$dienst_pid"; rm -rf "$E2E_ORDNER"' EXIT

# erinnern TAG ARGUMENTE...: runs the program at 8 o'clock of TAG in the scratch folder, with
# its state under $zustand; the status in rc, the calls of the service from this run alone.
erinnern() {
    local tag=$1
    shift
    : >"$protokoll"
    e2e_uhr "$tag 08:00:00"
    begleiter_vor=(env "${E2E_UHR[@]}" "XDG_STATE_HOME=$zustand")
    rc=0
    begleiter_starten "$erinnern" /dev/null "$@" || rc=$?
    begleiter_vor=()
}

# The notifications of the last run, as the service received them: for each one the
# application name, the summary and the lines of the body.
meldungen() {
    /usr/bin/python3 - "$protokoll" <<'PY'
import json, sys
for zeile in open(sys.argv[1], encoding="utf-8"):
    aufruf = json.loads(zeile)
    if aufruf["methode"] != "Notify":
        continue
    print("app: " + aufruf["app"])
    print("titel: " + aufruf["titel"])
    for text in aufruf["text"].split("\n"):
        print("  " + text)
PY
}

# pruefen NAME STATUS MELDUNG: the last run ended with STATUS and the message MELDUNG on
# standard error (empty: none), printed nothing, and notified as standard input says.
pruefen() {
    cat >"$E2E_ORDNER/.erwartet"
    meldungen >"$E2E_ORDNER/.gemeldet"
    begleiter_pruefen "$1" "$2" "$rc" "$3" "$E2E_ORDNER/leer"
    cmp -s "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.gemeldet" ||
        diff "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.gemeldet"
    begleiter_ergebnis "$1: die Benachrichtigung" $? "the service received other calls"
}

dienst_starten

datei anna.txt 'Anna Bäcker | 17.12.1979\n'
erinnern 2026-12-17 anna.txt
pruefen "eine Person heute" 0 '' <<'TEXT'
app: geburtstag
titel: Heute hat Anna Bäcker Geburtstag (47)
  Anna Bäcker: heute, 47 Jahre
TEXT

# As real lists are kept: in the order people were added, a blank line, CR LF from Notepad.
datei familie.txt 'Carl | 20.12.1990\r\nBerta | 18.12.2025\r\n\r\nAnna Bäcker | 17.12.1979\r\nDora | 20.12.1950\r\nEmil | 22.12.1980\r\nGustav | 23.12.1980\r\nFrida | 16.12.1980\r\n'
erinnern 2026-12-17 familie.txt
pruefen "mehrere an mehreren Tagen, nach Datum" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 5 in den nächsten 6 Tagen
  Anna Bäcker: heute, 47 Jahre
  Berta: morgen (18.12.), 1 Jahr
  Carl: in 3 Tagen (20.12.), 36 Jahre
  Dora: in 3 Tagen (20.12.), 76 Jahre
  Emil: in 5 Tagen (22.12.), 46 Jahre
TEXT

datei jahresende.txt 'Neujahr | 01.01.2000\nSilvester | 31.12.1999\nZu spät | 02.01.2000\nVorbei | 26.12.1990\n'
erinnern 2026-12-27 jahresende.txt
pruefen "Jahresende: 27. Dezember mit 6 Tagen" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 2 in den nächsten 6 Tagen
  Silvester: in 4 Tagen (31.12.), 27 Jahre
  Neujahr: in 5 Tagen (01.01.), 27 Jahre
TEXT

datei schalttag.txt 'Leo | 29.02.2000\n'
erinnern 2027-02-28 -t 1 schalttag.txt
pruefen "29. Februar im Gemeinjahr am 28." 0 '' <<'TEXT'
app: geburtstag
titel: Heute hat Leo Geburtstag (27)
  Leo: heute, 27 Jahre
TEXT

erinnern 2026-06-01 familie.txt
[ ! -s "$protokoll" ]
begleiter_ergebnis "niemand fällig: kein einziger Aufruf des Dienstes" $?
pruefen "niemand fällig: still" 0 '' </dev/null

datei falsch.txt 'Mia | 01.06.1990\nBerta 1.1.1990\n'
erinnern 2026-06-01 falsch.txt
pruefen "fehlerhafte Liste" 1 'geburtstag-erinnern: falsch.txt: Fehlerhafter Eintrag: "Berta 1.1.1990"' <<'TEXT'
app: geburtstag
titel: Geburtstagsliste fehlerhaft
  falsch.txt: Fehlerhafter Eintrag: "Berta 1.1.1990"
TEXT

datei freunde.txt 'Ben | 24.12.1985\nAnna Bäcker | 17.12.1979\n'
erinnern 2026-12-17 -t 2 anna.txt -t 10 freunde.txt
pruefen "zwei Listen, dieselbe Person einmal, je ein Zeitraum" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 2 in den nächsten 10 Tagen
  Anna Bäcker: heute, 47 Jahre
  Ben: in 7 Tagen (24.12.), 41 Jahre
TEXT

# Birthdays without a year from the importer's side file, shown without an age.
datei ohne-jahr.txt 'Renée Dupont | 18.12.\n'
erinnern 2026-12-17 anna.txt --ohne-jahr=ohne-jahr.txt
pruefen "Geburtstage ohne Jahr" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 2 in den nächsten 6 Tagen
  Anna Bäcker: heute, 47 Jahre
  Renée Dupont: morgen (18.12.)
TEXT

# A service that takes the body as markup gets the names' '&' and '<' as text.
dienst_beenden
dienst_starten --markup
datei zeichen.txt 'Tom & <b>Jerry</b> | 17.12.1990\n'
erinnern 2026-12-17 zeichen.txt
pruefen "Markup im Namen" 0 '' <<'TEXT'
app: geburtstag
titel: Heute hat Tom & <b>Jerry</b> Geburtstag (36)
  Tom &amp; &lt;b&gt;Jerry&lt;/b&gt;: heute, 36 Jahre
TEXT

# ---- Catching up ----

# After three days off: the 14th was the last reminder; 15 and 16 are caught up.
datei nachholen.txt 'Vierzehn | 14.12.1980\nFünfzehn | 15.12.1980\nSechzehn | 16.12.1980\nHeute | 17.12.1980\n'
mkdir -p "$zustand/geburtstag"
printf '2026-12-14\n' >"$zustand/geburtstag/erinnern"
erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
pruefen "nachholen nach drei Tagen aus" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 1 heute, 2 nachgeholt
  Fünfzehn: vor 2 Tagen (15.12.), 46 Jahre
  Sechzehn: gestern (16.12.), 46 Jahre
  Heute: heute, 46 Jahre
TEXT
[ "$(cat "$zustand/geburtstag/erinnern")" = 2026-12-17 ] &&
    [ "$(ls -A "$zustand/geburtstag")" = erinnern ]
begleiter_ergebnis "der Zustand danach: der Tag, und nichts daneben" $?

erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
pruefen "ein zweiter Lauf am selben Tag zeigt nichts" 0 '' </dev/null

printf '2026-12-29\n' >"$zustand/geburtstag/erinnern"
erinnern 2027-01-02 --nachholen -t 1 jahresende.txt
pruefen "nachholen über das Jahresende" 0 '' <<'TEXT'
app: geburtstag
titel: Geburtstage: 1 heute, 2 nachgeholt
  Silvester: vor 2 Tagen (31.12.), 27 Jahre
  Neujahr: gestern (01.01.), 27 Jahre
  Zu spät: heute, 27 Jahre
TEXT

rm -rf "$zustand"
erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
pruefen "Zustand fehlt: nichts nachgeholt" 0 '' <<'TEXT'
app: geburtstag
titel: Heute hat Heute Geburtstag (46)
  Heute: heute, 46 Jahre
TEXT
[ "$(cat "$zustand/geburtstag/erinnern")" = 2026-12-17 ] &&
    [ "$(stat -c %a "$zustand/geburtstag")" = 700 ]
begleiter_ergebnis "Zustand fehlt: Ordner und Datei angelegt" $?

printf '\xff\xfe17.12.\n' >"$zustand/geburtstag/erinnern"
erinnern 2026-12-18 --nachholen -t 1 nachholen.txt
pruefen "Zustand kaputt" 0 "geburtstag-erinnern: Der Zustand \"$zustand/geburtstag/erinnern\" ist unlesbar; es wird nichts nachgeholt." </dev/null
[ "$(cat "$zustand/geburtstag/erinnern")" = 2026-12-18 ]
begleiter_ergebnis "Zustand kaputt: neu geschrieben" $?

# A file where the state folder should be: nothing can be written, as for a read-only home.
rm -rf "$zustand"
: >"$zustand"
erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
pruefen "Zustand unschreibbar" 1 "geburtstag-erinnern: Der Zustand \"$zustand/geburtstag/erinnern\" konnte nicht geschrieben werden (Fehlercode 20)." <<'TEXT'
app: geburtstag
titel: Heute hat Heute Geburtstag (46)
  Heute: heute, 46 Jahre
TEXT
rm -f "$zustand"

# ---- Where no notification can be shown, the text ----

text_anna=$(printf '%s\n' 'Heute hat Anna Bäcker Geburtstag (47)' '  Anna Bäcker: heute, 47 Jahre')
printf '%s\n' "$text_anna" >"$E2E_ORDNER/.text_anna"
erinnern 2026-12-17 --text anna.txt
begleiter_pruefen "--text" 0 "$rc" '' "$E2E_ORDNER/.text_anna"
[ ! -s "$protokoll" ]
begleiter_ergebnis "--text ruft den Dienst nicht" $?

dienst_beenden
erinnern 2026-12-17 anna.txt
begleiter_pruefen "Bus ohne Benachrichtigungsdienst: Text" 0 "$rc" '' "$E2E_ORDNER/.text_anna"
erinnern 2026-06-01 anna.txt
begleiter_pruefen "Bus ohne Dienst, niemand fällig: still" 0 "$rc" '' "$E2E_ORDNER/leer"

(
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$E2E_ORDNER/kein-bus
    erinnern 2026-12-17 anna.txt
    begleiter_pruefen "ohne Sitzungsbus: Text" 0 "$rc" '' "$E2E_ORDNER/.text_anna"
    erinnern 2026-06-01 falsch.txt
    begleiter_pruefen "ohne Sitzungsbus: fehlerhafte Liste" 1 "$rc" \
        'geburtstag-erinnern: falsch.txt: Fehlerhafter Eintrag: "Berta 1.1.1990"' "$E2E_ORDNER/leer"
)

# ---- JSON ----

erinnern 2026-12-17 --json -t 10 freunde.txt familie.txt
/usr/bin/python3 -m json.tool "$E2E_ORDNER/.aus" >/dev/null
begleiter_ergebnis "--json: python3 -m json.tool nimmt es" $?
/usr/bin/python3 - "$E2E_ORDNER/.aus" <<'PY'
import json, sys
feld = json.load(open(sys.argv[1], encoding="utf-8"))
erwartet = [
    ("Anna Bäcker", "1979-12-17", "2026-12-17", 0, 47, "freunde.txt"),
    ("Berta", "2025-12-18", "2026-12-18", 1, 1, "familie.txt"),
    ("Carl", "1990-12-20", "2026-12-20", 3, 36, "familie.txt"),
    ("Dora", "1950-12-20", "2026-12-20", 3, 76, "familie.txt"),
    ("Emil", "1980-12-22", "2026-12-22", 5, 46, "familie.txt"),
    ("Gustav", "1980-12-23", "2026-12-23", 6, 46, "familie.txt"),
    ("Ben", "1985-12-24", "2026-12-24", 7, 41, "freunde.txt"),
]
felder = ("name", "geburtsdatum", "geburtstag", "tage", "alter", "liste")
ist = [tuple(o[f] for f in felder) for o in feld]
assert all(set(o) == set(felder) for o in feld), feld
assert ist == erwartet, ist
assert all(isinstance(o["tage"], int) and isinstance(o["alter"], int) for o in feld)
PY
begleiter_ergebnis "--json: Feld für Feld" $?
[ "$rc" = 0 ] && [ ! -s "$E2E_ORDNER/.fehler" ]
begleiter_ergebnis "--json: Status 0, keine Meldung" $?

printf '2026-12-15\n' | { mkdir -p "$zustand/geburtstag"; cat >"$zustand/geburtstag/erinnern"; }
erinnern 2026-12-17 --json -n -t 1 nachholen.txt
/usr/bin/python3 -c '
import json, sys
feld = json.load(open(sys.argv[1], encoding="utf-8"))
assert [(o["name"], o["tage"]) for o in feld] == [("Sechzehn", -1), ("Heute", 0)], feld' \
    "$E2E_ORDNER/.aus"
begleiter_ergebnis "--json --nachholen: nachgeholte mit negativen Tagen" $?

printf '[]\n' >"$E2E_ORDNER/.leeres_feld"
erinnern 2026-06-01 --json anna.txt
begleiter_pruefen "--json, niemand fällig: ein leeres Feld" 0 "$rc" '' "$E2E_ORDNER/.leeres_feld"

# ---- Command line ----

erinnern 2026-12-17 --text --json anna.txt
begleiter_pruefen "--text mit --json" 2 "$rc" "$(printf '%s\n%s' \
    'geburtstag-erinnern: --text und --json schließen einander aus' \
    '"geburtstag-erinnern --help" zeigt die Hilfe.')" "$E2E_ORDNER/leer"
erinnern 2026-12-17 -t 100 anna.txt
begleiter_pruefen "-t 100" 2 "$rc" "$(printf '%s\n%s' \
    'geburtstag-erinnern: ungültige Anzahl Tage für --tage: "100" (1 bis 99)' \
    '"geburtstag-erinnern --help" zeigt die Hilfe.')" "$E2E_ORDNER/leer"
erinnern 2026-12-17 fehlt.txt
begleiter_pruefen "Liste fehlt" 1 "$rc" \
    'geburtstag-erinnern: Die Datei "fehlt.txt" existiert nicht.' "$E2E_ORDNER/leer"
erinnern 2026-12-17 --help
[ "$rc" = 0 ] && head -n 1 "$E2E_ORDNER/.aus" | grep -qx 'Aufruf: geburtstag-erinnern \[OPTION\]... \[-t TAGE\] LISTE...' &&
    [ "$(awk '{ if (length($0) > 79) print }' "$E2E_ORDNER/.aus")" = "" ]
begleiter_ergebnis "--help" $?
erinnern 2026-12-17 --version
[ "$rc" = 0 ] && head -n 1 "$E2E_ORDNER/.aus" | grep -q '^geburtstag-erinnern (geburtstag) '
begleiter_ergebnis "--version" $?

ende
