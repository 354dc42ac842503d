#!/usr/bin/env bash
# The quick start: builds geburtstag and the companions that take lists in and out
# (geburtstag-import, geburtstag-ics), without tests and benchmarks, into build/programm, says
# where geburtstag is, and shows the shipped example list.
# Installs what building needs (as root directly, otherwise with sudo). Further arguments go
# to geburtstag after the list, e.g. the days: skripte/beispiel.sh 14
set -euo pipefail
aufruf_ordner=$PWD
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh bauen

# The build's progress goes to a log; only a failure shows its end.
mkdir -p build
protokoll=build/programm.log
echo "Baue geburtstag, geburtstag-import und geburtstag-ics in build/programm ..."
if ! { cmake --preset programm &&
  cmake --build --preset programm --target geburtstag geburtstag-import geburtstag-ics; } \
  >"$protokoll" 2>&1; then
  tail -n 30 "$protokoll"
  echo "beispiel.sh: das Bauen ist fehlgeschlagen, alles steht in $PWD/$protokoll" >&2
  exit 1
fi

# The path as the caller can type it: from the top of the tree relative, elsewhere absolute.
programm=build/programm/app/geburtstag
[ "$aufruf_ordner" = "$PWD" ] || programm=$PWD/$programm
echo "Fertig: $programm ~/geburtstage.txt zeigt Ihre Liste."
exec build/programm/app/geburtstag beispiele/geburtstage.txt "$@"
