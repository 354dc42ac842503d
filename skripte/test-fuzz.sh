#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a short, fixed number of executions from a fixed
# seed, starting from its seed corpus and every kept finding (fuzz/regression). A crash, a
# sanitizer report or a broken property fails the run. Each gets its own longest input, as in
# fuzz/lauf.sh, which runs them for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash fuzz/bauen.sh

ausfuehrungen=50000
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
bestanden=0
fehler=0
source fuzz/ziele.sh
for ziel in "${fuzz_ziele[@]}"; do
    quellen=(fuzz/korpus/"$ziel")
    [ -d "fuzz/regression/$ziel" ] && quellen+=(fuzz/regression/"$ziel")
    mkdir -p "$arbeit/$ziel"
    if build/fuzz/fuzz/fuzz_"$ziel" -runs=$ausfuehrungen -seed=1 -timeout=10 \
        -max_len="${fuzz_laenge[$ziel]}" \
        -artifact_prefix="$arbeit/$ziel-" "$arbeit/$ziel" "${quellen[@]}" \
        </dev/null >"$arbeit/$ziel.log" 2>&1; then
        echo "fuzz_$ziel: $(grep -E '^Done [0-9]+ runs' "$arbeit/$ziel.log")"
        bestanden=$((bestanden + 1))
    else
        echo "FAILED: fuzz_$ziel"
        tail -n 40 "$arbeit/$ziel.log"
        fehler=$((fehler + 1))
    fi
done
echo "fuzz: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
