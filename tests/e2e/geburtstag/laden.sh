# Loading the list: encodings, line ends, vertical tabs, NUL, load failures and the check of
# every entry.
source "$(dirname "$0")/../lib.sh"

bericht() {
    e2e_berichtskopf "$1"
    cat <<TEXT
*1. Anna Müller: Mi, 02. Apr. 1980 (Heute 45 Jahre)
2. Jörg Groß: Sa, 05. Apr. 1975 (In 3 Tagen 50 Jahre)
TEXT
}

# The same three people in every encoding and with every kind of line end.
datei utf8.txt 'Anna M\xC3\xBCller | 02.04.1980\nJ\xC3\xB6rg Gro\xC3\x9F | 05.04.1975\nZo\xC3\xAB | 10.04.1990\n'
datei utf8-bom.txt '\xEF\xBB\xBFAnna M\xC3\xBCller | 02.04.1980\r\nJ\xC3\xB6rg Gro\xC3\x9F | 05.04.1975\r\nZo\xC3\xAB | 10.04.1990\r\n'
datei cp1252.txt 'Anna M\xFCller | 02.04.1980\rJ\xF6rg Gro\xDF | 05.04.1975\rZo\xEB | 10.04.1990'
datei gemischt.txt 'Anna M\xC3\xBCller | 02.04.1980\r\nJ\xC3\xB6rg Gro\xC3\x9F | 05.04.1975\rZo\xC3\xAB | 10.04.1990\n'
printf 'Anna Müller | 02.04.1980\r\nJörg Groß | 05.04.1975\r\nZoë | 10.04.1990\r\n' >"$E2E_ORDNER/.text"
{ printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$E2E_ORDNER/.text"; } >"$E2E_ORDNER/utf16le.txt"
{ printf '\xFE\xFF'; iconv -f UTF-8 -t UTF-16BE "$E2E_ORDNER/.text"; } >"$E2E_ORDNER/utf16be.txt"
datei tabulator.txt 'Anna M\xC3\xBCller\v02.04.1980\nJ\xC3\xB6rg Gro\xC3\x9F\v\v05.04.1975\n'
datei mit-nul.txt 'Anna M\xC3\xBCller | 02.04.1980\nJ\xC3\xB6rg Gro\xC3\x9F | 05.04.1975\n\0Kaputt\n'
datei leerzeilen.txt '\n \r\n\tAnna M\xC3\xBCller | 02.04.1980\n\n\n  \nJ\xC3\xB6rg Gro\xC3\x9F | 05.04.1975\n\n'

for name in utf8 utf8-bom cp1252 gemischt utf16le utf16be tabulator mit-nul leerzeilen; do
    bericht "$name.txt" | fall "gleiche Zeilen aus $name.txt" 0 -- "$name.txt"
done

# A UTF-8 file without mark is read as UTF-8, not as two characters per umlaut.
datei ohne-bom.txt 'J\xC3\xB6rg | 02.04.1980\n'
{ e2e_berichtskopf ohne-bom.txt; echo '*1. Jörg: Mi, 02. Apr. 1980 (Heute 45 Jahre)'; } |
    fall "UTF-8 ohne Marke" 0 -- ohne-bom.txt

datei leer.txt ''
datei nur-leerzeilen.txt '\r\n \r\n\t\n'
for name in leer nur-leerzeilen; do
    e2e_niemand "$name.txt" | fall "$name.txt findet niemanden" 0 -- "$name.txt"
done

# Load failures.
datei bom-ungueltig.txt '\xEF\xBB\xBFAnna | 02.04.1980\nJ\xF6rg | 05.04.1975\n'
datei utf16-ein-byte.txt '\xFF\xFEA'
datei utf16be-ein-byte.txt '\xFE\xFFA'
for name in bom-ungueltig utf16-ein-byte utf16be-ein-byte; do
    echo "Es trat ein Fehler beim Laden der Indatei \"$name.txt\" auf!" |
        fall "Ladefehler $name.txt" 1 -- "$name.txt"
done

# Faulty entries: only the first is reported, exactly as the line stands.
faulty() {
    local name=$1 inhalt=$2 zeile=$3
    datei "$name.txt" "$inhalt"
    printf 'Fehlerhafter Eintrag: "%b"\n' "$zeile" | fall "fehlerhaft: $name" 1 -- "$name.txt"
}
faulty ohne-strich 'Anna 01.02.1990\n' 'Anna 01.02.1990'
faulty drei-woerter 'Anna | Berg | 01.02.1990\n' 'Anna | Berg | 01.02.1990'
faulty leerer-name '   | 01.02.1990\n' '   | 01.02.1990'
faulty ein-wort 'Anna |\n' 'Anna |'
faulty ohne-jahr 'Anna | 01.02\n' 'Anna | 01.02'
faulty tag-null 'Anna | 00.02.1990\n' 'Anna | 00.02.1990'
faulty april-31 'Anna | 31.04.1990\n' 'Anna | 31.04.1990'
faulty monat-13 'Anna | 01.13.1990\n' 'Anna | 01.13.1990'
faulty jahr-null 'Anna | 01.02.0\n' 'Anna | 01.02.0'
faulty kein-schalttag 'Anna | 29.02.2001\n' 'Anna | 29.02.2001'
faulty tag-65537 'Anna | 65537.2.1990\n' 'Anna | 65537.2.1990'
faulty monat-65538 'Anna | 1.65538.1990\n' 'Anna | 1.65538.1990'
faulty jahr-10000 'Anna | 01.02.10000\n' 'Anna | 01.02.10000'
faulty jahr-67526 'Anna | 01.02.67526\n' 'Anna | 01.02.67526'
faulty zweite-zeile '\nAnna | 01.02.1990\n  Bernd  \nCarla | 99.99.1990\n' '  Bernd  '
faulty erhalten 'Anna | 01.02.1990\nBernd |\t01.02.\t\n' 'Bernd |\t01.02.\t'
faulty dritter-teil 'Anna | 02.04.1980 | Berlin\n' 'Anna | 02.04.1980 | Berlin'

# Every month's length: its last day is sound (below), the day after it is faulty; February in
# a leap year and in a common one.
monatsenden='31.01.1980 29.02.1980 28.02.1981 31.03.1980 30.04.1980 31.05.1980 30.06.1980
    31.07.1980 31.08.1980 30.09.1980 31.10.1980 30.11.1980 31.12.1980'
for ende in $monatsenden; do
    danach="$((10#${ende%%.*} + 1)).${ende#*.}"
    faulty "nach-dem-$ende" "Anna | $danach\n" "Anna | $danach"
done
datei monatsenden.txt "$(for ende in $monatsenden; do printf 'Anna | %s\\n' "$ende"; done)"
e2e_niemand monatsenden.txt | fall "der letzte Tag jedes Monats" 0 -- monatsenden.txt

# Sound entries in unusual shapes; none of them falls into the window.
datei gesund.txt 'Anna | 1.2.1990\nAnna|01.02.1990\nAnna || 01 . 02 . 1990\n|Anna|01.02.1990|\nAnna | 01.02.1990.7\nAnna | 29.02.2000\nAnna | +1.$2.0x7C6\n'
e2e_niemand gesund.txt | fall "ungewohnte, aber gesunde Einträge" 0 -- gesund.txt
ende
