# Hostile content in the input file: random bytes, a huge line, a million blank lines, lone
# UTF-16 surrogates, invalid UTF-8 after a byte-order mark, NUL bytes, CR-only line ends, and
# numbers at and beyond every limit of the integer conversion.
source "$(dirname "$0")/../lib.sh"

bericht_anfang() {
    cat <<TEXT
Indatei: "$1"
Vorschautage: ${2:-6}

Geburtstage (*=Heute: Mi, 02. Apr. 2025):
TEXT
}
# The report of a list whose only birthday is Anna's, today.
anna() {
    bericht_anfang "$1"
    echo "*1. ${2:-Anna}: Mi, 02. Apr. 1980 (Heute 45 Jahre)"
}
niemand() {
    bericht_anfang "$1" "${2:-6}"
    echo 'Leider hat niemand in den nächsten Tagen Geburtstag!'
}
fehlerhaft() { printf 'Fehlerhafter Eintrag: "%s"\n' "$1"; }
ladefehler() { echo "Es trat ein Fehler beim Laden der Indatei \"$1\" auf!"; }

# UTF-16 of UTF-8 text, little- or big-endian.
utf16() { printf '%s' "$2" | iconv -f UTF-8 -t "UTF-16$1"; }

# --- Random bytes ---------------------------------------------------------------------------

# N pseudo-random bytes from a fixed seed: every value but NUL, CR, LF and the five bytes that
# Windows-1252 leaves undefined, so that iconv can give the expected text.
zufall() {
    local n=$1 x=$2 b format=''
    while [ "$n" -gt 0 ]; do
        x=$(((x * 1103515245 + 12345) % 2147483648))
        b=$(((x >> 16) & 255))
        case $b in 0 | 10 | 13 | 129 | 141 | 143 | 144 | 157) continue ;; esac
        printf -v b '\\%03o' "$b"
        format+=$b
        n=$((n - 1))
    done
    printf "$format"
}
zeile1=$(zufall 3000 8)
zeile2=$(zufall 3000 9)
printf 'Anna | 02.04.1980\n%s\n%s\n' "$zeile1" "$zeile2" >"$E2E_ORDNER/zufall.txt"
# Not UTF-8, so read as Windows-1252; the first random line is the first faulty one.
fehlerhaft "$(printf '%s' "$zeile1" | tr '\v' '|' | iconv -f CP1252 -t UTF-8)" |
    fall "Zufallsbytes" 1 -- zufall.txt

# --- Size -----------------------------------------------------------------------------------

# A single line of 100 MB (E2E_LANGE_ZEILE bytes, for a run under a slow memory checker).
lange_zeile=${E2E_LANGE_ZEILE:-100000000}
lang() { head -c "$lange_zeile" /dev/zero | tr '\0' A; }
lang >"$E2E_ORDNER/lang.txt"
{ printf 'Fehlerhafter Eintrag: "'; lang; printf '"\n'; } |
    fall "eine Zeile von $lange_zeile Bytes" 1 -- lang.txt

{ head -c 1000000 /dev/zero | tr '\0' '\n'; echo 'Anna | 02.04.1980'; } >"$E2E_ORDNER/leer.txt"
anna leer.txt | fall "eine Million Leerzeilen" 0 -- leer.txt

# --- Lone UTF-16 surrogates -----------------------------------------------------------------

# "Anna", the given code units (bytes in the file's order) and " | 02.04.1980" in UTF-16 with
# its byte-order mark. What the output cannot hold becomes '?'; a proper pair is one character.
surrogat() {
    local name=$1 ordnung=$2 einheiten=$3 ausgabe=$4
    { utf16 "$ordnung" $'\ufeffAnna'; printf "$einheiten"; utf16 "$ordnung" ' | 02.04.1980'; } \
        >"$E2E_ORDNER/s.txt"
    anna s.txt "$ausgabe" | fall "Surrogate: $name" 0 -- s.txt
}
surrogat 'hohes allein' LE '\x00\xd8' 'Anna?'
surrogat 'tiefes allein' BE '\xdc\x00' 'Anna?'
surrogat 'vertauschtes Paar' LE '\x00\xdc\x3d\xd8' 'Anna??'
surrogat 'echtes Paar' LE '\x3d\xd8\x00\xde' 'Anna😀'
# The edges of a pair: the low unit DFFF (U+1F3FF, a skin tone) and U+10000 (D800 DC00).
surrogat 'Paar mit DFFF' LE '\x3c\xd8\xff\xdf' 'Anna🏿'
surrogat 'Paar mit DFFF, big-endian' BE '\xd8\x3c\xdf\xff' 'Anna🏿'
surrogat 'U+10000' LE '\x00\xd8\x00\xdc' 'Anna𐀀'
surrogat 'U+10000, big-endian' BE '\xd8\x00\xdc\x00' 'Anna𐀀'
{ printf '\xff\xfe\x00\xd8'; utf16 LE ' 01.02.1990'; } >"$E2E_ORDNER/s.txt"
fehlerhaft '? 01.02.1990' | fall "Surrogat im fehlerhaften Eintrag" 1 -- s.txt

# --- Invalid UTF-8 after a UTF-8 byte-order mark ----------------------------------------------

for folge in 'C3 28:\xc3\x28' 'Fortsetzungsbyte allein:\x80' 'ueberlang C0 AF:\xc0\xaf' \
    'ueberlang E0 80 AF:\xe0\x80\xaf' 'Surrogat ED A0 80:\xed\xa0\x80' \
    'ueber U+10FFFF:\xf4\x90\x80\x80' 'fuenf Bytes:\xf8\x88\x80\x80\x80' 'FF:\xff' \
    'abgeschnitten am Ende:\xe2\x82'; do
    datei b.txt "\xef\xbb\xbfAnna | 02.04.1980\n${folge#*:}"
    ladefehler b.txt | fall "BOM und ungueltiges UTF-8: ${folge%%:*}" 1 -- b.txt
done
datei b.txt '\xef\xbb\xbf'
niemand b.txt | fall "nur die BOM" 0 -- b.txt
# Without the mark, bytes that are not UTF-8 are Windows-1252: no failure.
datei b.txt 'Ann\xc3\x28 | 02.04.1980\n'
anna b.txt 'AnnÃ(' | fall "ungueltiges UTF-8 ohne BOM" 0 -- b.txt

# --- NUL bytes ------------------------------------------------------------------------------

datei n.txt '\0Anna | 02.04.1980\n'
niemand n.txt | fall "NUL am Anfang" 0 -- n.txt
datei n.txt 'Anna | 02.04.1980\n\0Bernd | 03.04.1980\n'
anna n.txt | fall "NUL nach der ersten Zeile" 0 -- n.txt
datei n.txt 'Anna\0 | 02.04.1980\n'
fehlerhaft Anna | fall "NUL mitten im Eintrag" 1 -- n.txt
{ utf16 LE $'\ufeffAnna | 02.04.1980\n'; printf '\0\0'; utf16 LE $'Bernd | 03.04.1980\n'; } >"$E2E_ORDNER/n.txt"
anna n.txt | fall "NUL-Einheit in UTF-16" 0 -- n.txt

# --- CR-only line ends ----------------------------------------------------------------------

beide() {
    bericht_anfang "$1"
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
    echo '2. Bernd: Do, 03. Apr. 1980 (In 1 Tag 45 Jahre)'
}
datei c.txt 'Anna | 02.04.1980\rBernd | 03.04.1980\r'
beide c.txt | fall "nur CR" 0 -- c.txt
datei c.txt 'Anna | 02.04.1980\r\r\nBernd | 03.04.1980'
beide c.txt | fall "CR vor CR LF" 0 -- c.txt
utf16 BE $'\ufeffAnna | 02.04.1980\rBernd | 03.04.1980\r' >"$E2E_ORDNER/c.txt"
beide c.txt | fall "nur CR in UTF-16 BE" 0 -- c.txt
datei c.txt '\r\r\r'
niemand c.txt | fall "nur CRs" 0 -- c.txt

# --- Limits of the integer conversion -------------------------------------------------------

datei leer.txt ''
# Preview days: out of range or no number gives 6.
for tage in 2147483647 2147483648 -2147483648 '$FFFFFFFF' '$100000000' 0x + - '$' '0x-1' '1 2'; do
    niemand leer.txt 6 | fall "Vorschautage $tage" 0 -- leer.txt "$tage"
done
for tage in '-$FFFFFFF7:9' '$00000063:99' '+99:99' '0x000000001:1' '099:99' 'x1:1'; do
    niemand leer.txt "${tage#*:}" | fall "Vorschautage ${tage%:*}" 0 -- leer.txt "${tage%:*}"
done

# Day, month and year of an entry.
for datum in 2147483647.04.1980 02.2147483647.1980 02.04.2147483647 02.04.2147483648 \
    02.04.-2147483648 '02.04.$FFFFFFFF' '02.04.$100000000' 4294967298.04.1980 0x.04.1980 \
    +.04.1980 -.04.1980 02.04.-1980 '02.04.$' 02.04.0x; do
    datei d.txt "Anna | $datum\n"
    fehlerhaft "Anna | $datum" | fall "Datum $datum" 1 -- d.txt
done
for datum in '02.04.$7BC' '$2.$4.$7BC' 0x02.0X4.x7bc +2.+4.+1980 002.0004.00001980; do
    datei d.txt "Anna | $datum\n"
    anna d.txt | fall "Datum $datum" 0 -- d.txt
done
ende
