# The command line: help, argument errors, preview days, input file names.
source "$(dirname "$0")/../lib.sh"

datei daten.txt ''
mkdir -p "$E2E_ORDNER/daten" "$E2E_ORDNER/ordner"
datei daten/liste.txt ''

{ e2e_hilfe; echo 'Es wurde keine Indatei angegeben!'; } | fall "keine Argumente" 2 --
for schalter in /h /H '/?'; do
    e2e_hilfe | fall "Hilfe mit $schalter" 0 -- "$schalter"
done
e2e_hilfe | fall "Schalter nach der Datei zeigt die Hilfe" 0 -- daten.txt '/?'
# The first switch decides, whatever follows it.
{ e2e_hilfe; echo 'Der Parameter "/X" existiert nicht!'; } |
    fall "erster Schalter unbekannt, dann /?" 2 -- daten.txt /x '/?'
e2e_hilfe | fall "erst /?, dann ein unbekannter" 0 -- daten.txt '/?' /x
{ e2e_hilfe; echo 'Der Parameter "/Hilfe" existiert nicht!'; } | fall "/hilfe ist unbekannt" 2 -- /hilfe
{ e2e_hilfe; echo 'Es wurde keine Indatei angegeben!'; } | fall "drei Positionsargumente" 2 -- a b c
echo 'Die Indatei "fehlt.txt" existiert nicht!' | fall "fehlende Datei" 1 -- fehlt.txt
echo 'Die Indatei "ordner" existiert nicht!' | fall "Verzeichnis als Indatei" 1 -- ordner

# Preview days: out of range or not a number gives the default of 6.
for tage in 0 100 -3 abc; do
    e2e_niemand daten.txt 6 | fall "Vorschautage $tage" 0 -- daten.txt "$tage"
done
e2e_niemand daten.txt 99 | fall "Vorschautage 99" 0 -- daten.txt 99
e2e_niemand daten.txt 10 | fall "Vorschautage \$A" 0 -- daten.txt '$A'
e2e_niemand daten.txt 31 | fall "Vorschautage 0x1F" 0 -- daten.txt 0x1F
# What the program prints on its own (banner, help, messages without a file name) fits an
# 80-column console: a line of 80 characters would wrap and leave an empty line behind.
for argumente in '' '/?' '/x' 'a b c'; do
    # shellcheck disable=SC2086
    breite=$(cd "$E2E_ORDNER" && "$GEBURTSTAG" $argumente 2>/dev/null </dev/null | tr -d '\r' | wc -L)
    if [ "$breite" -le 79 ]; then
        echo ok >>"$E2E_ORDNER/.bestanden"
    else
        echo "FAILED: a line of $breite characters for '$argumente'"
        echo x >>"$E2E_ORDNER/.fehlgeschlagen"
    fi
done
ende
