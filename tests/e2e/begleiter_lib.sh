# End-to-end harness for the companion programs, sourced after tests/e2e/lib.sh, whose
# scratch folder, `datei` and `ende` it uses: a case runs the real binary in the scratch folder
# and compares its exit status, its standard error and, where asked, its standard output byte
# for byte.
#
# In a case file:
#   begleiter_pfad NAME      the binary of the companion NAME, beside $GEBURTSTAG
#   begleiter_starten PROGRAMM EINGABE ARGUMENTE...
#                            runs it in the scratch folder with the locale pinned, standard
#                            input from the file EINGABE (relative to the scratch folder, or
#                            /dev/null); standard output to .aus there, standard error to
#                            .fehler; returns its exit status. The array begleiter_vor
#                            may hold a command to start it with, e.g. (env "${E2E_UHR[@]}")
#   begleiter_begrenzt PROGRAMM ARGUMENTE...
#                            as begleiter_starten with standard input /dev/null, under a
#                            file-size limit of 0 (ulimit -f). The limit holds for every file
#                            the program writes, so standard error reaches .fehler through a
#                            pipe; and it runs without E2E_STARTER, whose own files (a memory
#                            checker's report) the limit would stop
#   begleiter_pruefen NAME STATUS ISTSTATUS MELDUNG [DATEI]
#                            records the case: ISTSTATUS must be STATUS, standard error
#                            MELDUNG (UTF-8 with LF line ends, written as the platform writes
#                            messages; empty for none) and, when DATEI is given, standard
#                            output the bytes of DATEI
#   begleiter_ergebnis NAME OK [WARUM]
#                            records a case checked otherwise: OK is 0 for passed
#   begleiter_datei NAME DATEI ERWARTET
#                            records whether the file DATEI of the scratch folder holds the
#                            bytes of the file ERWARTET
#   begleiter_laedt NAME LISTE
#                            records whether geburtstag reads the list LISTE of the scratch
#                            folder without a faulty entry (status 0 and a report)
#   begleiter_als_liste      UTF-8 text with LF line ends as a companion writes a new list:
#                            as it is on POSIX, with a byte-order mark and CR LF on Windows
#   begleiter_aufruf NAME    the cases of the command line that all companions share

begleiter_vor=()

begleiter_pfad() {
    local pfad=${GEBURTSTAG%/*}/$1
    [[ $GEBURTSTAG == *.exe ]] && pfad+=.exe
    echo "$pfad"
}

begleiter_starten() {
    local programm=$1 eingabe=$2
    shift 2
    local umgebung=()
    if [ "$E2E_PLATTFORM" = windows ]; then
        umgebung=(env -u LC_ALL -u LC_TIME -u LC_CTYPE LANG=de_DE.UTF-8)
    else
        umgebung=(env -u LANG -u LC_TIME -u LC_CTYPE LC_ALL=C.UTF-8)
    fi
    # shellcheck disable=SC2086
    (cd "$E2E_ORDNER" && "${umgebung[@]}" "${begleiter_vor[@]}" $E2E_STARTER "$programm" "$@" \
        <"$eingabe" >.aus 2>.fehler)
}

begleiter_begrenzt() {
    (cd "$E2E_ORDNER" && : >.aus && LC_ALL=C.UTF-8 bash -c 'ulimit -f 0 && exec "$@"' - "$@" \
        </dev/null 2>&1 >.aus | cat >.fehler
        exit "${PIPESTATUS[0]}")
}

# Messages as the platform writes them: the locale's character set and LF on POSIX, the ANSI
# code page and CR LF on Windows.
begleiter_als_meldung() {
    if [ "$E2E_PLATTFORM" = windows ]; then
        sed 's/$/\r/' | iconv -f UTF-8 -t CP1252
    else
        cat
    fi
}

begleiter_ergebnis() {
    if [ "$2" = 0 ]; then
        echo "$1" >>"$E2E_ORDNER/.bestanden"
    else
        echo "$1" >>"$E2E_ORDNER/.fehlgeschlagen"
        echo "FAILED: $1${3:+ ($3)}"
    fi
}

begleiter_pruefen() {
    local name=$1 status=$2 ist=$3 meldung=$4 datei=${5:-}
    local erwartet=$E2E_ORDNER/.erwartet_fehler
    if [ -n "$meldung" ]; then printf '%s\n' "$meldung"; fi | begleiter_als_meldung >"$erwartet"
    local warum=
    [ "$ist" = "$status" ] || warum="exit status $ist, expected $status"
    if ! cmp -s "$erwartet" "$E2E_ORDNER/.fehler"; then
        warum+="${warum:+; }standard error differs"
        diff <(cat -A "$erwartet") <(cat -A "$E2E_ORDNER/.fehler") | head -n 10
    fi
    if [ -n "$datei" ] && ! cmp -s "$datei" "$E2E_ORDNER/.aus"; then
        warum+="${warum:+; }standard output differs from $(basename "$datei")"
        diff <(cat -A "$datei") <(cat -A "$E2E_ORDNER/.aus") | head -n 20
    fi
    [ -z "$warum" ]
    begleiter_ergebnis "$name" $? "$warum"
}

begleiter_als_liste() {
    if [ "$E2E_PLATTFORM" = windows ]; then
        printf '\xEF\xBB\xBF'
        sed 's/$/\r/'
    else
        cat
    fi
}

begleiter_datei() {
    cmp -s "$3" "$E2E_ORDNER/$2" || diff <(cat -A "$3") <(cat -A "$E2E_ORDNER/$2") | head -n 20
    cmp -s "$3" "$E2E_ORDNER/$2"
    begleiter_ergebnis "$1" $? "$2 differs from $(basename "$3")"
}

begleiter_laedt() {
    local locale=C.UTF-8 rc=0
    [ "$E2E_PLATTFORM" = windows ] && locale=de_DE.UTF-8
    e2e_starten "$E2E_ORDNER/.bericht" "$E2E_ORDNER/.bericht.fehler" 2025-04-02 12:00:00 '' '' \
        "$locale" "$2" 99 || rc=$?
    [ "$rc" = 0 ] && ! grep -q 'Fehlerhafter Eintrag' "$E2E_ORDNER/.bericht"
    begleiter_ergebnis "$1" $? "geburtstag: status $rc, $(tail -n 1 "$E2E_ORDNER/.bericht")"
}

# begleiter_aufruf NAME: the command line every companion shares, end to end: on Windows "/?"
# and "/H" in any case show the help, and a switch written with '/' that it does not know is a
# wrong command line (status 2), never a file name; on POSIX such an argument stays a path.
# And every line it prints on its own (help, version, messages naming no file of the user)
# fits an 80-column console.
begleiter_aufruf() {
    local name=$1 programm hinweis rc breite schalter meldung argumente
    programm=$(begleiter_pfad "$name")
    hinweis="\"$name --help\" zeigt die Hilfe."
    datei leer.txt ''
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
            begleiter_pruefen "$name $argumente" 2 $rc \
                "$(printf '%s: %s\n%s' "$name" "$meldung" "$hinweis")" /dev/null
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
        meldung=$(head -n 1 "$E2E_ORDNER/.fehler")
        [ $rc = 1 ] && [ "$meldung" = "$name: Die Datei \"/x\" existiert nicht." ]
        begleiter_ergebnis "$name: /x ist ein Pfad" $? "status $rc, $meldung"
    fi

    # The help, the version and the messages that name no file of the user.
    for argumente in --help --version '' --xyz "-o"; do
        # shellcheck disable=SC2086
        begleiter_starten "$programm" /dev/null $argumente
        breite=$(cat "$E2E_ORDNER/.aus" "$E2E_ORDNER/.fehler" | begleiter_als_utf8 |
            LC_ALL=C.UTF-8 wc -L)
        [ "$breite" -le 79 ]
        begleiter_ergebnis "$name ${argumente:-ohne Argumente}: höchstens 79 Spalten" $? \
            "a line of $breite characters"
    done
}

# Text a companion wrote, as UTF-8 without CR, for counting characters.
begleiter_als_utf8() {
    if [ "$E2E_PLATTFORM" = windows ]; then iconv -f CP1252 -t UTF-8; else cat; fi | tr -d '\r'
}
