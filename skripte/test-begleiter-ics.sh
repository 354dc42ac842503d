#!/usr/bin/env bash
# Checks the calendars of geburtstag-ics with iCalendar readers that are not ours: Debian's
# python3-icalendar parses each one, python3-dateutil's rrulestr expands ten years of every
# event (29 February on 28 February in 2025 to 2027), and both are compared with the list.
# The same SOURCE_DATE_EPOCH must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh bauen

bash skripte/python-pakete.sh icalendar=python3-icalendar dateutil=python3-dateutil
python=/usr/bin/python3

cmake --preset debug >/dev/null
cmake --build --preset debug -j2 --target geburtstag-ics
ics=$PWD/build/debug/app/geburtstag-ics
pruefen=("$python" tests/begleiter/ics/kalender_pruefen.py)

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
export SOURCE_DATE_EPOCH=1743595200

# Leap days in and beside leap years, the ends of the year and of the calendar, and the list
# of hard cases.
printf '%s\n' 'Leo | 29.02.2000' 'Lea | 29.02.2024' 'Lars | 29.02.1904' 'Ole | 28.02.2001' \
    'Mia | 01.03.2004' 'Neujahr | 01.01.0001' 'Silvester | 31.12.9999' 'Zukunft | 29.02.2028' \
    >"$ordner/schalttage.txt"

bestanden=0
fehler=0
for liste in beispiele/geburtstage.txt "$ordner/schalttage.txt" tests/begleiter/fixtures/ics/kanten.txt; do
  for erinnerung in "" 0 7; do
    name=$ordner/$(basename "$liste" .txt)${erinnerung:+-e$erinnerung}.ics
    gut=1
    "$ics" ${erinnerung:+-e "$erinnerung"} -o "$name" "$liste"
    "${pruefen[@]}" "$name" "$liste" "$SOURCE_DATE_EPOCH" $erinnerung || gut=0
    "$ics" ${erinnerung:+-e "$erinnerung"} "$liste" | cmp -s - "$name" ||
      { echo "$name: ein zweiter Lauf gibt andere Bytes"; gut=0; }
    if [ $gut = 1 ]; then bestanden=$((bestanden + 1)); else fehler=$((fehler + 1)); fi
  done
done
echo "Kalender: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
