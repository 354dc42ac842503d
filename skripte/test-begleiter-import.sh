#!/usr/bin/env bash
# Tries geburtstag-import on vCards that a library which is not ours writes: Debian's
# python3-vobject writes random cards (escapes, folded long lines, names to clean, birthdays
# with and without a year, iOS's year 1604, days of death, wedding days and Apple's labelled
# dates, people twice), and the list, the wedding days (--jahrestage), the birthdays without a
# year (--ohne-jahr) and the summary must be exactly what the cards say; geburtstag must load
# the list and the wedding days without a faulty entry.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh test

bash skripte/python-pakete.sh vobject=python3-vobject
python=/usr/bin/python3

cmake --preset debug >/dev/null
cmake --build --preset debug -j2 --target geburtstag geburtstag-import
import=$PWD/build/debug/app/geburtstag-import
geburtstag=$PWD/build/debug/app/geburtstag
# The date is pinned by preloading libfaketime into geburtstag alone, as the end-to-end tests
# do: the faketime wrapper fails now and then on a semaphore left behind in /dev/shm.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
bestanden=0
fehler=0
for saat in 1 2 3; do
  "$python" tests/begleiter/import/vcards_erzeugen.py "$ordner" 400 "$saat"
  status=0
  LC_ALL=C.UTF-8 "$import" -o "$ordner/liste.txt" --jahrestage="$ordner/tage.txt" \
    --ohne-jahr="$ordner/ohne.txt" "$ordner/kontakte.vcf" 2>"$ordner/meldungen.txt" ||
    status=$?
  gut=1
  for paar in erwartet:liste jahrestage:tage ohne-jahr:ohne; do
    erwartet=$ordner/${paar%%:*}.txt ist=$ordner/${paar#*:}.txt
    [ -s "$erwartet" ] || [ -e "$ist" ] || : >"$ist"
    cmp -s "$erwartet" "$ist" ||
      { echo "Saat $saat: ${paar#*:}.txt weicht ab"; diff "$erwartet" "$ist" | head; gut=0; }
  done
  # The summary is the last message; where it is broken into lines, the lines after its
  # first are indented.
  zusammenfassung=$(awk '/^geburtstag-import: [0-9]+ Geburtstage? / { z = $0; next }
                         /^ / && z != "" { sub(/^ +/, " "); z = z $0 }
                         END { print z }' "$ordner/meldungen.txt")
  [ "$zusammenfassung" = "geburtstag-import: $(cat "$ordner/zusammenfassung.txt")" ] ||
    { echo "Saat $saat: $zusammenfassung"; gut=0; }
  [ "$status" = "$(cat "$ordner/status.txt")" ] || { echo "Saat $saat: Status $status"; gut=0; }
  LC_ALL=C.UTF-8 LD_PRELOAD=$libfaketime FAKETIME='@2025-04-02 12:00:00' \
    "$geburtstag" "$ordner/liste.txt" 99 \
    >"$ordner/bericht.txt" || { echo "Saat $saat: geburtstag: $(tail -n 1 "$ordner/bericht.txt")"; gut=0; }
  LC_ALL=C.UTF-8 LD_PRELOAD=$libfaketime FAKETIME='@2025-04-02 12:00:00' \
    "$geburtstag" "$ordner/tage.txt" 99 \
    >"$ordner/bericht.txt" || { echo "Saat $saat: geburtstag (Jahrestage): $(tail -n 1 "$ordner/bericht.txt")"; gut=0; }
  if [ $gut = 1 ]; then bestanden=$((bestanden + 1)); else fehler=$((fehler + 1)); fi
  rm -f "$ordner/liste.txt" "$ordner/tage.txt" "$ordner/ohne.txt"
done
echo "vCards aus python3-vobject: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
