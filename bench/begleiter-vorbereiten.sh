# What the companions' benchmarks (bench/begleiter-*.sh) share, sourced from the top folder
# with their arguments. The size is `anzahl` (100 000; 1000 with --kurz, which sets kurz=1 and
# keeps the kit working without judging a figure), hyperfine's runs are `laeufe`, inputs go
# to `daten`; hyperfine and GNU time are installed where missing; the release preset is
# configured.
# begleiter_rechner prints the machine and its load, which every figure needs beside it.
kurz=0
[ "${1:-}" = --kurz ] && kurz=1

bash skripte/einrichten.sh bauen
bash skripte/einrichten.sh pakete hyperfine time
cmake --preset release >/dev/null

if [ $kurz = 1 ]; then
  anzahl=1000 laeufe=(--warmup 1 --runs 3)
else
  anzahl=100000 laeufe=(--warmup 3 --runs 15)
fi
daten=bench/daten
mkdir -p "$daten"

begleiter_rechner() {
  local modell
  modell=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //' || true)
  echo "== Rechner: $(nproc) Kerne, ${modell:-unbekannter Prozessor}, Last $(cut -d' ' -f1-3 /proc/loadavg)"
}
