# End-to-end harness for the companion programs, sourced after ../lib.sh by their case files
# (kept in a folder of its own, so that it is not taken for a case file).
#
# The companions live beside the binary in GEBURTSTAG. A case runs one of them in the scratch
# folder and compares its exit status, its standard output byte for byte and its standard
# error (the messages) with what is expected.
#
# In a case file:
#   begleiter_programm NAME   the path of the companion NAME (geburtstag-import, ...)
#   begleiter_fall NAME STATUS [--aus DATEI] [--ein DATEI] -- PROGRAMM ARGUMENTE...
#                             with the expected messages on standard input (UTF-8, LF);
#                             --aus: a file with the exact expected standard output (default:
#                             none); --ein: the program's standard input (default: /dev/null)
#   begleiter_datei NAME DATEI ERWARTET
#                             compares a file of the scratch folder with the file ERWARTET
#   begleiter_laedt NAME LISTE
#                             geburtstag reads LISTE of the scratch folder without a faulty
#                             entry (status 0, a report)
#   begleiter_als_liste       UTF-8 text with LF as the companions write a new list here
#   begleiter_als_meldung     UTF-8 text with LF as the companions' messages arrive here

begleiter_programm() {
    local ordner
    ordner=$(cd "$(dirname "$GEBURTSTAG")" && pwd)
    if [ "$E2E_PLATTFORM" = windows ]; then
        echo "$ordner/$1.exe"
    else
        echo "$ordner/$1"
    fi
}

begleiter_als_liste() {
    if [ "$E2E_PLATTFORM" = windows ]; then
        printf '\xEF\xBB\xBF'
        sed 's/$/\r/'
    else
        cat
    fi
}

begleiter_als_meldung() {
    if [ "$E2E_PLATTFORM" = windows ]; then
        sed 's/$/\r/' | iconv -f UTF-8 -t CP1252
    else
        cat
    fi
}

# The result of one case, kept where lib.sh's `ende` counts it.
begleiter_ergebnis() {
    local name=$1 gut=$2
    if [ "$gut" = 1 ]; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
    else
        echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
        echo "FAILED: $name"
    fi
}

begleiter_fall() {
    local name=$1 status=$2
    shift 2
    local aus=/dev/null ein=/dev/null
    while [ $# -gt 0 ]; do
        case $1 in
            --aus) aus=$2; shift 2 ;;
            --ein) ein=$2; shift 2 ;;
            --) shift; break ;;
            *) echo "begleiter_fall $name: unbekannte Option $1" >&2; return 2 ;;
        esac
    done
    local programm=$1
    shift
    local erwartet=$E2E_ORDNER/.meldungen-erwartet ist=$E2E_ORDNER/.meldungen
    begleiter_als_meldung >"$erwartet"
    local umgebung=()
    if [ "$E2E_PLATTFORM" = windows ]; then
        umgebung=(env -u LC_ALL -u LC_CTYPE LANG=de_DE.UTF-8)
    else
        umgebung=(env -u LANG -u LC_CTYPE LC_ALL=C.UTF-8)
    fi
    local rc=0
    # shellcheck disable=SC2086
    (cd "$E2E_ORDNER" && "${umgebung[@]}" $E2E_STARTER "$programm" "$@" \
        <"$ein" >"$E2E_ORDNER/.ausgabe" 2>"$ist") || rc=$?
    local gut=1
    [ "$rc" = "$status" ] || { gut=0; echo "$name: exit status $rc, expected $status"; }
    if ! cmp -s "$aus" "$E2E_ORDNER/.ausgabe"; then
        gut=0
        echo "$name: standard output differs"
        diff <(cat -A "$aus") <(cat -A "$E2E_ORDNER/.ausgabe") | head -n 20
    fi
    if ! cmp -s "$erwartet" "$ist"; then
        gut=0
        echo "$name: messages differ"
        diff <(cat -A "$erwartet") <(cat -A "$ist") | head -n 20
    fi
    begleiter_ergebnis "$name" $gut
}

begleiter_datei() {
    local name=$1 datei=$E2E_ORDNER/$2 erwartet=$3
    if cmp -s "$erwartet" "$datei"; then
        begleiter_ergebnis "$name" 1
    else
        begleiter_ergebnis "$name" 0
        diff <(cat -A "$erwartet") <(cat -A "$datei") | head -n 20
    fi
}

begleiter_laedt() {
    local name=$1 liste=$2 locale=C.UTF-8 rc=0
    [ "$E2E_PLATTFORM" = windows ] && locale=de_DE.UTF-8
    e2e_starten "$E2E_ORDNER/.bericht" 2025-04-02 "$locale" "$liste" 99 || rc=$?
    if [ "$rc" = 0 ] && ! grep -q 'Fehlerhafter Eintrag' "$E2E_ORDNER/.bericht"; then
        begleiter_ergebnis "$name" 1
    else
        begleiter_ergebnis "$name" 0
        tail -n 3 "$E2E_ORDNER/.bericht"
    fi
}
