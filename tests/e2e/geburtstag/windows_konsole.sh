# The program on a real console: text in the console's output code page, the console modes it
# sets, and every line on the screen as soon as it is written, also a line longer than one
# write to the console can take.
#
# Under Wine a program gets a real console inside a pseudo-terminal (script). The helper
# bildschirm.exe (tests/windows/Bildschirm.cpp) sets the code page, starts the program on that
# console and reads the screen back; its record is compared here.
# Wine cannot show the alert (MessageBeep makes no sound) or the error mode a child inherits;
# WINEDEBUG=+relay shows both calls where a check is wanted.
#
# Needs GEBURTSTAG_BILDSCHIRM: the helper, started with E2E_STARTER like the program, and
# GEBURTSTAG_STARTDATEI: the starter "Geburtstage anzeigen.cmd" as the build makes it.
source "$(dirname "$0")/../lib.sh"
: "${GEBURTSTAG_STARTDATEI:?GEBURTSTAG_STARTDATEI must name the starter Geburtstage anzeigen.cmd}"

source "$(dirname "$0")/../konsole_lib.sh"

# konsole_starten with a date for the clock, at noon.
konsole_starten_am() {
    local codepage=$1 datum=$2
    shift 2
    konsole_starten "$codepage" "$datum 12:00:00" "$@"
}

# The end of what Wine wrote to the terminal, without its escape sequences.
terminal_text() {
    tr -d '\r' <"$E2E_ORDNER/.terminal" | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | grep -a . | tail -n 8
}

# konsole_starten with a name first. On a machine under heavy load Wine now and then fails
# to start the helper at all; the helper records every failure of its own, so a run without
# a record is repeated once, and said so.
konsole_laufen() {
    local name=$1
    shift
    konsole_starten_am "$@"
    if [ ! -f "$E2E_ORDNER/.bildschirm" ]; then
        echo "$name: no record from the helper, once more; the terminal showed:"
        terminal_text
        konsole_starten_am "$@"
    elif grep -q '^Fehler: CreateProcessW (Fehlercode 1359)' "$E2E_ORDNER/.bildschirm"; then
        # Wine now and then fails to start the starter from a folder made a moment before
        # (ERROR_INTERNAL_ERROR, about once in 40 runs): that start is tried once more. Any
        # other failure of the helper counts at once.
        echo "$name: Wine could not start the program (1359), once more"
        konsole_starten_am "$@"
    fi
}

# konsole NAME CODEPAGE STATUS [--ohne-kopf] [--programm WINDOWS-PFAD] -- ARGUMENTE...
# with the expected screen after the banner on standard input (UTF-8, LF); --ohne-kopf for a
# run in which geburtstag.exe does not start: no banner, and the console modes not compared.
# (Nothing then sets processed output again, so the screen shows the CR of each line end.)
konsole() {
    local name=$1 codepage=$2 status=$3 programm= kopf=1
    shift 3
    if [ "$1" = --ohne-kopf ]; then kopf=0; shift; fi
    if [ "$1" = --programm ]; then programm=$2; shift 2; fi
    [ "$1" = -- ] && shift
    local erwartet=$E2E_ORDNER/.erwartet ist=$E2E_ORDNER/.bildschirm
    {
        printf 'Status: %s\nCodepage: %s\n' "$status" "$codepage"
        # Processed output and input were cleared before the run; the program sets them again
        # and keeps every other bit.
        if [ $kopf = 1 ]; then
            printf 'Ausgabemodus: 0x2 -> 0x3\nEingabemodus: 0x1f6 -> 0x1f7\n'
            e2e_kopf
        fi
        cat
    } >"$erwartet"
    konsole_laufen "$name" "$codepage" 2025-04-02 "$programm" "$@"
    if [ $kopf = 0 ] && [ -f "$ist" ]; then
        grep -v '^\(Ausgabe\|Eingabe\)modus: ' "$ist" | tr -d '\r' >"$ist.ohne" && mv "$ist.ohne" "$ist"
    fi
    if cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
        return 0
    fi
    echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    echo "FAILED: $name"
    if [ -f "$ist" ]; then
        diff "$erwartet" "$ist" | cut -c1-200 | head -n 40 | cat -A
    else
        echo "no record from the helper; the terminal showed:"
        terminal_text
    fi
}

datei liste.txt 'Jörg Groß | 02.04.1980\r\nBożena | 03.04.1990\r\nÈve | 04.04.2000\r\n'

# Each code page shows what it has; the rest is the system's own conversion ('ż' becomes 'z',
# and 437 has no 'È').
while read -r codepage bozena eve; do
    cat <<TEXT | konsole "Bericht unter Codepage $codepage" "$codepage" 0 -- liste.txt
$(e2e_berichtskopf liste.txt)
*1. Jörg Groß: Mi, 02. Apr. 1980 (Heute 45 Jahre)
2. $bozena: Di, 03. Apr. 1990 (In 1 Tag 35 Jahre)
3. $eve: Di, 04. Apr. 2000 (In 2 Tagen 25 Jahre)
TEXT
done <<'FAELLE'
850 Bozena Ève
1252 Bozena Ève
65001 Bożena Ève
437 Bozena Eve
FAELLE

e2e_hilfe | konsole "Hilfe" 850 0 -- '/?'
echo 'Die Indatei "fehlt.txt" existiert nicht!' | konsole "fehlende Liste" 850 1 -- fehlt.txt
e2e_niemand NUL | konsole "Nullgerät" 850 0 -- NUL

# A faulty line longer than one write to the console takes (32 KiB), with an 'ä' whose two
# bytes in UTF-8 would fall on both sides of that boundary (bytes 32767 and 32768 of the
# message): the screen shows it whole.
lang=$(printf 'x%.0s' $(seq 32744))äyz
datei lang.txt "$lang\r\n"
echo "Fehlerhafter Eintrag: \"$lang\"" | konsole "lange fehlerhafte Zeile" 65001 1 -- lang.txt

# Every line reaches the console as soon as it is written, each in one write, before the run
# goes on: the console host's own trace lists the writes it received.
datei fehler.txt 'Anna | 02.04.1980\r\nohne Datum\r\n'
E2E_KONSOLE_UMGEBUNG=WINEDEBUG=-all,+console konsole_laufen "jede Zeile sofort" 850 2025-04-02 '' \
    fehler.txt
cat >"$E2E_ORDNER/.erwartet" <<'TEXT'
L"\r\n"
L"geburtstag.exe V1.01 (D10.3)\r\n"
L"    Das geburtstag-Projekt"
L", Copyright 2025-2026\r\n"
L"    E-Mail: geburtstag@example.org, Internet: https://example.org/geburtstag/\r\n"
L"\r\n"
L"Fehlerhafter Eintrag: \"ohne Datum\"\r\n"
TEXT
tr -d '\r' <"$E2E_ORDNER/.terminal" | sed -n 's/.*:trace:console:write_console //p' \
    >"$E2E_ORDNER/.schreibvorgaenge"
if cmp -s "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.schreibvorgaenge"; then
    echo "jede Zeile sofort" >>"$E2E_ORDNER/.bestanden"
else
    echo "jede Zeile sofort" >>"$E2E_ORDNER/.fehlgeschlagen"
    echo "FAILED: jede Zeile sofort"
    diff "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.schreibvorgaenge" | head -n 20
fi

# The starter for Explorer, in a folder whose name holds spaces and parentheses, started as
# Explorer starts it: by a double-click (it shows the list beside it) and with a list dropped
# onto it (whose path is the one argument, in quotes for its spaces). It shows 14 days, waits
# for a key (the last line is the prompt of Wine's cmd) and ends with the program's status.
ordner_windows='C:\Program Files (x86)\geburtstag 1.01'
ordner="${WINEPREFIX:-$HOME/.wine}/drive_c/Program Files (x86)/geburtstag 1.01"
mkdir -p "$ordner"
cp "$GEBURTSTAG" "$ordner/geburtstag.exe"
cp "$GEBURTSTAG_STARTDATEI" "$ordner/"
printf 'Anna | 02.04.1980\r\n' >"$ordner/geburtstage.txt"
datei 'Meine Liste (neu).txt' 'Bert | 15.04.1980\r\n'
starter="$ordner_windows\Geburtstage anzeigen.cmd"
taste='Drücken Sie eine Taste um fortzufahren...'
{
    e2e_berichtskopf "$ordner_windows\geburtstage.txt" 14
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
    echo "$taste"
} | konsole "Starter per Doppelklick" 850 0 --programm "$starter" --
gezogen=$(windows_pfad "$E2E_ORDNER/Meine Liste (neu).txt")
{
    e2e_berichtskopf "$gezogen" 14
    echo '1. Bert: Di, 15. Apr. 1980 (In 13 Tagen 45 Jahre)'
    echo "$taste"
} | konsole "Liste auf den Starter gezogen" 850 0 --programm "$starter" -- "$gezogen"
rm "$ordner/geburtstage.txt"
{
    echo "Die Indatei \"$ordner_windows\geburtstage.txt\" existiert nicht!"
    echo "$taste"
} | konsole "Starter ohne Liste" 850 1 --programm "$starter" --
printf 'Anna | 02.04.1980\r\n' >"$ordner/geburtstage.txt"

# Several lists dropped at once: each in turn, each followed by the prompt.
{
    e2e_berichtskopf "$gezogen" 14
    echo '1. Bert: Di, 15. Apr. 1980 (In 13 Tagen 45 Jahre)'
    echo "$taste"
    # The prompt's line ends with the empty line the banner begins with.
    e2e_kopf | tail -n +2
    e2e_berichtskopf "$ordner_windows\geburtstage.txt" 14
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
    echo "$taste"
} | konsole "zwei Listen auf den Starter gezogen" 850 0 --programm "$starter" -- "$gezogen" \
    "$ordner_windows\geburtstage.txt"

# Explorer quotes a dropped path only when it holds a space, and cmd splits the line at an '&'
# outside quotes: the starter gets the part before it. It says so, and cmd does not go on to
# run the rest as a command of its own (which would put cmd's complaint on the screen).
datei 'Tom&Jerry.txt' 'Bert | 15.04.1980\r\n'
{
    echo "Die Indatei \"$(windows_pfad "$E2E_ORDNER/Tom")\" existiert nicht!"
    echo 'Stand im Namen der Liste ein "&", hat Windows ihn dort abgeschnitten:'
    echo 'bitte die Datei ohne "&" benennen.'
    echo "$taste"
} | konsole "Liste mit & ohne Leerzeichen gezogen" 850 1 --programm "$starter" -- \
    "$(windows_pfad "$E2E_ORDNER/Tom&Jerry.txt")"
rm -rf "$ordner"

# Explorer lets users open the ZIP like a folder and start the starter from there: it copies
# that one file into a temporary folder named after the archive, without the program.
ordner_windows='C:\users\Public\Temp\Temp1_geburtstag-1.01-win64.zip\geburtstag-1.01-win64'
ordner="${WINEPREFIX:-$HOME/.wine}/drive_c/users/Public/Temp/Temp1_geburtstag-1.01-win64.zip/geburtstag-1.01-win64"
mkdir -p "$ordner"
cp "$GEBURTSTAG_STARTDATEI" "$ordner/"
cat <<TEXT | konsole "Starter im geöffneten ZIP" 850 1 --ohne-kopf \
    --programm "$ordner_windows\Geburtstage anzeigen.cmd" --
geburtstag.exe fehlt im Ordner dieses Starters:
  "$ordner_windows\"
Bitte das ZIP-Archiv zuerst entpacken (im Explorer: rechte Maustaste auf das
Archiv, "Alle extrahieren...") und den Starter dann im entpackten Ordner
aufrufen. Direkt im Archiv findet er das Programm nicht.
$taste
TEXT
rm -rf "${WINEPREFIX:-$HOME/.wine}/drive_c/users/Public/Temp/Temp1_geburtstag-1.01-win64.zip"
ende
