#!/usr/bin/env bash
# Installs Debian's python3 and the given python3-* packages where a module is missing, for
# the checks that try the companions with readers and writers that are not ours.
# Usage: skripte/python-pakete.sh MODUL=PAKET...   e.g. vobject=python3-vobject
# The checks run Debian's interpreter, /usr/bin/python3, which the packages are installed
# for (not one of a virtual environment that may come first in PATH).
set -euo pipefail
pakete=()
for paar in "$@"; do
  /usr/bin/python3 -c "import ${paar%%=*}" 2>/dev/null || pakete+=("${paar#*=}")
done
[ ${#pakete[@]} -gt 0 ] || exit 0
root=(); [ "$(id -u)" = 0 ] || root=(sudo)
"${root[@]}" apt-get update -qq
"${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  python3 "${pakete[@]}" </dev/null
