# Input files on Windows: '\' separates folders and '/' begins a switch, links are followed,
# NUL is an empty list, other devices are not loaded, and neither is a file that another
# process holds open for writing.
#
# Needs GEBURTSTAG_SCHREIBSPERRE: the helper that holds a file open for writing
# (tests/windows/Schreibsperre.cpp), started with E2E_STARTER like the program.
source "$(dirname "$0")/../lib.sh"
: "${GEBURTSTAG_SCHREIBSPERRE:?GEBURTSTAG_SCHREIBSPERRE must name the helper schreibsperre.exe}"

mkdir -p "$E2E_ORDNER/daten" "$E2E_ORDNER/ordner"
for name in daten/liste.txt 'Müller.txt' 'Meine Daten.txt' gesperrt.txt; do
    datei "$name" 'Anna | 02.04.1980\r\n'
done
ln -s daten/liste.txt "$E2E_ORDNER/verweis.txt"
ln -s ordner "$E2E_ORDNER/ordnerverweis"
ln -s fehlt.txt "$E2E_ORDNER/kaputt.txt"

bericht() {
    e2e_berichtskopf "$1"
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
}
fehlt() { echo "Die Indatei \"$1\" existiert nicht!"; }

bericht 'daten\liste.txt' | fall "Pfad mit \\" 0 -- 'daten\liste.txt'
{ e2e_hilfe; echo 'Der Parameter "/Liste.txt" existiert nicht!'; } |
    fall "Pfad mit / wird als Schalter geteilt" 2 -- daten/liste.txt
bericht 'Müller.txt' | fall "Dateiname mit Umlaut" 0 -- 'Müller.txt'
bericht 'Meine Daten.txt' | fall "Dateiname mit Leerzeichen" 0 -- 'Meine Daten.txt'
bericht verweis.txt | fall "Verweis auf eine Datei" 0 -- verweis.txt
fehlt ordnerverweis | fall "Verweis auf einen Ordner" 1 -- ordnerverweis
fehlt kaputt.txt | fall "Verweis ins Leere" 1 -- kaputt.txt
# NUL in any case is the null device, an empty list, as /dev/null is on Linux; with an
# extension too, where the system takes it for the device (Wine does, as Windows 10 did), and
# never the file of that name in the folder. Other devices are not loaded: the console or a
# serial port might never end.
datei nul.txt 'Anna | 02.04.1980\r\n'
for name in NUL nul Nul 'C:\windows\nul' nul.txt; do
    e2e_niemand "$name" | fall "Nullgerät $name" 0 -- "$name"
done
for name in CON con COM1 AUX PRN LPT1; do
    echo "Es trat ein Fehler beim Laden der Indatei \"$name\" auf!" | fall "Gerät $name" 1 -- "$name"
done

# Another Windows process holds gesperrt.txt open for writing until its input ends.
# shellcheck disable=SC2086
coproc SPERRE { cd "$E2E_ORDNER" && exec $E2E_STARTER "$GEBURTSTAG_SCHREIBSPERRE" gesperrt.txt 2>/dev/null; }
sperre_pid=$SPERRE_PID
sperre_ein=${SPERRE[1]}
bereit=
read -r bereit <&"${SPERRE[0]}" || true
if [ "$bereit" = bereit ]; then
    echo 'Es trat ein Fehler beim Laden der Indatei "gesperrt.txt" auf!' |
        fall "zum Schreiben geöffnete Datei" 1 -- gesperrt.txt
else
    echo "FAILED: the helper did not hold gesperrt.txt open"
    echo helper >>"$E2E_ORDNER/.fehlgeschlagen"
fi
exec {sperre_ein}>&-
wait "$sperre_pid" || true
bericht gesperrt.txt | fall "wieder freigegebene Datei" 0 -- gesperrt.txt
ende
