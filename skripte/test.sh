#!/usr/bin/env bash
# Builds and runs all tests: unit and end-to-end tests of the Linux build, and every further
# suite that skripte/test-*.sh adds (each sets itself up).
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh test
cmake --workflow --preset debug
for stufe in skripte/test-*.sh; do
  [ -e "$stufe" ] || continue
  echo "== $stufe"
  bash "$stufe"
done
