#!/usr/bin/env bash
# Builds the release preset and the Debian package's configuration (the shared C++ runtime)
# and times the whole program side by side with `wc -l`, an `awk -F'|'` pass and `cat` over
# the same lists, then prints the ratios that bench/README.md sets as targets, the peak
# memory and the micro-benchmarks of the hot stages. Meant for a quiet machine: the load
# average is printed before and after, and should stay below the number of cores.
#
# Usage: bench/messen.sh [--kurz]
#   --kurz  small lists and few runs, to keep the kit working in CI; no figure is judged.
set -euo pipefail
cd "$(dirname "$0")/.."

kurz=0
[ "${1:-}" = --kurz ] && kurz=1

bash skripte/einrichten.sh bauen
bash skripte/einrichten.sh pakete hyperfine faketime libfaketime time mawk libbenchmark-dev

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target geburtstag geburtstag_listen geburtstag_mikro
# Configured as the package section of README.md builds the Debian package.
cmake -S . -B build/bench-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DGEBURTSTAG_TESTS=OFF -DGEBURTSTAG_LAUFZEIT_STATISCH=OFF >/dev/null
cmake --build build/bench-paket -j2 --target geburtstag

programm=build/release/app/geburtstag
paket=build/bench-paket/app/geburtstag
listen=build/release/bench/geburtstag_listen
daten=bench/daten
mkdir -p "$daten"

# The program runs on today's date, as a user runs it and as `wc -l`, awk and cat run: with
# the date pinned by a preloaded libfaketime, its own start-up (some 2 ms over a million
# people here) would stand in the program's figures alone. The lists' birthdays are spread
# evenly over the year, so that every day's preview window prints about the same share of
# them (1.6 % for six days); bench/zaehlen.sh, whose counts are to be compared from day to
# day, pins the date.

# The small list's runs take a millisecond or two, most of it the start of a process, whose
# time spreads widely here; they get many more runs.
if [ $kurz = 1 ]; then
  klein=200 gross=1000 groesser=10000 laeufe=(--warmup 1 --runs 3) kleinLaeufe=(--warmup 1 --runs 3)
else
  klein=200 gross=1000000 groesser=10000000 laeufe=(--warmup 3 --runs 15)
  kleinLaeufe=(--warmup 20 --runs 300)
fi

erzeugen() {  # anzahl variante -> file name
  local datei="$daten/$1-$2.txt"
  "$listen" "$1" "$2" "$datei"
  echo "$datei"
}

# Times the commands with hyperfine, their output read through a pipe; prints for each, one
# a line, the median wall time and the mean processor time (user and system), in seconds.
# On a machine shared with others the wall time also counts the waits for a free core; the
# processor time shows what the command itself took.
zeiten() {
  local csv
  csv=$(mktemp)
  hyperfine -N --style basic --output=pipe "${laeufe[@]}" --export-csv "$csv" "$@" >&2
  tail -n +2 "$csv" | awk -F, '{ print $4, $5 + $6 }'
  rm -f "$csv"
}

# The ratio of two lines of zeiten: "wall-time-ratio (processor-time-ratio)".
zeitverhaeltnis() {
  awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " ");
    printf "%.2f (%.2f)", x[1] / y[1], x[2] / y[2] }'
}

# Peak memory of one run, in bytes.
speicher() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 * 1024 }'
}

verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

ergebnisse=()
# label measured-ratio limit [beide]; the wall time of the ratio is judged, with "beide"
# the processor time (in brackets) as well.
melden() {
  local urteil="" prozessor=-1
  if [ "${4:-}" = beide ]; then
    prozessor=${2#*(}
    prozessor=${prozessor%)*}
  fi
  if [ $kurz = 0 ]; then
    urteil=$(awk -v m="${2%% *}" -v p="$prozessor" -v z="$3" \
      'BEGIN { print (m <= z && p <= z) ? "erreicht" : "VERFEHLT" }')
  fi
  ergebnisse+=("$(printf '%-46s %-14s <= %-5s %s' "$1" "$2" "$3" "$urteil")")
}

modell=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //' || true)
echo "== Rechner: $(nproc) Kerne, ${modell:-unbekannter Prozessor}, Last $(cut -d' ' -f1-3 /proc/loadavg)"
last=$(cut -d' ' -f1 /proc/loadavg)
if awk -v l="$last" -v k="$(nproc)" 'BEGIN { exit !(l >= k) }'; then
  echo "== Achtung: Last $last bei $(nproc) Kernen; die Wandzeiten enthalten Wartezeit"
fi
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $("$programm" /? | sed -n 2p | sed 's/ *$//') ($(git rev-parse --short HEAD 2>/dev/null || echo '?'))"
echo "== awk: $(readlink -f "$(command -v awk)")"

# The small list, as at a login: whole processes, the program not pinned; both builds in
# one run with cat.
datei=$(erzeugen $klein utf8)
mapfile -t t < <(laeufe=("${kleinLaeufe[@]}") && zeiten "$programm $datei" "$paket $datei" "cat $datei")
melden "$klein Personen: Programm / cat" "$(zeitverhaeltnis "${t[0]}" "${t[2]}")" 1.1
melden "$klein Personen: Debian-Bau / cat" "$(zeitverhaeltnis "${t[1]}" "${t[2]}")" 1.3

# The large list in every variant, against wc -l and awk on the very same file.
declare -A mittel groesse
for variante in utf8 utf16 cp1252 leer; do
  datei=$(erzeugen $gross $variante)
  mapfile -t t < <(zeiten "$programm $datei" "wc -l $datei" \
    "awk -F| 'NF>1{n++} END{print n+0}' $datei" "cat $datei")
  mittel[$variante]=${t[0]}
  groesse[$variante]=$(stat -c %s "$datei")
  if [ $variante = utf8 ]; then
    melden "$gross Personen: Programm / awk" "$(zeitverhaeltnis "${t[0]}" "${t[2]}")" 1.5
    melden "$gross Personen: Programm / wc -l" "$(zeitverhaeltnis "${t[0]}" "${t[1]}")" 3 beide
    melden "$gross Personen: Speicher / Dateigroesse" \
      "$(verhaeltnis "$(speicher "$programm" "$datei")" "${groesse[utf8]}")" 3
  fi
done
melden "$gross Personen: UTF-16 / UTF-8" "$(zeitverhaeltnis "${mittel[utf16]}" "${mittel[utf8]}")" 1.15
melden "$gross Personen: Windows-1252 / UTF-8" \
  "$(zeitverhaeltnis "${mittel[cp1252]}" "${mittel[utf8]}")" 1.3
# Per byte: the blank lines make the file larger; the entries are the same.
melden "$gross Personen: 9/10 Leerzeilen / ohne, je Byte" "$(zeitverhaeltnis \
  "$(awk -v t="${mittel[leer]}" -v b="${groesse[leer]}" 'BEGIN { split(t, x, " "); print x[1] / b, x[2] / b }')" \
  "$(awk -v t="${mittel[utf8]}" -v b="${groesse[utf8]}" 'BEGIN { split(t, x, " "); print x[1] / b, x[2] / b }')")" 1

# Ten times the people.
datei=$(erzeugen $groesser utf8)
mapfile -t t < <(zeiten "$programm $datei" "wc -l $datei" "awk -F| 'NF>1{n++} END{print n+0}' $datei")
melden "$groesser / $gross Personen" "$(zeitverhaeltnis "${t[0]}" "${mittel[utf8]}")" 11
melden "$groesser Personen: Speicher / Dateigroesse" \
  "$(verhaeltnis "$(speicher "$programm" "$datei")" "$(stat -c %s "$datei")")" 3
[ $kurz = 1 ] || rm -f "$datei"  # some 280 MB

echo
echo "== Mikro-Benchmarks (Durchsatz in Bytes der Liste)"
if [ $kurz = 1 ]; then
  build/release/bench/geburtstag_mikro --benchmark_min_time=0.01
else
  build/release/bench/geburtstag_mikro --benchmark_min_time=0.5
fi

echo
echo "== Last am Ende: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) Kerne)"
echo "== Verhältnisse: Median der Wandzeit (in Klammern: Prozessorzeit), Ziel"
printf '%s\n' "${ergebnisse[@]}"
[ $kurz = 0 ] || echo "(kurzer Lauf mit kleinen Listen: nichts davon wird bewertet)"
