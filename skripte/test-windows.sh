#!/usr/bin/env bash
# Builds geburtstag.exe with mingw-w64 and runs its tests under Wine: the unit tests that are
# not POSIX-specific, the tests of the Windows platform layer, and every end-to-end case file
# that is not POSIX-only. Runs on its own or from skripte/test.sh; needs no display and no
# input, and stops its Wine server on every way out.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
# Where a step fails, for a log that would otherwise end without a word.
trap 'echo "test-windows.sh: Zeile $LINENO, Status $?" >&2' ERR

source skripte/wine.sh
wine_starten "$(mktemp -d)"

cmake --preset windows
cmake --build --preset windows -j 2
# Wine now and then ends a program at its start without a word (seen once in about 2 000 runs:
# a unit test failed after 0.03 s with no output at all). A failed test is run once more, and
# the log shows both runs; a test that fails twice fails the suite.
ctest --preset windows -j 2 --timeout 120 --repeat until-pass:2 </dev/null
# The console tests depend on Wine's console host and on timing between three processes: in CI
# they must pass 20 runs in a row.
if [ "${CI:-}" = true ]; then
    ctest --preset windows -R '^e2e_geburtstag_windows_konsole$' --repeat until-fail:20 --timeout 120 </dev/null
fi

echo "Windows-Build und Tests unter Wine: $((SECONDS - start)) s"
