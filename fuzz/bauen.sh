#!/usr/bin/env bash
# Installs clang and libFuzzer where missing and builds the fuzz preset (build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

bash skripte/einrichten.sh bauen
if ! dpkg -s clang libclang-rt-14-dev libfuzzer-14-dev >/dev/null 2>&1; then
    root=(); [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        clang libclang-rt-14-dev libfuzzer-14-dev </dev/null
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2
