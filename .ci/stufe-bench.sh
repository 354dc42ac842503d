#!/usr/bin/env bash
# Keeps the benchmark kit working: the whole kit on small lists, with few runs. The figures
# are printed, never judged; the real measurement is bench/messen.sh without --kurz.
set -euo pipefail
cd "$(dirname "$0")/.."
bash bench/messen.sh --kurz
