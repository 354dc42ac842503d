# Sourced by the scripts that build for Windows and run the result under Wine: installs
# mingw-w64 and Wine, and wine_starten sets up a throwaway Wine prefix with one server for the
# whole run, stopped again on every way out. Needs no display and no input.

# CMake, Ninja, faketime and the locale de_DE.UTF-8 come with the Linux test set-up.
bash skripte/einrichten.sh test
# xvfb: a display for the test of the reminder's balloon in Wine's notification area.
wine_pakete=(g++-mingw-w64-x86-64-posix wine wine64 googletest xvfb)
bash skripte/einrichten.sh pakete "${wine_pakete[@]}"

# A throwaway Wine prefix below $1, without desktop, browser or .NET; $1 is removed at the end.
wine_starten() {
    wine_ordner=$1
    export WINEPREFIX=$wine_ordner/wine WINEDEBUG=-all WINEARCH=win64
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;explorer.exe=d"
    unset DISPLAY WAYLAND_DISPLAY
    # No fonts: console programs need none, and fontconfig would otherwise rebuild a missing
    # cache in the first programs to start, writing its own complaints (such as one about the
    # SOURCE_DATE_EPOCH a test sets) into their standard error.
    mkdir -p "$wine_ordner"
    printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$wine_ordner/fonts.conf"
    export FONTCONFIG_FILE=$wine_ordner/fonts.conf
    trap wine_aufraeumen EXIT
    trap 'exit 130' INT TERM

    # Create the prefix and let that server end; then one server for the whole run, and Wine's
    # services started before any test, so that no test waits for them or inherits their pipes.
    # faketime must never be in force here: the tests only wrap single program runs in it.
    # A prefix that cannot be created (seen once, right after another run's server ended:
    # status 53 within a second) is made anew once, with what Wine said in the log.
    local versuch status
    for versuch in 1 2; do
        status=0
        timeout 300 wineboot -i </dev/null >"$wine_ordner/wineboot.log" 2>&1 || status=$?
        [ $status = 0 ] && break
        echo "wineboot: Status $status (Versuch $versuch)" >&2
        tail -n 5 "$wine_ordner/wineboot.log" >&2
        wineserver -k </dev/null >/dev/null 2>&1 || true
        timeout 60 wineserver -w </dev/null >/dev/null 2>&1 || true
        rm -rf "$WINEPREFIX"
        [ $versuch = 2 ] && return $status
    done
    timeout 60 wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1
}

wine_aufraeumen() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    timeout 60 wineserver -w </dev/null >/dev/null 2>&1 || true
    rm -rf "$wine_ordner"
}
