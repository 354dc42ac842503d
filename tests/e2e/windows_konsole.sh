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
# Needs GEBURTSTAG_BILDSCHIRM: the helper, started with E2E_STARTER like the program.
source "$(dirname "$0")/lib.sh"
: "${GEBURTSTAG_BILDSCHIRM:?GEBURTSTAG_BILDSCHIRM must name the helper bildschirm.exe}"

windows_pfad() { local pfad=$1; printf 'Z:%s' "${pfad//\//\\}"; }

# Runs the program through the helper on a console with code page $1, date $2 and the
# further arguments; the helper's record goes to .bildschirm, what Wine writes to the terminal
# to .terminal. Extra environment for the run comes from $E2E_KONSOLE_UMGEBUNG.
konsole_starten() {
    local codepage=$1 datum=$2
    shift 2
    local lauf=$E2E_ORDNER/.lauf
    rm -f "$E2E_ORDNER/.bildschirm"
    cat >"$lauf" <<'LAUF'
cd "$1" || exit 1
shift
# shellcheck disable=SC2086
exec env -u LC_ALL -u LC_TIME -u LC_CTYPE LANG=de_DE.UTF-8 ${E2E_KONSOLE_UMGEBUNG:-} faketime "$@"
LAUF
    local befehl
    # shellcheck disable=SC2086
    befehl=$(printf '%q ' bash "$lauf" "$E2E_ORDNER" "$datum 12:00:00" $E2E_STARTER \
        "$GEBURTSTAG_BILDSCHIRM" "$codepage" "$(windows_pfad "$E2E_ORDNER/.bildschirm")" \
        "$(windows_pfad "$GEBURTSTAG")" "$@")
    SHELL=/bin/bash timeout 60 script -qfec "$befehl" /dev/null </dev/null \
        >"$E2E_ORDNER/.terminal" 2>&1
}

# konsole NAME CODEPAGE STATUS [--datum JJJJ-MM-TT] -- ARGUMENTE...
# with the expected screen after the banner on standard input (UTF-8, LF).
konsole() {
    local name=$1 codepage=$2 status=$3 datum=2025-04-02
    shift 3
    if [ "$1" = --datum ]; then datum=$2; shift 2; fi
    [ "$1" = -- ] && shift
    local erwartet=$E2E_ORDNER/.erwartet ist=$E2E_ORDNER/.bildschirm
    {
        printf 'Status: %s\nCodepage: %s\n' "$status" "$codepage"
        # Processed output and input were cleared before the run; the program sets them again
        # and keeps every other bit.
        printf 'Ausgabemodus: 0x2 -> 0x3\nEingabemodus: 0x1f6 -> 0x1f7\n'
        e2e_kopf
        cat
    } >"$erwartet"
    konsole_starten "$codepage" "$datum" "$@"
    if cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
        return 0
    fi
    echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    echo "FAILED: $name"
    if [ -f "$ist" ]; then
        diff "$erwartet" "$ist" | cut -c1-200 | head -n 40
    else
        echo "no record from the helper; the terminal showed:"
        tr -d '\r' <"$E2E_ORDNER/.terminal" | tail -n 5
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
E2E_KONSOLE_UMGEBUNG=WINEDEBUG=-all,+console konsole_starten 850 2025-04-02 fehler.txt
cat >"$E2E_ORDNER/.erwartet" <<'TEXT'
L"\r\n"
L"geburtstag.exe V1.01 (D10.3)\r\n"
L"    Das geburtstag-Projekt"
L", Copyright 2025-2026\r\n"
L"    E-Mail: geburtstag@example.org, Internet: https://www.example.org/geburtstag/\r\n"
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
ende
