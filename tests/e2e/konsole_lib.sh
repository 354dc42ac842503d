# What the console cases of the Windows programs share, sourced after tests/e2e/lib.sh: a
# program run through the screen helper on a real Wine console inside a pseudo-terminal.
#
#   windows_pfad PFAD      the Windows form (Z:\…) of a path of this machine
#   konsole_starten CODEPAGE ZEITPUNKT PROGRAMM ARGUMENTE...
#                          runs the Windows program PROGRAMM (geburtstag.exe where empty)
#                          through the helper on a console with the code page CODEPAGE, the
#                          clock at ZEITPUNKT ("JJJJ-MM-TT hh:mm:ss"); the helper's record
#                          goes to .bildschirm, what Wine writes to the terminal to
#                          .terminal. Extra environment for the run comes from
#                          $E2E_KONSOLE_UMGEBUNG.

: "${GEBURTSTAG_BILDSCHIRM:?GEBURTSTAG_BILDSCHIRM must name the helper bildschirm.exe}"

windows_pfad() { local pfad=$1; printf 'Z:%s' "${pfad//\//\\}"; }

konsole_starten() {
    local codepage=$1 zeitpunkt=$2 programm=${3:-$(windows_pfad "$GEBURTSTAG")}
    shift 3
    local lauf=$E2E_ORDNER/.lauf
    rm -f "$E2E_ORDNER/.bildschirm"
    cat >"$lauf" <<'LAUF'
cd "$1" || exit 1
uhr=("LD_PRELOAD=$2" "FAKETIME=@$3")
shift 3
# shellcheck disable=SC2086
exec env -u LC_ALL -u LC_TIME -u LC_CTYPE LANG=de_DE.UTF-8 WINEDEBUG=-all,err+all \
    ${E2E_KONSOLE_UMGEBUNG:-} "${uhr[@]}" "$@"
LAUF
    local befehl
    # shellcheck disable=SC2086
    befehl=$(printf '%q ' bash "$lauf" "$E2E_ORDNER" "$E2E_LIBFAKETIME" "$zeitpunkt" $E2E_STARTER \
        "$GEBURTSTAG_BILDSCHIRM" "$codepage" "$(windows_pfad "$E2E_ORDNER/.bildschirm")" \
        "$programm" "$@")
    local status=0
    SHELL=/bin/bash timeout 60 script -qfec "$befehl" /dev/null </dev/null \
        >"$E2E_ORDNER/.terminal" 2>&1 || status=$?
    echo "exit status $status" >>"$E2E_ORDNER/.terminal"
}
