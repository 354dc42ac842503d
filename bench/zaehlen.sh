#!/usr/bin/env bash
# Counts the instructions of whole runs with callgrind, for each list variant: a figure that
# does not depend on the machine's load, unlike the times of bench/messen.sh. Prints the
# instructions of each run and per person, and with --funktionen the functions that take
# the most.
#
# Usage: bench/zaehlen.sh [--funktionen] [people]   (default 200000)
#   GEBURTSTAG_PROGRAMM=path  counts another build of the program (default: the release
#                             preset's, built here).
set -euo pipefail
cd "$(dirname "$0")/.."

funktionen=0
if [ "${1:-}" = --funktionen ]; then
  funktionen=1
  shift
fi
anzahl=${1:-200000}

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target geburtstag geburtstag_listen >/dev/null
programm=${GEBURTSTAG_PROGRAMM:-build/release/app/geburtstag}
listen=build/release/bench/geburtstag_listen
daten=bench/daten
mkdir -p "$daten"

# A pinned day (2 April 2025), so that every count prints the same people.
libfaketime=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n1)
stichtag='@2025-04-02 12:00:00'

protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT

# file [vorab] -> instructions of a run over it; vorab is preloaded (libfaketime, which
# pins the date: its own start is counted as well, some 100 000 instructions).
zaehlen() {
  LD_PRELOAD=${2:-} FAKETIME=$stichtag valgrind --tool=callgrind \
    --callgrind-out-file="$protokoll" "$programm" "$1" >/dev/null 2>"$protokoll.err" || true
  awk '/Collected :/ { print $NF }' "$protokoll.err"
  rm -f "$protokoll.err"
}

printf '%-8s %14s %12s\n' Liste Befehle "je Person"
for variante in utf8 utf16 cp1252 leer; do
  datei="$daten/$anzahl-$variante.txt"
  [ -f "$datei" ] || "$listen" "$anzahl" "$variante" "$datei"
  befehle=$(zaehlen "$datei" "$libfaketime")
  printf '%-8s %14s %12.1f\n' "$variante" "$befehle" "$(awk -v b="$befehle" -v n="$anzahl" \
    'BEGIN { print b / n }')"
  if [ $funktionen = 1 ]; then
    callgrind_annotate "$protokoll" 2>/dev/null | grep -E '^ *[0-9,]+ +\(' | grep -v TOTALS |
      head -n 8 | sed -e 's/^ */    /' -e 's/(std::basic_string_view.*//' | cut -c1-110
  fi
done

# Start-up: a list as short as one kept by hand, once per login; the date not pinned, as
# bench/messen.sh runs it against cat.
datei="$daten/200-utf8.txt"
[ -f "$datei" ] || "$listen" 200 utf8 "$datei"
printf '%-8s %14s\n' "200" "$(zaehlen "$datei")"
