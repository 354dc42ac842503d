#!/usr/bin/env bash
# Times geburtstag-import on 100 000 contacts: a vCard 3.0 export as Google writes it, an
# Outlook CSV (German, ';', Windows-1252) and Excel's Unicode-Text (UTF-16), to standard
# output, and appended to a list of 100 000 people that holds half of them already; beside
# `cat` of the same file. Prints the peak memory. The aim: well under a second for the
# 100 000.
#
# Usage: bench/begleiter-import.sh [--kurz]
#   --kurz  1000 contacts and few runs, to keep the kit working; no figure is judged.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/begleiter-vorbereiten.sh "$@"
cmake --build --preset release -j2 --target geburtstag-import
import=$PWD/build/release/app/geburtstag-import

# The same contacts in three exports: names with umlauts (Outlook writes what Windows-1252
# lacks as a near letter), one in ten without a birthday,
# one in fifty without a year. Deterministic, so every run times the same bytes.
awk -v n="$anzahl" -v ziel="$daten/import-$anzahl" 'BEGIN {
  srand(15)
  split("Anna Jörg Renée Zoë Jürgen Ayşe Mia Paul Élodie Konrad", vor, " ")
  split("Bäcker Groß Dupont Müller Yılmaz Weiß Schäfer Nowak Brontë Meier", nach, " ")
  printf "\"Vorname\";\"Nachname\";\"Firma\";\"E-Mail-Adresse\";\"Geburtstag\";\"Notizen\"\r\n" >(ziel ".csv")
  printf "Name\tGeburtstag\tTelefon\r\n" >(ziel ".tsv")
  for (i = 1; i <= n; i++) {
    v = vor[int(rand() * 10) + 1]; f = nach[int(rand() * 10) + 1] "-" i
    t = int(rand() * 28) + 1; m = int(rand() * 12) + 1; j = 1930 + int(rand() * 90)
    art = rand()
    printf "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:%s %s\r\nN:%s;%s;;;\r\n", v, f, f, v >(ziel ".vcf")
    printf "EMAIL;TYPE=INTERNET:%d@example.org\r\nTEL;TYPE=CELL:+49 170 %07d\r\n", i, i >(ziel ".vcf")
    if (art >= 0.1 && art < 0.12) printf "BDAY:--%02d-%02d\r\n", m, t >(ziel ".vcf")
    else if (art >= 0.12) printf "BDAY:%04d-%02d-%02d\r\n", j, m, t >(ziel ".vcf")
    printf "CATEGORIES:myContacts\r\nEND:VCARD\r\n" >(ziel ".vcf")
    d = art < 0.1 ? "0.0.00" : sprintf("%d.%d.%d", t, m, j)
    printf "\"%s\";\"%s\";\"\";\"%d@example.org\";\"%s\";\"\"\r\n", v, f, i, d >(ziel ".csv")
    printf "%s %s\t%02d.%02d.%04d\t0170 %07d\r\n", v, f, t, m, j, i >(ziel ".tsv")
    if (i % 2 == 0 && art >= 0.12) printf "%s %s | %02d.%02d.%04d\n", v, f, t, m, j >(ziel "-liste.txt")
  }
}'
iconv -f UTF-8 -t CP1252//TRANSLIT "$daten/import-$anzahl.csv" >"$daten/import-$anzahl-outlook.csv"
{ printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$daten/import-$anzahl.tsv"; } \
  >"$daten/import-$anzahl-excel.txt"
rm -f "$daten/import-$anzahl.csv" "$daten/import-$anzahl.tsv"

begleiter_rechner
for export in "$daten/import-$anzahl.vcf" "$daten/import-$anzahl-outlook.csv" \
  "$daten/import-$anzahl-excel.txt"; do
  echo
  echo "== $anzahl Kontakte: $(basename "$export") ($(($(stat -c %s "$export") / 1024)) KiB)"
  hyperfine -N --style basic --output=pipe "${laeufe[@]}" -i "$import $export" "cat $export"
done

# Appending to a list that holds half of them: every contact is checked against it.
liste=$daten/import-$anzahl-liste.txt
echo
echo "== an eine Liste von $(wc -l <"$liste") Personen anhängen"
hyperfine -N --style basic --output=pipe "${laeufe[@]}" -i \
  --prepare "cp $liste $daten/ziel.txt" "$import -o $daten/ziel.txt $daten/import-$anzahl.vcf"
spitze=$(/usr/bin/time -v "$import" -o "$daten/ziel.txt" "$daten/import-$anzahl.vcf" 2>&1 \
  >/dev/null | awk -F": " "/Maximum resident/ { print \$2 }" || true)
echo
echo "== Spitze des Speichers beim Anhängen: $((spitze / 1024)) MiB"
rm -f "$daten/ziel.txt"
[ $kurz = 0 ] || echo "(kurzer Lauf mit kleinen Exporten: nichts davon wird bewertet)"
