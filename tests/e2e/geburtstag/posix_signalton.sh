# The alert: a BEL on standard error when that is a terminal, exactly once on every error
# path and never otherwise; nothing else ever reaches standard error.
source "$(dirname "$0")/../lib.sh"

datei gut.txt 'Anna | 02.04.1980\n'
datei kaputt.txt 'Anna 02.04.1980\n'
datei bom.txt '\xEF\xBB\xBF\xFF\n'
mkdir -p "$E2E_ORDNER/ordner"

# Runs the program with standard error on a terminal (script(1) provides one) and standard
# output in a file (/dev/null, or what follows --ausgabe); compares what reached the terminal.
alarm() {
    local name=$1 erwartet=$2 status=$3 ausgabe=/dev/null
    shift 3
    if [ "${1:-}" = --ausgabe ]; then ausgabe=$2; shift 2; fi
    e2e_uhr '2025-04-02 12:00:00'
    local befehl
    befehl=$(printf '%q ' env "${E2E_UHR[@]}" "$GEBURTSTAG" "$@")
    local terminal rc=0
    (cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 script -qec "$befehl >$ausgabe" /dev/null \
        </dev/null >.terminal) || rc=$?
    terminal=$(od -An -c "$E2E_ORDNER/.terminal" | tr -d ' \n')
    if [ "$terminal" = "$erwartet" ] && [ "$rc" = "$status" ]; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
    else
        echo "FAILED: $name: terminal saw '$terminal', exit status $rc"
        echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    fi
}

alarm "keine Argumente" '\a' 2
alarm "unbekannter Schalter" '\a' 2 /x
alarm "drei Argumente" '\a' 2 a b c
alarm "fehlende Datei" '\a' 1 fehlt.txt
alarm "Verzeichnis" '\a' 1 ordner
alarm "Ladefehler" '\a' 1 bom.txt
alarm "fehlerhafter Eintrag" '\a' 1 kaputt.txt
alarm "Hilfe" '' 0 /?
alarm "Bericht" '' 0 gut.txt
# Output to a file is written out at the end: a failure there gets the alert as well.
alarm "Bericht nach /dev/full" '\a' 1 --ausgabe /dev/full gut.txt
alarm "Hilfe nach /dev/full" '\a' 1 --ausgabe /dev/full /?
# (The faulty entry and the failed output are two errors, each with its alert.)
alarm "Fehlermeldung nach /dev/full" '\a\a' 1 --ausgabe /dev/full kaputt.txt

# Standard error that is no terminal stays empty, also on error paths.
for argumente in "" "/x" "kaputt.txt" "gut.txt"; do
    # shellcheck disable=SC2086
    fehler=$(cd "$E2E_ORDNER" && "$GEBURTSTAG" $argumente 2>&1 >/dev/null </dev/null | wc -c)
    if [ "$fehler" = 0 ]; then
        echo ok >>"$E2E_ORDNER/.bestanden"
    else
        echo "FAILED: standard error not empty for '$argumente'"
        echo x >>"$E2E_ORDNER/.fehlgeschlagen"
    fi
done
ende
