#!/usr/bin/env bash
# The quick start needs nothing but what it installs itself: skripte/beispiel.sh, run in a
# fresh clone of the committed tree while GoogleTest, GoogleMock and libfaketime cannot be
# found, builds the programs without tests and benchmarks, says where geburtstag is and shows
# the example list. As root, the installed files of those packages are hidden in a private
# mount namespace, under empty read-only bind mounts, so nothing on the machine changes. Where
# the machine refuses a mount namespace (not root, or not allowed), beispiel.sh runs as it is,
# and a configure of its preset in which GoogleTest may not be found stands in for the hiding.
set -euo pipefail
cd "$(dirname "$0")/.."
exec </dev/null
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
git clone -q "$PWD" "$arbeit/klon"

bestanden=0
fehler=0
pruefen() { # NAME BEFEHL...: one check, counted
  local name=$1
  shift
  if "$@"; then
    bestanden=$((bestanden + 1))
  else
    echo "FAILED: $name"
    fehler=$((fehler + 1))
  fi
}

# What the packages installed: a folder all of whose entries are theirs is hidden whole (below
# it nothing more), any other file of theirs alone.
pakete=(libgtest-dev libgmock-dev googletest libfaketime)
for paket in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' &&
    dpkg-query -L "$paket"
done | LC_ALL=C sort -u >"$arbeit/eigene"
: >"$arbeit/ordner"
: >"$arbeit/dateien"
# sort puts a folder before what is in it.
alle_eigen() { [ -z "$(LC_ALL=C sort | LC_ALL=C comm -23 - "$arbeit/eigene")" ]; }
while IFS= read -r pfad; do
  [ -e "$pfad" ] && [ ! -L "$pfad" ] || continue
  innerhalb=0
  while IFS= read -r ordner; do
    case $pfad in "$ordner"/*) innerhalb=1 && break ;; esac
  done <"$arbeit/ordner"
  [ $innerhalb = 0 ] || continue
  if [ -d "$pfad" ]; then
    # The first level decides quickly for / or /usr; only then the whole folder.
    find "$pfad" -mindepth 1 -maxdepth 1 | alle_eigen && find "$pfad" -mindepth 1 | alle_eigen &&
      echo "$pfad" >>"$arbeit/ordner"
  elif [ -f "$pfad" ]; then
    echo "$pfad" >>"$arbeit/dateien"
  fi
done <"$arbeit/eigene"

cat >"$arbeit/innen.sh" <<'SKRIPT'
set -euo pipefail
arbeit=$1
mkdir "$arbeit/leer"
: >"$arbeit/leer.datei"
while IFS= read -r ordner; do mount --bind -o ro "$arbeit/leer" "$ordner"; done <"$arbeit/ordner"
while IFS= read -r datei; do mount --bind -o ro "$arbeit/leer.datei" "$datei"; done <"$arbeit/dateien"
# Nothing of the packages is left to find: no file of theirs with content.
while IFS= read -r pfad; do
  [ -L "$pfad" ] || [ -d "$pfad" ] || [ ! -s "$pfad" ] || { echo "noch da: $pfad"; exit 3; }
done <"$arbeit/eigene"
cd "$arbeit/klon"
start=$(date +%s)
status=0
bash skripte/beispiel.sh >"$arbeit/ausgabe" 2>&1 || status=$?
echo "beispiel.sh: Status $status nach $(($(date +%s) - start)) s" >"$arbeit/lauf"
exit $status
SKRIPT

status=0
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  echo "-- beispiel.sh mit versteckten Paketen: $(wc -l <"$arbeit/ordner") Ordner, $(wc -l <"$arbeit/dateien") Dateien"
  unshare -m --propagation private bash "$arbeit/innen.sh" "$arbeit" || status=$?
  pruefen "GoogleTest, GoogleMock und libfaketime versteckt" [ "$status" != 3 ]
else
  echo "-- kein eigener Mount-Namensraum: beispiel.sh so, wie es ist"
  (cd "$arbeit/klon" && start=$(date +%s) && bash skripte/beispiel.sh >"$arbeit/ausgabe" 2>&1 &&
    echo "beispiel.sh: Status 0 nach $(($(date +%s) - start)) s" >"$arbeit/lauf") || status=$?
  # A configure in which GoogleTest may not be found fails where it is looked for.
  pruefen "das Preset sucht GoogleTest nicht" \
    cmake -S "$arbeit/klon" --preset programm -B "$arbeit/ohne" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
fi
cat "$arbeit/ausgabe"
[ ! -e "$arbeit/lauf" ] || cat "$arbeit/lauf"
tr -d '\r' <"$arbeit/ausgabe" >"$arbeit/text"

pruefen "beispiel.sh endet mit 0" [ "$status" = 0 ]
programm=$(sed -n 's/^Fertig: \([^ ]*\) ~\/geburtstage\.txt zeigt Ihre Liste\.$/\1/p' "$arbeit/text")
pruefen "beispiel.sh nennt das Programm" test -n "$programm" -a -x "$arbeit/klon/$programm"
pruefen "beispiel.sh zeigt die Beispielliste" \
  grep -qx 'Indatei: "beispiele/geburtstage.txt"' "$arbeit/text"
bau=$arbeit/klon/build/programm
pruefen "ohne Tests und Benchmarks gebaut" test -d "$bau" -a ! -e "$bau/tests" -a ! -e "$bau/bench"
echo "schnellstart: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
