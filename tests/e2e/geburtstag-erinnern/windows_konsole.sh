# Started from a console, geburtstag-erinnern.exe, a program without a console of its own, joins
# the console it was started from and writes --text and --json there. Under Wine a real
# console exists inside a pseudo-terminal (script); the helper bildschirm.exe starts the
# program on it and reads the screen back, as for geburtstag.exe. (Wine hands a program of the
# GUI subsystem its parent's console handles already, so here the output arrives with or
# without the program's own AttachConsole; what is checked is that it arrives.)
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"
source "$(dirname "$0")/../konsole_lib.sh"

erinnern=$(begleiter_pfad geburtstag-erinnern)

# konsole NAME DATUM ARGUMENTE...: the program on a console of code page 65001 on DATUM; the
# screen's lines, without the helper's own lines, are compared with standard input.
konsole() {
    local name=$1 datum=$2
    shift 2
    cat >"$E2E_ORDNER/.erwartet"
    konsole_starten 65001 "$datum 08:00:00" "$(windows_pfad "$erinnern")" "$@"
    # The helper's record: the status, the code page and the modes, then the screen.
    sed -e '/^Codepage: /d' -e '/^Ausgabemodus: /d' -e '/^Eingabemodus: /d' \
        "$E2E_ORDNER/.bildschirm" 2>/dev/null | tr -d '\r' | sed '/^$/d' >"$E2E_ORDNER/.ist"
    cmp -s "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.ist" ||
        diff "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.ist" | head -n 10
    cmp -s "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.ist"
    begleiter_ergebnis "$name" $?
}

datei anna.txt 'Anna Bäcker | 17.12.1979\r\n'
datei falsch.txt 'Anna 17.12.1979\r\n'

konsole "--text in die Konsole" 2026-12-17 --text "$(windows_pfad "$E2E_ORDNER/anna.txt")" <<'TEXT'
Status: 0
Heute hat Anna Bäcker Geburtstag (47)
  Anna Bäcker: heute, 47 Jahre
TEXT
# In JSON a '\' is written "\\".
json_pfad=$(windows_pfad "$E2E_ORDNER/anna.txt" | sed 's/\\/\\\\/g')
konsole "--json in die Konsole" 2026-12-17 --json -t 1 "$(windows_pfad "$E2E_ORDNER/anna.txt")" <<TEXT
Status: 0
[
  {"name": "Anna Bäcker", "geburtsdatum": "1979-12-17", "geburtstag": "2026-12-17", "tage": 0, "alter": 47, "liste": "$json_pfad"}
]
TEXT
konsole "Meldung in die Konsole" 2026-12-17 --text "$(windows_pfad "$E2E_ORDNER/falsch.txt")" <<TEXT
Status: 1
geburtstag-erinnern: $(windows_pfad "$E2E_ORDNER/falsch.txt"): Fehlerhafter Eintrag: "Anna 17.12.1979"
TEXT

ende
