#!/usr/bin/env bash
# Builds geburtstag.exe with mingw-w64 and runs its tests under Wine: the unit tests that are
# not POSIX-specific, the tests of the Windows platform layer, and every end-to-end case file
# that is not POSIX-only. Runs on its own or from skripte/test.sh; needs no display and no
# input, and stops its Wine server on every way out.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

# CMake, Ninja, faketime and the locale de_DE.UTF-8 come with the Linux test set-up.
bash skripte/einrichten.sh test

als_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
pakete=(g++-mingw-w64-x86-64-posix wine wine64 googletest)
installiert=$(dpkg-query -W -f='${Status}\n' "${pakete[@]}" 2>/dev/null |
    grep -c 'install ok installed' || true)
if [ "$installiert" != "${#pakete[@]}" ]; then
    als_root apt-get update -qq
    als_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${pakete[@]}"
fi

# A throwaway Wine prefix, without desktop, browser or .NET.
ordner=$(mktemp -d)
export WINEPREFIX=$ordner/wine WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;explorer.exe=d"
unset DISPLAY WAYLAND_DISPLAY
aufraeumen() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    rm -rf "$ordner"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

# Create the prefix and let that server end; then one server for the whole run, and Wine's
# services started before any test, so that no test waits for them or inherits their pipes.
# faketime must never be in force here: the tests only wrap single program runs in it.
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1

cmake --preset windows
cmake --build --preset windows -j 2
ctest --preset windows -j 2 --timeout 120 </dev/null
# The console tests depend on Wine's console host and on timing between three processes: in CI
# they must pass 20 runs in a row.
if [ "${CI:-}" = true ]; then
    ctest --preset windows -R '^e2e_windows_konsole$' --repeat until-fail:20 --timeout 120 </dev/null
fi

echo "Windows-Build und Tests unter Wine: $((SECONDS - start)) s"
