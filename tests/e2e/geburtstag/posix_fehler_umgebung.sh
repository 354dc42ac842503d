# Faults of the machine around the program: standard output that is closed, full or a pipe
# whose reader leaves early; input files that cannot be read, vanish, are held open for
# writing, are no files at all or are too large; system calls that fail or are interrupted.
#
# Every case also checks that the program changed no file in the scratch folder.
source "$(dirname "$0")/../lib.sh"

# --- Tools of this file -------------------------------------------------------------------

# The starter that sets up a fault around one run, ahead of the usual starter:
#   .stoerer [OPTION...] -- COMMAND...
#   --ausgabe zu|voll|rohr   standard output closed, /dev/full, or a pipe into "head -n 2"
#   --fehler-zu              standard error closed
#   --eingabe DATEI          standard input a pipe fed from DATEI
#   --fifo FIFO DATEI        a writer feeds DATEI into the FIFO while the program runs
#   --schreibend DATEI       another process holds DATEI open for writing meanwhile
#   --lesend DATEI           another process holds DATEI open for reading meanwhile
#   --stoerung ART PFAD      the system-call fault ART of Fehlerspritze.cpp on PFAD
#   --als-nutzer             runs the command as an unprivileged user
# Afterwards it compares the scratch folder with before; a change ends it with status 97.
cat >"$E2E_ORDNER/.stoerer" <<'SKRIPT'
#!/usr/bin/env bash
set -u
ausgabe='' eingabe='' fifo='' fifo_quelle='' schreibend='' lesend='' als_nutzer=0 spritze=''
vorlader=''  # what the run preloads: the fault shim, then libfaketime
while [ "$1" != -- ]; do
    case $1 in
        --ausgabe) ausgabe=$2; shift 2 ;;
        --eingabe) eingabe=$2; shift 2 ;;
        --fifo) fifo=$2; fifo_quelle=$3; shift 3 ;;
        --schreibend) schreibend=$2; shift 2 ;;
        --lesend) lesend=$2; shift 2 ;;
        --stoerung)
            export STOERUNG=$2 STOERUNG_PFAD=$3
            spritze="$(dirname "$0")/.stoerung.so"
            shift 3 ;;
        --als-nutzer) als_nutzer=1; shift ;;
        --fehler-zu) exec 2>&-; shift ;;
        *) echo "stoerer: unbekannte Option $1" >&2; exit 2 ;;
    esac
done
shift
# Only the command itself loads the shim and the clock library, not this script or its tools
# (see lib.sh on libfaketime).
[ -n "$E2E_UHR_ZEIT" ] && vorlader=$E2E_LIBFAKETIME
[ -n "$spritze" ] && vorlader=$spritze${vorlader:+:$vorlader}
if [ -n "$vorlader" ]; then
    set -- env "LD_PRELOAD=$vorlader${LD_PRELOAD:+:$LD_PRELOAD}" ${E2E_UHR_ZEIT:+"FAKETIME=@$E2E_UHR_ZEIT"} "$@"
fi
# Root reads every file: drop to an ordinary user (nobody) for the run.
if [ $als_nutzer = 1 ] && [ "$(id -u)" = 0 ]; then
    set -- setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
fi

# The folder's entries with type and mode; for files also size, modification time and, for
# small ones, the content. (The times of the folder and of a FIFO change with use.)
zustand() {
    find . -path './.*' -prune -o -print0 | sort -z | while IFS= read -r -d '' eintrag; do
        stat -c '%n %F %a' "$eintrag"
        [ -f "$eintrag" ] || continue
        stat -c '%s %.9Y' "$eintrag"
        [ "$(stat -c %s "$eintrag")" -lt 10000000 ] && sha256sum <"$eintrag"
    done
}
vorher=$(zustand)

[ -n "$fifo" ] && { cat "$fifo_quelle" >"$fifo" & schreiber=$!; }
[ -n "$schreibend" ] && exec 7>>"$schreibend"
[ -n "$lesend" ] && exec 7<"$lesend"
status=0
case $ausgabe in
    zu) "$@" 7>&- >&- || status=$? ;;
    voll) "$@" 7>&- >/dev/full || status=$? ;;
    rohr) "$@" 7>&- | head -n 2; status=${PIPESTATUS[0]} ;;
    *) if [ -n "$eingabe" ]; then
           cat "$eingabe" | "$@" 7>&-; status=${PIPESTATUS[1]}
       else
           "$@" 7>&- || status=$?
       fi ;;
esac
exec 7>&-
# A writer whose FIFO the program never opened would wait for ever.
if [ -n "$fifo" ]; then kill "$schreiber" 2>/dev/null; wait "$schreiber" 2>/dev/null; fi

if [ "$(zustand)" != "$vorher" ]; then
    echo "stoerer: das Programm hat Dateien im Arbeitsordner veraendert" >&2
    exit 97
fi
exit $status
SKRIPT
chmod +x "$E2E_ORDNER/.stoerer"

# The faults of the system calls come from Fehlerspritze.cpp beside this file, which the build
# makes next to the tests.
spritze=${E2E_FEHLERSPRITZE:-$(dirname "$GEBURTSTAG")/../tests/fehlerspritze.so}
[ -f "$spritze" ] || { echo "FAILED: $spritze fehlt (Ziel geburtstag_fehlerspritze)"; exit 1; }
cp "$spritze" "$E2E_ORDNER/.stoerung.so"

# gestoert OPTION... -- FALL-ARGUMENTE...: one case of the harness under the fault starter.
gestoert() {
    local optionen=()
    while [ "$1" != -- ]; do optionen+=("$1"); shift; done
    shift
    E2E_UHR_IM_STARTER=1 E2E_STARTER="$E2E_ORDNER/.stoerer ${optionen[*]} -- $E2E_STARTER" fall "$@"
}

bericht() {
    cat <<TEXT
Indatei: "$1"
Vorschautage: 6

Geburtstage (*=Heute: Mi, 02. Apr. 2025):
*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)
2. Bernd: Do, 03. Apr. 1980 (In 1 Tag 45 Jahre)
TEXT
}
ladefehler() { echo "Es trat ein Fehler beim Laden der Indatei \"$1\" auf!"; }

liste='Anna | 02.04.1980\nBernd | 03.04.1980\n'
datei liste.txt "$liste"
datei .quelle.txt "$liste"
# Other users have to reach the folder for the case that runs as one of them.
chmod 755 "$E2E_ORDNER"

# --- Standard output ----------------------------------------------------------------------

# Nothing can be printed: the report, the help and an error message all end with status 1.
# (Without the pinned clock for the closed output: libfaketime would open its own shared-memory
# file as the free descriptor 1, and the program's output would land in that file.)
for argumente in liste.txt '/?' fehlt.txt; do
    gestoert --ausgabe zu -- "Ausgabe geschlossen: $argumente" 1 --datum '' --ohne-kopf -- "$argumente" </dev/null
    gestoert --ausgabe voll -- "Ausgabe /dev/full: $argumente" 1 --ohne-kopf -- "$argumente" </dev/null
done

# A report of far more than a pipe holds; the reader leaves after two lines. The program must
# neither die of SIGPIPE (status 141) nor hang, and ends with 1.
# (6000 lines of about 48 bytes: several times a pipe's 64 KiB.)
for ((i = 0; i < 6000; i++)); do echo 'Anna | 02.04.1980'; done >"$E2E_ORDNER/viele.txt"
printf '\ngeburtstag V1.01 (D10.3)\n' |
    gestoert --ausgabe rohr -- "Leser schliesst die Pipe frueh" 1 --ohne-kopf -- viele.txt 99

# Writes that are interrupted or taken only in part are repeated until all is written.
bericht liste.txt | gestoert --stoerung unterbrochen liste.txt -- "Schreiben unterbrochen (EINTR)" 0 -- liste.txt
bericht liste.txt | gestoert --stoerung kurz liste.txt -- "Schreiben in kurzen Stuecken" 0 -- liste.txt

# Standard error is only for the alert on a terminal: closed, it changes nothing.
echo 'Die Indatei "fehlt.txt" existiert nicht!' |
    gestoert --fehler-zu -- "Standardfehler geschlossen" 1 -- fehlt.txt

# --- The input file -----------------------------------------------------------------------

datei gesperrt.txt "$liste"
chmod 000 "$E2E_ORDNER/gesperrt.txt"
# A copy of the binary where the other user can reach it, wherever the build lies.
mkdir -m 755 "$E2E_ORDNER/.bin"
cp "$GEBURTSTAG" "$E2E_ORDNER/.bin/geburtstag"
ladefehler gesperrt.txt | GEBURTSTAG=$E2E_ORDNER/.bin/geburtstag \
    gestoert --als-nutzer -- "keine Leserechte (als gewoehnlicher Nutzer)" 1 -- gesperrt.txt

# A file in a folder the user may not search is named by a path all the same, not by switches.
mkdir -m 700 "$E2E_ORDNER/geheim"
datei geheim/liste.txt "$liste"
echo 'Die Indatei "geheim/liste.txt" existiert nicht!' | GEBURTSTAG=$E2E_ORDNER/.bin/geburtstag \
    gestoert --als-nutzer -- "Ordner ohne Suchrecht (als gewoehnlicher Nutzer)" 1 -- geheim/liste.txt

# The program has seen the file exist; it is gone when the program opens it. (A dot file, so
# that its going is not counted as a change the program made.)
datei .verschwindet.txt "$liste"
ladefehler .verschwindet.txt |
    gestoert --stoerung verschwinden .verschwindet.txt -- "verschwindet vor dem Oeffnen" 1 -- .verschwindet.txt
ladefehler liste.txt | gestoert --stoerung lesefehler liste.txt -- "Lesefehler nach der ersten Zeile" 1 -- liste.txt
bericht liste.txt | gestoert --stoerung unterbrochen liste.txt -- "Lesen unterbrochen (EINTR)" 0 -- liste.txt

ladefehler liste.txt | gestoert --schreibend liste.txt -- "von anderem Prozess zum Schreiben geoeffnet" 1 -- liste.txt
bericht liste.txt | gestoert --lesend liste.txt -- "von anderem Prozess zum Lesen geoeffnet" 0 -- liste.txt

mkdir -p "$E2E_ORDNER/ordner"
for verzeichnis in ordner ordner/ .; do
    echo "Die Indatei \"$verzeichnis\" existiert nicht!" |
        gestoert -- "Verzeichnis $verzeichnis" 1 -- "$verzeichnis"
done

# Input without end: a read without a size cap would never stop, so the case has a deadline of
# its own, far beyond the second or so it takes (and the 20 s under a sanitizer on a busy
# machine), far below the test runner's.
ladefehler /dev/zero | gestoert -- "/dev/zero endet nie" 1 --frist 120 -- /dev/zero
cat <<TEXT | gestoert -- "/dev/null ist leer" 0 -- /dev/null
Indatei: "/dev/null"
Vorschautage: 6

Geburtstage (*=Heute: Mi, 02. Apr. 2025):
Leider hat niemand in den nächsten Tagen Geburtstag!
TEXT

mkfifo "$E2E_ORDNER/fifo"
bericht fifo | gestoert --fifo fifo .quelle.txt -- "FIFO mit Schreiber" 0 -- fifo
bericht /dev/stdin | gestoert --eingabe .quelle.txt -- "/dev/stdin aus einer Pipe" 0 -- /dev/stdin

# The limit is 1 GiB: a file of exactly that size is read (the list, then NULs that end the
# text), a sparse file of one byte more is refused before it is read.
datei genau-1-gib.txt "$liste"
truncate -s $((1024 * 1024 * 1024)) "$E2E_ORDNER/genau-1-gib.txt"
bericht genau-1-gib.txt | fall "genau 1 GiB" 0 -- genau-1-gib.txt
rm "$E2E_ORDNER/genau-1-gib.txt"
truncate -s $((1024 * 1024 * 1024 + 1)) "$E2E_ORDNER/gross.txt"
ladefehler gross.txt | gestoert -- "groesser als 1 GiB" 1 -- gross.txt
ende
