# geburtstag-erinnern.exe under Wine without a display: there is no notification area and no
# message box can open, so every reminder takes the last way, the text on standard output;
# the exit statuses, --text, --json and catching up are those of every system.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

erinnern=$(begleiter_pfad geburtstag-erinnern)
: >"$E2E_ORDNER/leer"

# A program of the GUI subsystem: started from the Startup folder, no console window opens.
if command -v x86_64-w64-mingw32-objdump >/dev/null; then
    x86_64-w64-mingw32-objdump -p "$erinnern" | grep -q 'Subsystem.*Windows GUI'
    begleiter_ergebnis "ein Programm ohne eigenes Konsolenfenster" $?
fi

# Wine gives the program its own %LOCALAPPDATA% inside the prefix, whatever the environment
# says.
zustand=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/geburtstag
rm -rf "$zustand"

erinnern() {
    local tag=$1
    shift
    e2e_uhr "$tag 08:00:00"
    begleiter_vor=(env "${E2E_UHR[@]}")
    rc=0
    begleiter_starten "$erinnern" /dev/null "$@" || rc=$?
    begleiter_vor=()
}

# The text as the program writes it here: the ANSI code page, CR LF.
text() { printf '%s\n' "$@" | begleiter_als_meldung >"$E2E_ORDNER/.text"; }

datei anna.txt 'Anna Bäcker | 17.12.1979\r\n'
datei familie.txt 'Carl | 20.12.1990\r\nBerta | 18.12.2025\r\n\r\nAnna Bäcker | 17.12.1979\r\nEmil | 23.12.1980\r\n'
datei falsch.txt 'Mia | 01.06.1990\r\nBerta 1.1.1990\r\n'
datei jahresende.txt 'Neujahr | 01.01.2000\r\nSilvester | 31.12.1999\r\n'
datei schalttag.txt 'Leo | 29.02.2000\r\n'

text 'Heute hat Anna Bäcker Geburtstag (47)' '  Anna Bäcker: heute, 47 Jahre'
erinnern 2026-12-17 anna.txt
begleiter_pruefen "eine Person heute: als Text" 0 "$rc" '' "$E2E_ORDNER/.text"
erinnern 2026-12-17 --text anna.txt
begleiter_pruefen "--text" 0 "$rc" '' "$E2E_ORDNER/.text"

# A Windows path, as the Startup folder's shortcut passes it.
erinnern 2026-12-17 -t 3 "$(winepath -w "$E2E_ORDNER/familie.txt" 2>/dev/null)"
# The window of 3 days ends on the 19th: Carl is not in it.
text 'Geburtstage: 2 in den nächsten 3 Tagen' '  Anna Bäcker: heute, 47 Jahre' \
    '  Berta: morgen (18.12.), 1 Jahr'
begleiter_pruefen "Windows-Pfad und -t" 0 "$rc" '' "$E2E_ORDNER/.text"

text 'Geburtstage: 2 in den nächsten 6 Tagen' '  Silvester: in 4 Tagen (31.12.), 27 Jahre' \
    '  Neujahr: in 5 Tagen (01.01.), 27 Jahre'
erinnern 2026-12-27 jahresende.txt
begleiter_pruefen "Jahresende" 0 "$rc" '' "$E2E_ORDNER/.text"

text 'Heute hat Leo Geburtstag (27)' '  Leo: heute, 27 Jahre'
erinnern 2027-02-28 -t 1 schalttag.txt
begleiter_pruefen "29. Februar im Gemeinjahr" 0 "$rc" '' "$E2E_ORDNER/.text"

erinnern 2026-06-01 anna.txt familie.txt
begleiter_pruefen "niemand fällig: still" 0 "$rc" '' "$E2E_ORDNER/leer"

erinnern 2026-06-01 falsch.txt
begleiter_pruefen "fehlerhafte Liste" 1 "$rc" \
    'geburtstag-erinnern: falsch.txt: Fehlerhafter Eintrag: "Berta 1.1.1990"' "$E2E_ORDNER/leer"
erinnern 2026-06-01 fehlt.txt
begleiter_pruefen "fehlende Liste" 1 "$rc" \
    'geburtstag-erinnern: Die Datei "fehlt.txt" existiert nicht.' "$E2E_ORDNER/leer"
erinnern 2026-06-01 -t 0 anna.txt
begleiter_pruefen "falscher Aufruf" 2 "$rc" "$(printf '%s\n%s' \
    'geburtstag-erinnern: ungültige Anzahl Tage für --tage: "0" (1 bis 99)' \
    '"geburtstag-erinnern --help" zeigt die Hilfe.')" "$E2E_ORDNER/leer"

# JSON is UTF-8 on every system.
erinnern 2026-12-17 --json anna.txt
printf '%s\n' '[' '  {"name": "Anna Bäcker", "geburtsdatum": "1979-12-17", "geburtstag": "2026-12-17", "tage": 0, "alter": 47, "liste": "anna.txt"}' ']' >"$E2E_ORDNER/.json"
begleiter_pruefen "--json" 0 "$rc" '' "$E2E_ORDNER/.json"

# Catching up, with the state under %LOCALAPPDATA%.
datei nachholen.txt 'Fünfzehn | 15.12.1980\r\nSechzehn | 16.12.1980\r\nHeute | 17.12.1980\r\n'
mkdir -p "$zustand"
printf '2026-12-14\r\n' >"$zustand/erinnern"
text 'Geburtstage: 1 heute, 2 nachgeholt' '  Fünfzehn: vor 2 Tagen (15.12.), 46 Jahre' \
    '  Sechzehn: gestern (16.12.), 46 Jahre' '  Heute: heute, 46 Jahre'
erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
begleiter_pruefen "nachholen" 0 "$rc" '' "$E2E_ORDNER/.text"
[ "$(cat "$zustand/erinnern")" = 2026-12-17 ]
begleiter_ergebnis "nachholen: der Zustand" $?
erinnern 2026-12-17 --nachholen -t 1 nachholen.txt
begleiter_pruefen "ein zweiter Lauf am selben Tag" 0 "$rc" '' "$E2E_ORDNER/leer"
rm -rf "$zustand"

ende
