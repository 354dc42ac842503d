# The command line both companions share, end to end: on Windows "/?" and "/H" in any case
# show the help, and a switch written with '/' that they do not know is a wrong command line
# (status 2), never a file name; on POSIX such an argument stays a path. And every line they
# print on their own fits an 80-column console.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../begleiter/e2e_lib.sh"

datei leer.txt ''

# What a companion wrote, as UTF-8 without CR, for counting characters.
als_utf8() {
    if [ "$E2E_PLATTFORM" = windows ]; then iconv -f CP1252 -t UTF-8; else cat; fi | tr -d '\r'
}

for name in geburtstag-import geburtstag-ics; do
    programm=$(begleiter_pfad "$name")
    hinweis="\"$name --help\" zeigt die Hilfe."
    begleiter_starten "$programm" /dev/null --help
    cp "$E2E_ORDNER/.aus" "$E2E_ORDNER/.hilfe"
    [ -s "$E2E_ORDNER/.hilfe" ]
    begleiter_ergebnis "$name: --help" $?

    if [ "$E2E_PLATTFORM" = windows ]; then
        for schalter in '/?' /H /h; do
            rc=0
            begleiter_starten "$programm" /dev/null "$schalter" || rc=$?
            begleiter_pruefen "$name $schalter" 0 $rc '' "$E2E_ORDNER/.hilfe"
        done
        rc=0
        begleiter_starten "$programm" /dev/null leer.txt '/?' || rc=$?
        begleiter_pruefen "$name: /? nach der Liste" 0 $rc '' "$E2E_ORDNER/.hilfe"
        while IFS='|' read -r meldung argumente; do
            rc=0
            # shellcheck disable=SC2086
            begleiter_starten "$programm" /dev/null $argumente || rc=$?
            begleiter_pruefen "$name $argumente" 2 $rc "$(printf '%s: %s\n%s' "$name" "$meldung" "$hinweis")" \
                /dev/null
        done <<'FAELLE'
unbekannter Schalter "/x"|/x leer.txt
unbekannter Schalter "/x"|leer.txt /x
unbekannter Schalter "/Hilfe"|/Hilfe
unbekannter Schalter "/o"; Optionen beginnen mit "-": "-o"|/o neu.txt leer.txt
FAELLE
        [ ! -e "$E2E_ORDNER/neu.txt" ]
        begleiter_ergebnis "$name: /o legt nichts an" $?
    else
        rc=0
        begleiter_starten "$programm" /dev/null /x || rc=$?
        [ $rc = 1 ] && [ "$(head -n 1 "$E2E_ORDNER/.fehler")" = "$name: Die Datei \"/x\" existiert nicht." ]
        begleiter_ergebnis "$name: /x ist ein Pfad" $? "status $rc, $(head -n 1 "$E2E_ORDNER/.fehler")"
    fi

    # The help, the version and the messages that name no file of the user.
    for argumente in --help --version '' --xyz "-o"; do
        # shellcheck disable=SC2086
        begleiter_starten "$programm" /dev/null $argumente
        breite=$(cat "$E2E_ORDNER/.aus" "$E2E_ORDNER/.fehler" | als_utf8 | LC_ALL=C.UTF-8 wc -L)
        [ "$breite" -le 79 ]
        begleiter_ergebnis "$name ${argumente:-ohne Argumente}: höchstens 79 Spalten" $? \
            "a line of $breite characters"
    done
done
ende
