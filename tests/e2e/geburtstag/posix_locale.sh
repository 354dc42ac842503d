# Date names and the output character set follow the locale of the environment.
source "$(dirname "$0")/../lib.sh"

datei d.txt 'Neujahr | 01.01.1990\nIda | 15.03.1990\nJörg | 28.12.1990\n'

bericht() {  # weekdays and months of the three dates
    cat <<TEXT
Indatei: "d.txt"
Vorschautage: 99

Geburtstage (*=Heute: $1, 28. $7. 2025):
1. Neujahr: $2, 01. $3. 1990 (In 4 Tagen 36 Jahre)
2. Ida: $4, 15. $5. 1990 (In 77 Tagen 36 Jahre)
*3. Jörg: $6, 28. $7. 1990 (Heute 35 Jahre)
TEXT
}

for locale in C C.UTF-8 de_DE.UTF-8 de_AT.UTF-8; do
    bericht So Mo Jän Do Mär Fr Dez | fall "Namen unter $locale" 0 --datum 2025-12-28 --locale "$locale" -- d.txt 99
done
bericht Sun Mon Jän Thu Mar Fri Dec | fall "Namen unter en_US.UTF-8" 0 --datum 2025-12-28 --locale en_US.UTF-8 -- d.txt 99

# Today is the local date, wherever the clock stands in UTC: far east late in the UTC day it is
# already tomorrow, far west early in it still yesterday.
datei heute.txt 'Anna | 03.04.1980\n'
{ e2e_berichtskopf heute.txt 6 'Do, 03. Apr. 2025'; echo '*1. Anna: Do, 03. Apr. 1980 (Heute 45 Jahre)'; } |
    fall "Ortszeit UTC+14, 22 Uhr UTC" 0 --zone UTC-14 --uhr 22:00:00 -- heute.txt
{ e2e_berichtskopf heute.txt 6 'Di, 01. Apr. 2025'; echo '1. Anna: Do, 03. Apr. 1980 (In 2 Tagen 45 Jahre)'; } |
    fall "Ortszeit UTC-12, 3 Uhr UTC" 0 --zone UTC+12 --uhr 03:00:00 -- heute.txt

# An 8-bit locale gets its own bytes: "Jän" as 4A E4 6E, and the umlauts of the texts.
erwartet=$E2E_ORDNER/.latin1
{ e2e_kopf; bericht So Mo Jän Do Mär Fr Dez; } | sed 's/$/\r/' | iconv -f UTF-8 -t ISO-8859-1 >"$erwartet"
(cd "$E2E_ORDNER" && LC_ALL=de_DE.ISO-8859-1 gepinnt '2025-12-28 12:00:00' "$GEBURTSTAG" d.txt 99 \
    >.ist-latin1 2>/dev/null </dev/null) && rc=0 || rc=$?
if [ "$rc" = 0 ] && cmp -s "$erwartet" "$E2E_ORDNER/.ist-latin1" &&
    grep -q $'J\xe4n' "$E2E_ORDNER/.ist-latin1"; then
    echo ok >>"$E2E_ORDNER/.bestanden"
else
    echo "FAILED: ISO-8859-1-Ausgabe (exit status $rc)"
    diff <(od -c "$erwartet") <(od -c "$E2E_ORDNER/.ist-latin1") | head -20
    echo x >>"$E2E_ORDNER/.fehlgeschlagen"
fi

# A character the output's character set lacks becomes '?'.
datei z.txt 'Bo\xC5\xBCena | 28.12.1990\n'
erwartet='*1. Bo?ena: Fr, 28. Dez. 1990 (Heute 35 Jahre)'
(cd "$E2E_ORDNER" && LC_ALL=de_DE.ISO-8859-1 gepinnt '2025-12-28 12:00:00' "$GEBURTSTAG" z.txt \
    2>/dev/null </dev/null | tail -n 1 | tr -d '\r') >"$E2E_ORDNER/.z"
if [ "$(cat "$E2E_ORDNER/.z")" = "$erwartet" ]; then
    echo ok >>"$E2E_ORDNER/.bestanden"
else
    echo "FAILED: Ersatzzeichen: $(cat "$E2E_ORDNER/.z")"
    echo x >>"$E2E_ORDNER/.fehlgeschlagen"
fi
ende
