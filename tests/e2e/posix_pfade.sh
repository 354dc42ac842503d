# Paths on POSIX: '/' separates folders, so an argument naming an existing entry is one file
# name; other arguments are split at '/' as switches. Options of this platform's convention.
source "$(dirname "$0")/lib.sh"

mkdir -p "$E2E_ORDNER/daten"
datei daten/liste.txt 'Anna | 02.04.1980\n'
datei 'Müller.txt' 'Anna | 02.04.1980\n'
datei 'a|b.txt' 'Anna | 02.04.1980\n'

bericht() {
    e2e_berichtskopf "$1"
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
}

bericht daten/liste.txt | fall "relativer Pfad mit /" 0 -- daten/liste.txt
bericht "$E2E_ORDNER/daten/liste.txt" | fall "absoluter Pfad" 0 -- "$E2E_ORDNER/daten/liste.txt"
{ e2e_hilfe; echo 'Der Parameter "/Fehlt.txt" existiert nicht!'; } |
    fall "fehlende Datei mit / wird geteilt" 2 -- daten/fehlt.txt
bericht 'a|b.txt' | fall "vorhandene Datei mit | bleibt ganz" 0 -- 'a|b.txt'
bericht 'Müller.txt' | fall "UTF-8-Dateiname unter LC_ALL=C" 0 --locale C -- 'Müller.txt'
for hilfe in --help -h; do
    e2e_hilfe | fall "$hilfe zeigt die Hilfe" 0 -- "$hilfe"
done
ende
