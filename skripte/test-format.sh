#!/usr/bin/env bash
# clang-format 14 with the checked-in .clang-format over every C++ file of the tree, as git
# knows it: a file that clang-format would change fails, and its first differences are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skripte/einrichten.sh pakete clang-format-14

bestanden=0
fehler=0
while IFS= read -r -d '' datei; do
    if meldungen=$(clang-format-14 --dry-run -Werror --style=file "$datei" 2>&1); then
        bestanden=$((bestanden + 1))
    else
        head -n 12 <<<"$meldungen"
        fehler=$((fehler + 1))
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
echo "format: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
