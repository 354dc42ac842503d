#!/usr/bin/env bash
# Runs every test: the unit and the end-to-end tests of the debug build, and every further
# suite that a skripte/test-*.sh adds (each sets itself up). After the debug build the suites
# run side by side, as many at a time as there are cores (nproc). Each writes all it prints to
# a log of its own in build/testlauf/; the screen shows a line per suite as it ends, what a
# failed one found, a line per running suite every two minutes, and at the end one line per
# suite with its counts, followed by the overall "N passed, M failed" over the suites (the
# status is 1 when one failed).
#
# Usage: skripte/test.sh [--danach SKRIPT...]
#   --danach SKRIPT...  scripts to run one after the other once the tests are through (CI's
#                       own stages), counted as suites like the others
#
# A suite's counts are, in this order: the "N passed, M failed" on the last line of its log
# (a script that counts its checks prints it last), else the sum of ctest's closing lines in
# it, else its exit status alone.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

danach=()
if [ "${1:-}" = --danach ]; then
  shift
  danach=("$@")
elif [ $# -gt 0 ]; then
  echo "Aufruf: skripte/test.sh [--danach SKRIPT...]" >&2
  exit 2
fi

kerne=$(nproc)
logs=build/testlauf
# The longest suites of the last run start first, so that none of them is left to run alone at
# the end; a suite not seen before counts as long.
vorige=$(cat "$logs"/*.ergebnis 2>/dev/null || true)
rm -rf "$logs"
mkdir -p "$logs/bin" "$logs/sperren"
beginn=$SECONDS

# Suites side by side may want the package manager at the same time, or the same build
# folder (several build on the debug tree): wrappers first in PATH make them take turns. The
# lock is held by flock itself (-o), so that a service an installation starts cannot keep it.
sperren=$PWD/$logs/sperren
for werkzeug in apt-get sudo; do
  echt=$(command -v "$werkzeug") || continue
  printf '#!/bin/sh\nexec flock -o "%s/pakete" "%s" "$@"\n' "$sperren" "$echt" >"$logs/bin/$werkzeug"
done
cat >"$logs/bin/cmake" <<SKRIPT
#!/usr/bin/env bash
# cmake, one run at a time per build folder (named by -B, --build or a preset's build/NAME).
ordner=
argumente=("\$@")
for ((i = 0; i < \${#argumente[@]}; i++)); do
  naechstes=\${argumente[i + 1]:-}
  case \${argumente[i]} in
    --preset) ordner=build/\$naechstes ;;
    --preset=*) ordner=build/\${argumente[i]#--preset=} ;;
    -B | --build) [ "\$naechstes" = --preset ] || [ -z "\$naechstes" ] || ordner=\$naechstes ;;
    -B?*) ordner=\${argumente[i]#-B} ;;
  esac
  [ -z "\$ordner" ] || break
done
[ -n "\$ordner" ] || exec "$(command -v cmake)" "\$@"
sperre=$sperren/cmake\$(realpath -m "\$ordner" | tr / _)
exec flock -o "\$sperre" "$(command -v cmake)" "\$@"
SKRIPT
chmod +x "$logs/bin"/*
export PATH=$PWD/$logs/bin:$PATH

# "3 min 05 s" for a number of seconds.
dauer() { if [ "$1" -ge 60 ]; then printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); else printf '%d s' "$1"; fi; }

# What of a log a person needs: the findings, without the build's progress and the compilers'
# counts of warnings they did not show (clang-tidy's "75440 warnings generated.").
befund() {
  grep -avE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter=|^\[[0-9]+/[0-9]+\] |^ninja: (no work|Entering)|^-- ' "$1" |
    tail -n 60 | sed 's/^/    /'
}

# The counts of the suite whose log is $1 and whose exit status is $2, as "N passed, M failed"
# (and the status, where it contradicts them), on standard output; fails if the suite failed.
zaehlen() {
  local log=$1 status=$2 letzte zahlen fehlgeschlagen
  letzte=$(grep -av '^[[:space:]]*$' "$log" | tail -n 1)
  zahlen=$(grep -oE '[0-9]+ passed, [0-9]+ failed' <<<"$letzte" | head -n 1)
  if [ -z "$zahlen" ]; then
    zahlen=$(grep -aoE '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" |
      awk '{ f += $4; t += $NF } END { if (NR) printf "%d passed, %d failed", t - f, f }')
  fi
  if [ -z "$zahlen" ]; then
    [ "$status" = 0 ] && echo "ohne Zählung" || echo "Status $status, ohne Zählung"
    return "$status"
  fi
  read -r _ _ fehlgeschlagen _ <<<"${zahlen//,/}"
  # A suite that ended with an error after all its counted checks passed (a build that failed
  # before its tests) says so.
  if [ "$status" != 0 ] && [ "$fehlgeschlagen" = 0 ]; then
    echo "$zahlen, aber Status $status"
    return 1
  fi
  echo "$zahlen"
  [ "$fehlgeschlagen" = 0 ] && [ "$status" = 0 ]
}

# Runs the suite $1 (its command follows) with its output in its log; when it ends, prints its
# line (and what a failed one found) and keeps its result for the summary.
suite() {
  local name=$1 start=$SECONDS status ergebnis zustand sekunden
  shift
  date +%s >"$logs/$name.laeuft"
  "$@" </dev/null >"$logs/$name.log" 2>&1
  status=$?
  if ergebnis=$(zaehlen "$logs/$name.log" $status); then
    printf 'ok\t%s\t%s\t%s\n' "$name" "$ergebnis" $((SECONDS - start)) >"$logs/$name.ergebnis"
  else
    printf 'FEHLER\t%s\t%s\t%s\n' "$name" "$ergebnis" $((SECONDS - start)) >"$logs/$name.ergebnis"
  fi
  rm -f "$logs/$name.laeuft"
  {
    flock 9
    local fertig
    fertig=$(find "$logs" -name '*.ergebnis' | wc -l)
    IFS=$'\t' read -r zustand _ ergebnis sekunden <"$logs/$name.ergebnis"
    echo "[$fertig/$anzahl] $name: $zustand, $ergebnis ($(dauer "$sekunden"))"
    if [ "$zustand" != ok ]; then
      befund "$logs/$name.log"
      echo "    (ganzes Log: $logs/$name.log)"
    fi
  } 9>"$sperren/ausgabe"
}

# A line every two minutes for the suites still running, so that a long quiet one (valgrind)
# does not look like a hang.
melden() {
  local schlaf laufend datei
  trap 'kill $schlaf 2>/dev/null; exit 0' TERM
  while :; do
    sleep 120 &
    schlaf=$!
    wait $schlaf
    laufend=()
    for datei in "$logs"/*.laeuft; do
      [ -e "$datei" ] || continue
      laufend+=("$(basename "$datei" .laeuft) ($(dauer $(($(date +%s) - $(cat "$datei")))))")
    done
    [ ${#laufend[@]} = 0 ] || (IFS=,; echo "... es laufen noch:${laufend[*]/#/ }")
  done
}

# The unit tests, and the end-to-end cases counted one by one: each case file ends with its own
# "N passed, M failed", which ctest -V shows as "<test>: N passed, M failed".
unit_tests() { ctest --preset debug -E '^e2e_' -j "$kerne"; }
e2e_tests() {
  local status=0
  ctest --preset debug -R '^e2e_' -j "$kerne" -V || status=$?
  grep -aE '^[0-9]+: [0-9]+ passed, [0-9]+ failed$' "$logs/e2e.log" |
    awk '{ b += $2; f += $4 } END { printf "%d case files\ne2e: %d passed, %d failed\n", NR, b, f }'
  return $status
}

stufen=()
while IFS= read -r stufe; do
  stufen+=("$stufe")
done < <(for stufe in skripte/test-*.sh; do
  [ -e "$stufe" ] || continue
  sekunden=$(awk -F '\t' -v n="$(basename "$stufe" .sh)" '$2 == n { print $4 }' <<<"$vorige")
  echo "${sekunden:-999999} $stufe"
done | sort -s -k1,1nr | cut -d' ' -f2-)
anzahl=$((2 + ${#stufen[@]} + ${#danach[@]}))
echo "Tests: $anzahl Suiten, bis zu $kerne nebeneinander; Logs in $logs/"

# Everything needs the packages, the locales and the debug build first. The first ctest after
# a build lists the tests of each GoogleTest program and writes them down; done here once, as
# two ctest runs that start together would both write the same files.
vorbereitung() {
  bash skripte/einrichten.sh test && cmake --preset debug &&
    cmake --build --preset debug -j "$kerne" && ctest --preset debug -N
}
if ! vorbereitung </dev/null >"$logs/vorbereitung.log" 2>&1; then
  echo "Einrichten und Bauen (debug): FEHLER ($(dauer $((SECONDS - beginn))))"
  befund "$logs/vorbereitung.log"
  echo "    (ganzes Log: $logs/vorbereitung.log)"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "Einrichten und Bauen (debug): ok ($(dauer $((SECONDS - beginn))))"

melden &
melder=$!
trap 'kill $melder 2>/dev/null' EXIT

starten() {
  while [ "$(jobs -rp | wc -l)" -gt "$kerne" ]; do wait -n; done
  suite "$@" &
}
starten unit unit_tests
starten e2e e2e_tests
for stufe in "${stufen[@]}"; do
  starten "$(basename "$stufe" .sh)" bash "$stufe"
done
# The reporter is one of the jobs; the suites are the others.
while [ "$(jobs -rp | wc -l)" -gt 1 ]; do wait -n; done

# CI's own stages come after the tests, one at a time: they install and remove packages and
# measure.
for stufe in ${danach[@]+"${danach[@]}"}; do
  suite "$(basename "$stufe" .sh)" bash "$stufe"
done
kill $melder 2>/dev/null
wait 2>/dev/null

echo
echo "Zusammenfassung ($(dauer $((SECONDS - beginn))), Logs in $logs/NAME.log):"
bestanden=0
fehlgeschlagen=0
for name in unit e2e $(printf "%s\n" "${stufen[@]}" | LC_ALL=C sort) ${danach[@]+"${danach[@]}"}; do
  name=$(basename "$name" .sh)
  if [ -e "$logs/$name.ergebnis" ]; then
    IFS=$'\t' read -r zustand _ ergebnis sekunden <"$logs/$name.ergebnis"
  else
    zustand=FEHLER ergebnis="lief nicht" sekunden=0
  fi
  printf '  %-6s %-22s %s (%s)\n' "$zustand" "$name" "$ergebnis" "$(dauer "$sekunden")"
  if [ "$zustand" = ok ]; then bestanden=$((bestanden + 1)); else fehlgeschlagen=$((fehlgeschlagen + 1)); fi
done
echo "$bestanden passed, $fehlgeschlagen failed"
[ "$fehlgeschlagen" = 0 ]
