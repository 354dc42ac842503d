#!/usr/bin/env bash
# Builds the program and runs it on the shipped example list.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh bauen
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/geburtstag beispiele/geburtstage.txt "$@"
