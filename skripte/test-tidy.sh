#!/usr/bin/env bash
# clang-tidy with the checked-in .clang-tidy over the program's sources (rtl/, plattform/,
# lib/, app/, the companions in begleiter/ and their headers) and the fault shim that the
# end-to-end tests preload, from the debug build's compile database. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh test
if ! command -v run-clang-tidy-14 >/dev/null; then
    root=(); [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        clang-tidy-14 </dev/null
fi

cmake --preset debug >/dev/null
run-clang-tidy-14 -p build/debug -quiet -j 2 '((?<!/tests)/(rtl|liste|plattform|lib|app)/[^/]+|(?<!/tests)/begleiter/[a-z]+/[^/]+|/tests/e2e/Fehlerspritze)\.cpp$' \
    </dev/null
