# The balloon itself, under Wine on a virtual X server (Debian's xvfb) with Wine's shell
# running as a virtual desktop ("explorer /desktop=NAME"), which has a notification area: the
# icon is added and shown (WINEDEBUG=+systray in the shell), the balloon's text is read back
# from its window (the helper infobereich.exe, on the same desktop), nothing goes to standard
# output, and the icon is gone at the end. Wine's shell never reports a balloon as gone, so the
# program waits the longest time Windows shows one, 30 seconds. The title of the balloon
# cannot be read back from another process; a screenshot of the display (xwd) shows it, but
# nothing here reads pictures.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

erinnern=$(begleiter_pfad geburtstag-erinnern)
: "${GEBURTSTAG_INFOBEREICH:?GEBURTSTAG_INFOBEREICH must name infobereich.exe}"
command -v Xvfb >/dev/null || { echo "FAILED: Xvfb missing (Debian package xvfb)"; exit 1; }

# A display of its own, on a number the server picks; and Wine's shell allowed to start.
exec 3>"$E2E_ORDNER/.anzeige"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null; rm -rf "$E2E_ORDNER"' EXIT
for i in $(seq 100); do [ -s "$E2E_ORDNER/.anzeige" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$E2E_ORDNER/.anzeige")
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine shows its taskbar, with the notification area, only on a desktop named "shell".
desktop=shell

fenster() { winepath -w "$1" 2>/dev/null; }

# Today's birthday, whatever today is: the clock of Wine's shell is not pinned.
jahr=$(( $(date +%Y) - 47 ))
datei anna.txt "Anna Bäcker | $(date +%d.%m.)$jahr\r\n"
datei niemand.txt "Anna Bäcker | $(date -d '+30 days' +%d.%m.)$jahr\r\n"

# starten LISTE: runs the program on the desktop through cmd, which waits for it and records
# its status: explorer /desktop returns at once when the desktop is there already, and only
# once its last program has ended when it makes it.
starten() {
    rm -f "$E2E_ORDNER"/{status.txt,aus.txt,fehler.txt,ergebnis.txt}
    printf '@"%s" "%s" >"%s" 2>"%s"\r\n@echo %%ERRORLEVEL%%>"%s"\r\n' "$(fenster "$erinnern")" \
        "$(fenster "$E2E_ORDNER/$1")" "$(fenster "$E2E_ORDNER/aus.txt")" \
        "$(fenster "$E2E_ORDNER/fehler.txt")" "$(fenster "$E2E_ORDNER/status.txt")" \
        >"$E2E_ORDNER/start.cmd"
    WINEDEBUG=-all,+systray timeout 120 wine explorer "/desktop=$desktop,1024x768" cmd /c \
        "$(fenster "$E2E_ORDNER/start.cmd")" </dev/null >/dev/null 2>>"$E2E_ORDNER/.spur"
}
warten() {
    local i
    for i in $(seq 900); do
        [ -s "$E2E_ORDNER/status.txt" ] && return 0
        sleep 0.1
    done
    return 1
}

: >"$E2E_ORDNER/.spur"
starten anna.txt &
lauf=$!
for i in $(seq 200); do grep -q 'systray:show_icon' "$E2E_ORDNER/.spur" && break; sleep 0.1; done
timeout 60 wine explorer "/desktop=$desktop,1024x768" "$(fenster "$GEBURTSTAG_INFOBEREICH")" \
    "$(fenster "$E2E_ORDNER/ergebnis.txt")" 20 </dev/null >/dev/null 2>&1 &
helfer=$!
warten
wait $lauf $helfer
begleiter_ergebnis "Sprechblase: das Programm endet" $? "no status after 90 s"
[ "$(tr -d '\r\n ' <"$E2E_ORDNER/status.txt")" = 0 ] && [ ! -s "$E2E_ORDNER/aus.txt" ] &&
    [ ! -s "$E2E_ORDNER/fehler.txt" ]
begleiter_ergebnis "Sprechblase: Status 0, kein Text" $? "status $(cat "$E2E_ORDNER/status.txt")"
for i in $(seq 100); do [ -s "$E2E_ORDNER/ergebnis.txt" ] && break; sleep 0.1; done
[ "$(cat "$E2E_ORDNER/ergebnis.txt" 2>/dev/null)" = "$(printf '%s\n' 'Klasse: tooltips_class32' \
    "Anna Bäcker: heute, 47 Jahre")" ]
begleiter_ergebnis "Sprechblase: ihr Text" $? "read back: $(cat "$E2E_ORDNER/ergebnis.txt" 2>&1)"
grep -q 'systray:add_icon id=0x1' "$E2E_ORDNER/.spur" &&
    grep -q 'systray:show_icon id=0x1' "$E2E_ORDNER/.spur" &&
    grep -q 'systray:Shell_NotifyIconW dwMessage = 2' "$E2E_ORDNER/.spur"
begleiter_ergebnis "Sprechblase: Symbol hinzugefügt, gezeigt und wieder entfernt" $? \
    "trace: $(grep systray "$E2E_ORDNER/.spur" | head -n 5)"

# Nobody due: no icon at all.
: >"$E2E_ORDNER/.spur"
starten niemand.txt
warten && [ "$(tr -d '\r\n ' <"$E2E_ORDNER/status.txt")" = 0 ] && [ ! -s "$E2E_ORDNER/aus.txt" ] &&
    ! grep -q 'systray:Shell_NotifyIconW' "$E2E_ORDNER/.spur"
begleiter_ergebnis "niemand fällig: kein Symbol" $?

ende
