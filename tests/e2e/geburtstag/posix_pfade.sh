# Paths on POSIX: '/' separates folders, so an argument naming an existing entry, or whose part
# before its last '/' is an existing folder, is one file name; other arguments are split at '/'
# as switches. Options of this platform's convention.
source "$(dirname "$0")/../lib.sh"

mkdir -p "$E2E_ORDNER/daten"
datei daten/liste.txt 'Anna | 02.04.1980\n'
datei 'Müller.txt' 'Anna | 02.04.1980\n'
datei 'a|b.txt' 'Anna | 02.04.1980\n'
datei Daten.txt ''
datei $'Gr\xfcn.txt' 'Anna | 02.04.1980\n'

bericht() {
    e2e_berichtskopf "$1"
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
}

bericht daten/liste.txt | fall "relativer Pfad mit /" 0 -- daten/liste.txt
bericht "$E2E_ORDNER/daten/liste.txt" | fall "absoluter Pfad" 0 -- "$E2E_ORDNER/daten/liste.txt"
# A missing file in an existing folder is a missing file, however the path is written.
for pfad in daten/fehlt.txt ./fehlt.txt "$E2E_ORDNER/daten/fehlt.txt" daten//fehlt.txt; do
    echo "Die Indatei \"$pfad\" existiert nicht!" | fall "fehlende Datei $pfad" 1 -- "$pfad"
done
# Split as before: the folder is missing, the part before '/' is a file, or nothing is before it.
{ e2e_hilfe; echo 'Der Parameter "/Fehlt.txt" existiert nicht!'; } |
    fall "fehlender Ordner: geteilt" 2 -- nirgends/fehlt.txt
e2e_hilfe | fall "Datei vor /? : geteilt, Hilfe" 0 -- 'Daten.txt/?'
{ e2e_hilfe; echo 'Der Parameter "/X" existiert nicht!'; } | fall "/x bleibt ein Schalter" 2 -- /x
e2e_hilfe | fall "/H bleibt ein Schalter" 0 -- /H
bericht 'a|b.txt' | fall "vorhandene Datei mit | bleibt ganz" 0 -- 'a|b.txt'
bericht 'Müller.txt' | fall "UTF-8-Dateiname unter LC_ALL=C" 0 --locale C -- 'Müller.txt'
for hilfe in --help -h; do
    e2e_hilfe | fall "$hilfe zeigt die Hilfe" 0 -- "$hilfe"
done
# Every argument is used trimmed, and the rules above see it trimmed: blanks and control
# characters around it (a name pasted with its line end, a quoted " liste.txt") change nothing.
bericht daten/liste.txt | fall "Pfad mit Leerzeichen davor" 0 -- ' daten/liste.txt'
bericht daten/liste.txt | fall "Pfad mit Tab und Zeilenende" 0 -- $'\tdaten/liste.txt\r\n'
bericht 'a|b.txt' | fall "Datei mit | und Leerzeichen danach" 0 -- 'a|b.txt  '
echo 'Die Indatei "daten/fehlt.txt" existiert nicht!' |
    fall "fehlende Datei mit Leerzeichen davor" 1 -- ' daten/fehlt.txt'
# A name that is not UTF-8 opens with its own bytes, less the blanks.
bericht 'Grün.txt' | fall "Windows-1252-Name mit Leerzeichen danach" 0 -- $'Gr\xfcn.txt '
for hilfe in ' --help' '-h ' $'\t--help\n'; do
    e2e_hilfe | fall "Hilfe mit Leerzeichen: $(printf %q "$hilfe")" 0 -- "$hilfe"
done
ende
