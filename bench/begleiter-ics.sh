#!/usr/bin/env bash
# Times geburtstag-ics on a list of 100 000 people (UTF-8 and UTF-16), with and without a
# reminder, with the ages of three years and three reminders, to standard output and into a
# file, beside geburtstag on the same list and `cat`,
# and prints the peak memory and the size of the calendar. The aim: well under a second for
# the 100 000.
#
# Usage: bench/begleiter-ics.sh [--kurz]
#   --kurz  1000 people and few runs, to keep the kit working; no figure is judged.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/begleiter-vorbereiten.sh "$@"
cmake --build --preset release -j2 --target geburtstag geburtstag-ics geburtstag_listen
ics=build/release/app/geburtstag-ics
programm=build/release/app/geburtstag
export SOURCE_DATE_EPOCH=1743595200

begleiter_rechner
for variante in utf8 utf16; do
  liste=$daten/ics-$anzahl-$variante.txt
  build/release/bench/geburtstag_listen "$anzahl" "$variante" "$liste"
  echo
  echo "== $anzahl Personen, $variante ($(($(stat -c %s "$liste") / 1024)) KiB)"
  hyperfine -N --style basic --output=pipe "${laeufe[@]}" \
    "$ics $liste" "$ics -e 3 $liste" "$ics -e 3 -o $daten/ics.ics $liste" \
    "$ics --mit-alter --jahre 3 -e 7 -e 0 --um 09:00 $liste" "$programm $liste 99" \
    "cat $liste"
done
liste=$daten/ics-$anzahl-utf8.txt
spitze=$(/usr/bin/time -v "$ics" -e 3 "$liste" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
echo
echo "== Kalender mit -e 3: $(($(stat -c %s "$daten/ics.ics") / 1024)) KiB," \
  "Spitze des Speichers $((spitze / 1024)) MiB"
rm -f "$daten/ics.ics"
[ $kurz = 0 ] || echo "(kurzer Lauf mit kleinen Listen: nichts davon wird bewertet)"
