#!/usr/bin/env bash
# Runs the fuzz targets, one after another, each for as long as asked.
#
#   fuzz/lauf.sh [-s SEKUNDEN] [-n AUSFUEHRUNGEN] [ZIEL...]
#
# Each target stops after SEKUNDEN seconds (default 60) or AUSFUEHRUNGEN executions (default
# unlimited), whichever comes first. Without ZIEL all targets run: indatei, argumente,
# kommandozeile, kodierung, vcard, csv, kalender.
#
# Each is given the longest input it needs as -max_len (without it libFuzzer stays at 4096
# bytes; fuzz/ziele.sh says why): 40000 bytes for indatei and kalender (a line longer than one
# 32 KiB write to the Windows console), 65536 for vcard (a card with a photo embedded),
# kodierung (a whole read piece) and kommandozeile, 32768 for argumente, 16384 for csv.
#
# The working corpus grows in build/fuzz/korpus/ZIEL, seeded from fuzz/korpus/ZIEL and
# fuzz/regression/ZIEL; findings go to build/fuzz/funde/ and the log of each target to
# build/fuzz/lauf-ZIEL.log. Copy a finding, once mended, to fuzz/regression/ZIEL so that every
# run tries it again.
#
# The exit status is 1 when any target found something. One job at a time, on purpose.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=60
ausfuehrungen=-1
while getopts 's:n:' option; do
    case $option in
        s) sekunden=$OPTARG ;;
        n) ausfuehrungen=$OPTARG ;;
        *) sed -n '2,21p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
source fuzz/ziele.sh
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=("${fuzz_ziele[@]}")

bash fuzz/bauen.sh

bau=build/fuzz
mkdir -p "$bau/funde"
gefunden=0
for ziel in "${ziele[@]}"; do
    programm=$bau/fuzz/fuzz_$ziel
    [ -x "$programm" ] || { echo "unbekanntes Ziel: $ziel" >&2; exit 2; }
    korpus=$bau/korpus/$ziel
    mkdir -p "$korpus"
    quellen=(fuzz/korpus/"$ziel")
    [ -d "fuzz/regression/$ziel" ] && quellen+=(fuzz/regression/"$ziel")
    echo "== $ziel: bis zu $sekunden s, Ausfuehrungen: $([ "$ausfuehrungen" -lt 0 ] && echo beliebig || echo "$ausfuehrungen")"
    rc=0
    "$programm" -max_total_time="$sekunden" -runs="$ausfuehrungen" -timeout=10 \
        -max_len="${fuzz_laenge[$ziel]}" \
        -print_final_stats=1 -artifact_prefix="$bau/funde/$ziel-" \
        "$korpus" "${quellen[@]}" </dev/null >"$bau/lauf-$ziel.log" 2>&1 || rc=$?
    grep -E '^Done [0-9]+ runs|^stat::number_of_executed_units' "$bau/lauf-$ziel.log" | tail -n 2 || true
    if [ $rc != 0 ]; then
        gefunden=1
        echo "FUND in $ziel (Status $rc), siehe $bau/lauf-$ziel.log:"
        grep -E 'ERROR|runtime error|Eigenschaft verletzt|Test unit written' "$bau/lauf-$ziel.log" | head -n 5
    fi
done
exit $gefunden
