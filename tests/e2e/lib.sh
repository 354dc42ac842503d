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
#   E2E_LIBFAKETIME    libfaketime.so.1 (default: the one of Debian's package libfaketime)
#   E2E_FRIST_FAKTOR   what the deadlines of --frist are multiplied by (default: 1, and 5 with
#                      an E2E_STARTER such as a memory checker, which runs the program slower)
#
# In a case file:
#   datei NAME FORMAT     writes printf FORMAT (escapes like \r \n \xE4 \0) to NAME
#   fall NAME STATUS [--datum JJJJ-MM-TT] [--uhr hh:mm:ss] [--zone TZ] [--locale L]
#        [--frist SEKUNDEN] [--ohne-kopf] -- ARGUMENTE...
#                         with the expected output after the banner on standard input,
#                         written with LF line ends in UTF-8; --zone runs the program in the
#                         time zone TZ, with the date and time given in UTC; --frist ends the
#                         run after so many seconds and fails the case
#   gepinnt ZEIT BEFEHL...  runs the program BEFEHL with the clock at the local time ZEIT
#                         ("JJJJ-MM-TT hh:mm:ss"); e2e_uhr ZEIT puts that environment into
#                         the array E2E_UHR
#   ende                  prints "N passed, M failed" and fails when anything failed
#
# A failing case shows what the program wrote to standard error, so that a fault of the
# harness or of the machine never looks like one of the program.

set -u

: "${GEBURTSTAG:?GEBURTSTAG must name the binary}"
E2E_PLATTFORM=${E2E_PLATTFORM:-posix}
E2E_STARTER=${E2E_STARTER:-}
if [ -n "$E2E_STARTER" ]; then E2E_FRIST_FAKTOR=${E2E_FRIST_FAKTOR:-5}; else E2E_FRIST_FAKTOR=${E2E_FRIST_FAKTOR:-1}; fi
E2E_ORDNER=$(mktemp -d)
trap 'rm -rf "$E2E_ORDNER"' EXIT

if [ "$E2E_PLATTFORM" = windows ]; then
    E2E_PROGRAMM=geburtstag.exe
else
    E2E_PROGRAMM=geburtstag
fi

# The clock is pinned by preloading libfaketime into the program alone, with FAKETIME set.
# The library keeps a semaphore and a shared-memory file in /dev/shm named by the process id of
# the first process that loads it, and hands their names on to its children in FAKETIME_SHARED;
# files of a process that was killed stay behind. Process ids come round again within minutes,
# and then: the faketime wrapper ends with status 1 before it runs anything ("sem_open: File
# exists"), and a child that cannot open the names it inherited (gone, or another user's, as
# for a run dropped to an unprivileged user) and finds its own id taken ends with status 1 as
# well. A process that inherits no names and finds its id taken only goes without the files, so
# nothing but the program (or E2E_STARTER, which becomes it) may load the library before it: a
# starter that runs tools of its own first (the fault starter) gets the time in E2E_UHR_ZEIT,
# with E2E_UHR_IM_STARTER=1, and applies it to the program alone.
if [ -z "${E2E_LIBFAKETIME:-}" ]; then
    for E2E_LIBFAKETIME in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        [ -f "$E2E_LIBFAKETIME" ] && break
    done
fi
[ -f "$E2E_LIBFAKETIME" ] || { echo "FAILED: libfaketime not found (Debian package libfaketime)"; exit 1; }

# The environment that pins the clock to the local time $1, into E2E_UHR.
e2e_uhr() {
    E2E_UHR=("LD_PRELOAD=$E2E_LIBFAKETIME${LD_PRELOAD:+:$LD_PRELOAD}" "FAKETIME=@$1")
}

gepinnt() {
    e2e_uhr "$1"
    shift
    env "${E2E_UHR[@]}" "$@"
}

# The banner that begins every run.
e2e_kopf() {
    printf '\n%s V1.01 (D10.3)\n' "$E2E_PROGRAMM"
    printf '    Das geburtstag-Projekt, Copyright 2025-2026\n'
    printf '    E-Mail: geburtstag@example.org, Internet: https://example.org/geburtstag/\n\n'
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

# Runs the binary in the scratch folder with date and locale pinned; standard output to $1,
# standard error to $2.
e2e_starten() {
    local ausgabe=$1 fehler=$2 datum=$3 uhr=$4 zone=$5 frist=$6 locale=$7
    shift 7
    local umgebung=()
    if [ "$E2E_PLATTFORM" = windows ]; then
        umgebung=(env -u LC_ALL -u LC_TIME -u LC_CTYPE "LANG=$locale")
    else
        umgebung=(env -u LANG -u LC_TIME -u LC_CTYPE "LC_ALL=$locale")
    fi
    local zeit=''
    if [ -n "$zone" ]; then
        # libfaketime reads FAKETIME as local time: the UTC instant in the zone's own words.
        umgebung+=("TZ=$zone")
        zeit=$(TZ=$zone date -d "$datum $uhr UTC" '+%F %T')
    elif [ -n "$datum" ]; then
        zeit="$datum $uhr"
    fi
    if [ -n "${E2E_UHR_IM_STARTER:-}" ]; then
        umgebung+=("E2E_UHR_ZEIT=$zeit" "E2E_LIBFAKETIME=$E2E_LIBFAKETIME")
    elif [ -n "$zeit" ]; then
        e2e_uhr "$zeit"
        umgebung+=("${E2E_UHR[@]}")
    fi
    local wache=()
    [ -n "$frist" ] && wache=(timeout -k 5 "$((frist * E2E_FRIST_FAKTOR))")
    # shellcheck disable=SC2086
    (cd "$E2E_ORDNER" && "${wache[@]}" "${umgebung[@]}" $E2E_STARTER "$GEBURTSTAG" "$@" \
        >"$ausgabe" 2>"$fehler" </dev/null)
}

fall() {
    local name=$1 status=$2
    shift 2
    local datum=2025-04-02 uhr=12:00:00 zone='' frist='' locale kopf=1
    if [ "$E2E_PLATTFORM" = windows ]; then locale=de_DE.UTF-8; else locale=C.UTF-8; fi
    while [ $# -gt 0 ]; do
        case $1 in
            --datum) datum=$2; shift 2 ;;
            --uhr) uhr=$2; shift 2 ;;
            --zone) zone=$2; shift 2 ;;
            --frist) frist=$2; shift 2 ;;
            --locale) locale=$2; shift 2 ;;
            --ohne-kopf) kopf=0; shift ;;
            --) shift; break ;;
            *) echo "fall $name: unbekannte Option $1" >&2; return 2 ;;
        esac
    done
    local erwartet=$E2E_ORDNER/.erwartet ist=$E2E_ORDNER/.ist fehler=$E2E_ORDNER/.fehler
    {
        [ $kopf = 1 ] && e2e_kopf
        cat
    } | e2e_als_ausgabe >"$erwartet"
    local rc=0
    e2e_starten "$ist" "$fehler" "$datum" "$uhr" "$zone" "$frist" "$locale" "$@" || rc=$?
    if [ "$rc" = "$status" ] && cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
        return 0
    fi
    echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    if [ -n "$frist" ] && [ "$rc" = 124 ]; then
        echo "FAILED: $name (still running after $((frist * E2E_FRIST_FAKTOR)) s, stopped)"
    else
        echo "FAILED: $name (exit status $rc, expected $status)"
    fi
    diff <(cat -A "$erwartet") <(cat -A "$ist") | head -n 40
    if [ -s "$fehler" ]; then
        echo "standard error:"
        head -c 2000 "$fehler" | cat -A
    fi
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
