#!/usr/bin/env bash
# The top of the tree holds only what belongs there: each entry that git tracks there must be
# one of the list below; a stray file (a list or an export tried out by hand) fails.
set -euo pipefail
cd "$(dirname "$0")/.."
erlaubt=(.ci .clang-format .clang-tidy .gitignore CMakeLists.txt CMakePresets.json README.md
    CONTRIBUTING.md CHANGELOG.md app begleiter beispiele bench cmake doc fuzz lib liste
    plattform rtl skripte tests windows)

bestanden=0
fehler=0
while IFS= read -r eintrag; do
    if printf '%s\n' "${erlaubt[@]}" | grep -qxF -- "$eintrag"; then
        bestanden=$((bestanden + 1))
    else
        echo "Gehört nicht in die Wurzel: $eintrag"
        fehler=$((fehler + 1))
    fi
done < <(git ls-files | cut -d/ -f1 | LC_ALL=C sort -u)
echo "wurzel: $bestanden passed, $fehler failed"
[ "$fehler" = 0 ]
