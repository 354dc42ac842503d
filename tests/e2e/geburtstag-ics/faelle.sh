# geburtstag-ics end to end: the calendar byte for byte from every encoding and from standard
# input, into a file, reproducible, and the messages and statuses of faulty lists and wrong
# command lines.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

ics=$(begleiter_pfad geburtstag-ics)
vorlagen=$(cd "$(dirname "$0")/../../begleiter/fixtures/ics" && pwd)
beispiel=$(cd "$(dirname "$0")/../../.." && pwd)/beispiele/geburtstage.txt
export SOURCE_DATE_EPOCH=1743595200  # 2025-04-02 12:00:00 UTC
hinweis='"geburtstag-ics --help" zeigt die Hilfe.'

# The list of hard cases (umlauts, '\', ',' and ';', 29 February, a name folded right before
# a two-byte character, a blank line, a person twice, a year of two digits) and its calendar.
cp "$vorlagen/kanten.txt" "$E2E_ORDNER/kanten.txt"
kalender=$vorlagen/kanten.ics

ics_fall() {  # NAME STATUS MELDUNG ERWARTET EINGABE ARGUMENTE...
    local name=$1 status=$2 meldung=$3 erwartet=$4 eingabe=$5
    shift 5
    local rc=0
    begleiter_starten "$ics" "$eingabe" "$@" || rc=$?
    begleiter_pruefen "$name" "$status" "$rc" "$meldung" "$erwartet"
}

# The same list in every form geburtstag reads gives the same calendar.
iconv -f UTF-8 -t UTF-16LE "$E2E_ORDNER/kanten.txt" | { printf '\xFF\xFE'; cat; } >"$E2E_ORDNER/utf16le.txt"
iconv -f UTF-8 -t UTF-16BE "$E2E_ORDNER/kanten.txt" | { printf '\xFE\xFF'; cat; } >"$E2E_ORDNER/utf16be.txt"
iconv -f UTF-8 -t CP1252 "$E2E_ORDNER/kanten.txt" >"$E2E_ORDNER/cp1252.txt"
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$E2E_ORDNER/kanten.txt"; } >"$E2E_ORDNER/bom-crlf.txt"
tr '\n' '\r' <"$E2E_ORDNER/kanten.txt" >"$E2E_ORDNER/cr.txt"
sed 's/ | /\v/' "$E2E_ORDNER/kanten.txt" >"$E2E_ORDNER/vt.txt"
for liste in kanten.txt utf16le.txt utf16be.txt cp1252.txt bom-crlf.txt cr.txt vt.txt; do
    ics_fall "Kalender aus $liste" 0 '' "$kalender" /dev/null -e 2 "$liste"
done
ics_fall "Kalender von der Standardeingabe" 0 '' "$kalender" kanten.txt --erinnerung=2 -
ics_fall "Optionen nach der Liste, -e2" 0 '' "$kalender" /dev/null kanten.txt -e2
ics_fall "--ausgabe=- ist die Standardausgabe" 0 '' "$kalender" /dev/null -e 2 --ausgabe=- kanten.txt

# Characters beyond the basic plane at the edges of a surrogate pair (U+1F3FF, a skin tone:
# D83C DFFF; U+10000: D800 DC00) are one character each: their four UTF-8 bytes in SUMMARY,
# and the same calendar from the list in UTF-16.
printf 'Kim 👍🏿 | 05.04.1990\nAda 𐀀 | 14.07.1985\n' >"$E2E_ORDNER/ebenen.txt"
iconv -f UTF-8 -t UTF-16LE "$E2E_ORDNER/ebenen.txt" | { printf '\xFF\xFE'; cat; } >"$E2E_ORDNER/ebenen-le.txt"
iconv -f UTF-8 -t UTF-16BE "$E2E_ORDNER/ebenen.txt" | { printf '\xFE\xFF'; cat; } >"$E2E_ORDNER/ebenen-be.txt"
begleiter_starten "$ics" /dev/null ebenen.txt
cp "$E2E_ORDNER/.aus" "$E2E_ORDNER/ebenen.ics"
[ "$(tr -d '\r' <"$E2E_ORDNER/ebenen.ics" | grep -Fx -e 'SUMMARY:Geburtstag: Kim 👍🏿 (*1990)' \
    -e 'SUMMARY:Geburtstag: Ada 𐀀 (*1985)' | wc -l)" = 2 ]
begleiter_ergebnis "jenseits der Grundebene: SUMMARY" $? "$(grep SUMMARY "$E2E_ORDNER/ebenen.ics")"
for liste in ebenen-le.txt ebenen-be.txt; do
    ics_fall "jenseits der Grundebene: $liste" 0 '' "$E2E_ORDNER/ebenen.ics" /dev/null "$liste"
done

# Into a file: nothing on standard output; an existing file is replaced whole.
: >"$E2E_ORDNER/leer"
for runde in neu ersetzt; do
    [ $runde = ersetzt ] && echo "alter Inhalt, viel länger als nichts" >"$E2E_ORDNER/k.ics"
    [ $runde = neu ] && rm -f "$E2E_ORDNER/k.ics"
    ics_fall "-o in eine Datei ($runde)" 0 '' "$E2E_ORDNER/leer" /dev/null -o k.ics -e 2 kanten.txt
    cmp -s "$kalender" "$E2E_ORDNER/k.ics"
    begleiter_ergebnis "-o schreibt den Kalender ($runde)" $?
done

# Reproducible: the same SOURCE_DATE_EPOCH gives the same bytes; another one changes DTSTAMP
# and nothing else.
begleiter_starten "$ics" /dev/null "$beispiel" && cp "$E2E_ORDNER/.aus" "$E2E_ORDNER/eins.ics"
begleiter_starten "$ics" /dev/null "$beispiel"
cmp -s "$E2E_ORDNER/eins.ics" "$E2E_ORDNER/.aus"
begleiter_ergebnis "zwei Läufe mit demselben SOURCE_DATE_EPOCH sind gleich" $?
[ "$(grep -c '^BEGIN:VEVENT' "$E2E_ORDNER/eins.ics")" = "$(grep -c '|' "$beispiel")" ]
begleiter_ergebnis "ein Ereignis je Person der Beispielliste" $?
SOURCE_DATE_EPOCH=1743681600 begleiter_starten "$ics" /dev/null "$beispiel"
diff <(grep -v '^DTSTAMP:' "$E2E_ORDNER/eins.ics") <(grep -v '^DTSTAMP:' "$E2E_ORDNER/.aus") >/dev/null &&
    ! grep -q '^DTSTAMP:20250402T120000Z' "$E2E_ORDNER/.aus" &&
    grep -q '^DTSTAMP:20250403T120000Z' "$E2E_ORDNER/.aus"
begleiter_ergebnis "ein anderes SOURCE_DATE_EPOCH ändert nur DTSTAMP" $?

# Years at the ends of what a list holds (the first years, leap days before 1900, the last
# day of 9999, names with quotes and emoji): the one entry no calendar takes is left out with
# a message and status 0, the others are written as the fixture shows; the fixture's reading
# by real calendar programs is checked by skripte/test-kalenderleser.sh.
cp "$vorlagen/jahre.txt" "$E2E_ORDNER/jahre.txt"
ics_fall "extreme Jahre" 0 \
    'geburtstag-ics: nach 2582 geboren, nicht in den Kalender übernommen: "Letzter Tag\Welt | 31.12.9999"' \
    "$vorlagen/jahre.ics" /dev/null -e 7 -e 1 -e 0 --um 09:00 jahre.txt

# Birthdays without a year from the list beside: yearly from 1904, no year and no age.
cp "$vorlagen/ohne-jahr.txt" "$E2E_ORDNER/ohne-jahr.txt"
ics_fall "Geburtstage ohne Jahr" 0 '' "$vorlagen/ohne-jahr.ics" /dev/null -e 2 \
    --ohne-jahr=ohne-jahr.txt kanten.txt

datei leer.txt '\r\n\r\n'
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Das geburtstag-Projekt//geburtstag-ics//DE\r\nCALSCALE:GREGORIAN\r\nX-WR-CALNAME:Geburtstage\r\nEND:VCALENDAR\r\n' >"$E2E_ORDNER/leer.ics"
ics_fall "leere Liste, leerer Kalender" 0 '' "$E2E_ORDNER/leer.ics" /dev/null leer.txt

# A faulty list: the first faulty line as geburtstag reports it, and nothing written, not even
# over an existing file.
datei falsch.txt 'Anna | 03.01.1979\r\n\r\nBerta | 29.02.2001\r\nCarl\r\n'
echo "bleibt" >"$E2E_ORDNER/k.ics"
ics_fall "fehlerhafter Eintrag" 1 'geburtstag-ics: Fehlerhafter Eintrag: "Berta | 29.02.2001"' \
    "$E2E_ORDNER/leer" /dev/null -o k.ics falsch.txt
[ "$(cat "$E2E_ORDNER/k.ics")" = bleibt ]
begleiter_ergebnis "fehlerhafter Eintrag lässt die Ausgabedatei stehen" $?
ics_fall "fehlerhafter Eintrag von der Standardeingabe" 1 \
    'geburtstag-ics: Fehlerhafter Eintrag: "Berta | 29.02.2001"' "$E2E_ORDNER/leer" falsch.txt -
datei kaputt.txt '\xEF\xBB\xBFAnna | 03.01.1979 \xC3\n'
ics_fall "ungültiges UTF-8 nach der Marke" 1 'geburtstag-ics: Die Datei "kaputt.txt" konnte nicht gelesen werden.' \
    "$E2E_ORDNER/leer" /dev/null kaputt.txt
ics_fall "Liste fehlt" 1 'geburtstag-ics: Die Datei "fehlt.txt" existiert nicht.' \
    "$E2E_ORDNER/leer" /dev/null fehlt.txt
SOURCE_DATE_EPOCH=gestern ics_fall "SOURCE_DATE_EPOCH keine Zahl" 1 \
    'geburtstag-ics: SOURCE_DATE_EPOCH ist keine Anzahl Sekunden seit 1970: "gestern"' \
    "$E2E_ORDNER/leer" /dev/null kanten.txt

# Wrong command lines: status 2, the message and the hint, nothing written.
while IFS='|' read -r meldung argumente; do
    # shellcheck disable=SC2086
    ics_fall "Aufruf: $argumente" 2 "$(printf 'geburtstag-ics: %s\n%s' "$meldung" "$hinweis")" \
        "$E2E_ORDNER/leer" /dev/null $argumente
done <<'FAELLE'
keine Liste angegeben|
keine Liste angegeben|-e 3
nur eine Liste möglich, zu viel: "leer.txt"|kanten.txt leer.txt
ungültige Anzahl Tage für --erinnerung: "366" (0 bis 365)|-e 366 kanten.txt
ungültige Anzahl Tage für --erinnerung: "drei" (0 bis 365)|--erinnerung drei kanten.txt
ungültige Anzahl Tage für --erinnerung: "400" (0 bis 365)|-e 1 -e 400 kanten.txt
ungültige Uhrzeit für --um: "9.00" (HH:MM, 00:00 bis 23:59)|-e 1 --um=9.00 kanten.txt
ungültige Uhrzeit für --um: "25:00" (HH:MM, 00:00 bis 23:59)|-e 1 --um 25:00 kanten.txt
--um braucht eine Erinnerung (-e TAGE)|--um 09:00 kanten.txt
unbekannte Option "--farbe"|--farbe kanten.txt
Option "-o" braucht einen Wert|kanten.txt -o
der Kalender würde die Liste "kanten.txt" ersetzen|-o kanten.txt kanten.txt
der Kalender würde die Liste "./kanten.txt" ersetzen|--ausgabe=kanten.txt ./kanten.txt
FAELLE
if [ "$E2E_PLATTFORM" = windows ]; then
    ics_fall "Aufruf: die Liste anders geschrieben" 2 \
        "$(printf 'geburtstag-ics: der Kalender würde die Liste "kanten.txt" ersetzen\n%s' "$hinweis")" \
        "$E2E_ORDNER/leer" /dev/null -o KANTEN.TXT kanten.txt
fi
cmp -s "$vorlagen/kanten.txt" "$E2E_ORDNER/kanten.txt"
begleiter_ergebnis "die Liste bleibt, wie sie war" $?

# Help and version on standard output, status 0.
begleiter_starten "$ics" /dev/null --help
rc=$?
[ $rc = 0 ] && [ "$(head -n 1 "$E2E_ORDNER/.aus" | tr -d '\r')" = 'Aufruf: geburtstag-ics [OPTION]... LISTE' ] &&
    [ ! -s "$E2E_ORDNER/.fehler" ]
begleiter_ergebnis "--help" $?
begleiter_starten "$ics" /dev/null --version
rc=$?
[ $rc = 0 ] && [ "$(head -n 1 "$E2E_ORDNER/.aus" | tr -d '\r')" = 'geburtstag-ics (geburtstag) 1.01' ]
begleiter_ergebnis "--version" $?
ende
