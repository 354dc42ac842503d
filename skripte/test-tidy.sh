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

# Shown are the findings, not the command per file nor clang-tidy's count of the warnings it
# did not show ("75440 warnings generated."); the last line counts the files with and without
# a finding.
ausgabe=$(mktemp)
zaehlen() {
    local status=$?
    set +e
    exec >&3 2>&4
    sed 's/\x1b\[[0-9;]*m//g' "$ausgabe" | grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' |
        awk '/^clang-tidy(-[0-9]+)? / { dateien++; next } { print }
            /: (warning|error): / && !(dateien in gemeldet) { gemeldet[dateien] = 1; befunde++ }
            END { printf "tidy: %d passed, %d failed\n", dateien - befunde, befunde }'
    rm -f "$ausgabe"
    exit $status
}
trap zaehlen EXIT
exec 3>&1 4>&2 >"$ausgabe" 2>&1
run-clang-tidy-14 -p build/debug -quiet -j 2 '((?<!/tests)/(rtl|liste|plattform|lib|app)/[^/]+|(?<!/tests)/begleiter/[a-z]+/[^/]+|/tests/e2e/Fehlerspritze)\.cpp$' \
    </dev/null
