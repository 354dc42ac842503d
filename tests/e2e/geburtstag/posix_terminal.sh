# Standard output on a terminal: every line is on the screen as soon as it is written, not
# held back until the end as output to a file is. Otherwise the alert, which goes straight to
# the terminal on standard error, would sound before the banner it belongs after.
source "$(dirname "$0")/../lib.sh"

datei gut.txt 'Anna | 02.04.1980\n'
datei kaputt.txt 'Anna 02.04.1980\n'

# The command line that runs the program with the clock pinned, for script(1); its arguments $@.
befehl() {
    e2e_uhr '2025-04-02 12:00:00'
    # Without output processing the terminal shows the program's CR LF as it is.
    printf 'stty -opost; '
    printf '%q ' env "${E2E_UHR[@]}" "$GEBURTSTAG" "$@"
}

pruefen() {
    local name=$1 erwartet=$2 ist=$3
    if cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
    else
        echo "FAILED: $name"
        diff <(cat -A "$erwartet") <(cat -A "$ist") | head -n 20
        echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    fi
}

# Standard output and standard error on one terminal (script(1) provides it): what the
# terminal saw, in the order it was written, is the banner, the alert, then the rest.
terminal() {
    local name=$1
    shift
    e2e_als_ausgabe >"$E2E_ORDNER/.erwartet"
    (cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 script -qec "$(befehl "$@")" /dev/null \
        </dev/null >.terminal) || true
    pruefen "$name" "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.terminal"
}

{ e2e_kopf; printf '\a'; e2e_hilfe; echo 'Es wurde keine Indatei angegeben!'; } |
    terminal "keine Argumente: Alarm nach dem Kopf"
{ e2e_kopf; printf '\a'; echo 'Die Indatei "fehlt.txt" existiert nicht!'; } |
    terminal "fehlende Datei: Alarm nach dem Kopf" fehlt.txt
{ e2e_kopf; printf '\a'; echo 'Fehlerhafter Eintrag: "Anna 02.04.1980"'; } |
    terminal "fehlerhafter Eintrag: Alarm nach dem Kopf" kaputt.txt
{ e2e_kopf; e2e_berichtskopf gut.txt; echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'; } |
    terminal "Bericht" gut.txt

# The list is a FIFO: the program waits in reading it until something writes it. By then the
# banner must be on the terminal; then the list is written and the report follows.
mkfifo "$E2E_ORDNER/warten.txt"
e2e_kopf | e2e_als_ausgabe >"$E2E_ORDNER/.kopf"
(cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 script -qec "$(befehl warten.txt)" /dev/null \
    </dev/null >.wartend) &
lauf=$!
for _ in $(seq 100); do
    cmp -s "$E2E_ORDNER/.kopf" "$E2E_ORDNER/.wartend" && break
    sleep 0.1
done
pruefen "Kopf auf dem Terminal, während die Liste noch aussteht" "$E2E_ORDNER/.kopf" \
    "$E2E_ORDNER/.wartend"
timeout 10 sh -c 'printf "Anna | 02.04.1980\n" >"$1"' - "$E2E_ORDNER/warten.txt" || true
wait "$lauf" || true
{ e2e_kopf; e2e_berichtskopf warten.txt; echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'; } |
    e2e_als_ausgabe >"$E2E_ORDNER/.erwartet"
pruefen "Bericht nach dem Warten" "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.wartend"
ende
