#!/usr/bin/env bash
# The end-to-end tests once more, with the binary under valgrind's memcheck: any memory error
# or any leak fails the case (status 99), and the reports are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh test
if ! command -v valgrind >/dev/null; then
    root=(); [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        valgrind </dev/null
fi

cmake --preset debug >/dev/null
cmake --build --preset debug -j2

# The reports go to one file on a descriptor of their own: a log file that valgrind opened
# itself would become the program's standard output in the cases that start it closed.
bericht=$(mktemp)
exec 9>>"$bericht"
export GEBURTSTAG=$PWD/build/debug/app/geburtstag
export E2E_STARTER="valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all --log-fd=9"
# The longest line is shortened from 100 MB: memcheck takes minutes for it, and finds in
# 1 MB whatever it would find in 100.
export E2E_LANGE_ZEILE=1000000

# Two case files at a time: memcheck makes every start slow.
ergebnisse=$(mktemp -d)
trap 'rm -rf "$bericht" "$ergebnisse"' EXIT
for fall in tests/e2e/*/*.sh; do
    case $(basename "$fall") in windows_*) ;; *) echo "$fall" ;; esac
done | xargs -P 2 -I '{}' bash -c \
    'n=$(basename "$(dirname "$1")")_$(basename "$1"); bash "$1" </dev/null >"$2/$n.aus" 2>&1; echo $? >"$2/$n.rc"' \
    - '{}' "$ergebnisse"
fehler=0
for aus in "$ergebnisse"/*.aus; do
    echo "== e2e $(basename "$aus" .aus)"
    cat "$aus"
    [ "$(cat "${aus%.aus}.rc")" = 0 ] || fehler=1
done
if [ -s "$bericht" ]; then
    echo "== valgrind:"
    cat "$bericht"
    fehler=1
fi
# Each case file ends with its own "N passed, M failed": summed up, the cases under memcheck.
cat "$ergebnisse"/*.aus | awk '/^[0-9]+ passed, [0-9]+ failed$/ { b += $1; f += $3 }
    END { printf "valgrind: %d passed, %d failed\n", b, f }'
exit $fehler
