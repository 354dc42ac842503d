# End-to-end test harness for the real binary, sourced by the case files in this folder.
#
# A case runs the program in a scratch folder with pinned date and locale and compares its
# standard output byte for byte (CR LF line ends) and its exit status with what is expected.
#
# Case files named posix_*.sh hold what only the POSIX build does.
#
# Settings from the environment:
#   GEBURTSTAG         the binary (required)
#   E2E_STARTER        a command to start it with, e.g. "wine" (default: none)
#   E2E_PLATTFORM      posix (default) or windows: the program name in the banner, the output
#                      code page (UTF-8 or CP1252) and how the locale is set
#
# In a case file:
#   datei NAME FORMAT     writes printf FORMAT (escapes like \r \n \xE4 \0) to NAME
#   fall NAME STATUS [--datum JJJJ-MM-TT] [--locale L] [--ohne-kopf] -- ARGUMENTE...
#                         with the expected output after the banner on standard input,
#                         written with LF line ends in UTF-8
#   ende                  prints "N passed, M failed" and fails when anything failed

set -u

: "${GEBURTSTAG:?GEBURTSTAG must name the binary}"
E2E_PLATTFORM=${E2E_PLATTFORM:-posix}
E2E_STARTER=${E2E_STARTER:-}
E2E_ORDNER=$(mktemp -d)
trap 'rm -rf "$E2E_ORDNER"' EXIT

if [ "$E2E_PLATTFORM" = windows ]; then
    E2E_PROGRAMM=geburtstag.exe
else
    E2E_PROGRAMM=geburtstag
fi

# The banner that begins every run.
e2e_kopf() {
    printf '\n%s V1.01 (D10.3)\n' "$E2E_PROGRAMM"
    printf '    Das geburtstag-Projekt, Copyright 2025-2026\n'
    printf '    E-Mail: geburtstag@example.org, Internet: https://www.example.org/geburtstag/\n\n'
}

# The help text, as it follows the banner.
e2e_hilfe() {
    cat <<TEXT
Dieses Programm zeigt an, wer in den nächsten Tagen Geburtstag hat.

Syntax: $E2E_PROGRAMM <Indatei> [Tage] [/?|/H]

Indatei     =  In dieser Datei stehen alle Namen mit Geburtstagsdatum.
               Format: "Name | TT.MM.JJJJ" + Zeilenschaltung
Tage        =  Anzahl Vorschautage (Standard: 6).
/? oder /H  =  Zeigt diese Hilfe.

Beispiel1: $E2E_PROGRAMM Daten.txt
Beispiel2: $E2E_PROGRAMM Daten.txt 9

TEXT
}

# The report's header for the file $1 with $2 preview days (default 6) on the day $3 (default
# the usual day of the cases, Wednesday 2 April 2025).
e2e_berichtskopf() {
    printf 'Indatei: "%s"\nVorschautage: %s\n\nGeburtstage (*=Heute: %s):\n' \
        "$1" "${2:-6}" "${3:-Mi, 02. Apr. 2025}"
}

# A whole report in which nobody has a birthday; the same arguments.
e2e_niemand() {
    e2e_berichtskopf "$@"
    echo 'Leider hat niemand in den nächsten Tagen Geburtstag!'
}

datei() {
    printf "$2" >"$E2E_ORDNER/$1"
}

# UTF-8 text with LF line ends as the program writes it on this platform.
e2e_als_ausgabe() {
    if [ "$E2E_PLATTFORM" = windows ]; then
        sed 's/$/\r/' | iconv -f UTF-8 -t CP1252
    else
        sed 's/$/\r/'
    fi
}

# Runs the binary in the scratch folder with date and locale pinned; output to $1.
e2e_starten() {
    local ausgabe=$1 datum=$2 locale=$3
    shift 3
    local umgebung=()
    if [ "$E2E_PLATTFORM" = windows ]; then
        umgebung=(env -u LC_ALL -u LC_TIME -u LC_CTYPE "LANG=$locale")
    else
        umgebung=(env -u LANG -u LC_TIME -u LC_CTYPE "LC_ALL=$locale")
    fi
    local zeit=()
    [ -n "$datum" ] && zeit=(faketime "$datum 12:00:00")
    # shellcheck disable=SC2086
    (cd "$E2E_ORDNER" && "${umgebung[@]}" "${zeit[@]}" $E2E_STARTER "$GEBURTSTAG" "$@" \
        >"$ausgabe" 2>/dev/null </dev/null)
}

fall() {
    local name=$1 status=$2
    shift 2
    local datum=2025-04-02 locale kopf=1
    if [ "$E2E_PLATTFORM" = windows ]; then locale=de_DE.UTF-8; else locale=C.UTF-8; fi
    while [ $# -gt 0 ]; do
        case $1 in
            --datum) datum=$2; shift 2 ;;
            --locale) locale=$2; shift 2 ;;
            --ohne-kopf) kopf=0; shift ;;
            --) shift; break ;;
            *) echo "fall $name: unbekannte Option $1" >&2; return 2 ;;
        esac
    done
    local erwartet=$E2E_ORDNER/.erwartet ist=$E2E_ORDNER/.ist
    {
        [ $kopf = 1 ] && e2e_kopf
        cat
    } | e2e_als_ausgabe >"$erwartet"
    local rc=0
    e2e_starten "$ist" "$datum" "$locale" "$@" || rc=$?
    if [ "$rc" = "$status" ] && cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
        return 0
    fi
    echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    echo "FAILED: $name (exit status $rc, expected $status)"
    diff <(cat -A "$erwartet") <(cat -A "$ist") | head -n 40
    return 0
}

# Cases often run at the end of a pipeline, in a subshell: results are kept in files.
e2e_anzahl() { if [ -f "$E2E_ORDNER/$1" ]; then wc -l <"$E2E_ORDNER/$1"; else echo 0; fi; }

ende() {
    local bestanden fehlgeschlagen
    bestanden=$(e2e_anzahl .bestanden)
    fehlgeschlagen=$(e2e_anzahl .fehlgeschlagen)
    echo "$bestanden passed, $fehlgeschlagen failed"
    [ "$fehlgeschlagen" = 0 ] && [ "$bestanden" -gt 0 ]
}
