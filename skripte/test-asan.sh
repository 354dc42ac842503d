#!/usr/bin/env bash
# The whole test suite (unit and end-to-end tests) built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report of either, or a leak, fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh test

cmake --preset asan >/dev/null
cmake --build --preset asan -j2

# A report ends the process with a status of its own: the program's 1 would let a report in a
# case that expects 1 pass unnoticed.
saeuberer=halt_on_error=1:detect_leaks=1:exitcode=86
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=87
pruefen() { ctest --test-dir build/asan --output-on-failure --no-tests=error --timeout 300 -j2 "$@" </dev/null; }

ASAN_OPTIONS=$saeuberer pruefen -E '^e2e_'

# The end-to-end tests pin the date with faketime, whose library is preloaded ahead of the
# sanitizer run-time: that works, once the run-time is told not to insist on coming first.
# Under it the symbolizer of a report aborts, so reports carry raw addresses here (run the
# case again without faketime to read them).
ASAN_OPTIONS=$saeuberer:verify_asan_link_order=0:symbolize=0 pruefen -R '^e2e_'
