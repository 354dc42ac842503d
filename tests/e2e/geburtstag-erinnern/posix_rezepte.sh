# The recipes of README.md "Täglich erinnern", each run as its place runs it: the autostart
# entry's Exec line as the desktop session splits it, the timer's service as systemd starts it,
# the cron line with sh and without a session bus, the lines for ~/.bashrc and ~/.profile.
# They run in a home folder of their own, with geburtstag-erinnern on PATH and the clock at
# 8 o'clock of $TAG; the desktop's bus is a private one with the test notification service.
if [ -z "${E2E_SITZUNGSBUS:-}" ]; then
    E2E_SITZUNGSBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"
hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(cd "$hier/../../.." && pwd)
beispiele=$quelle/doc/beispiele

cron='0 8 * * * geburtstag-erinnern --text "$HOME/geburtstage.txt"'
bashrc='[ -r ~/geburtstage.txt ] && geburtstag-erinnern --text --nachholen ~/geburtstage.txt'
profil='[ -r ~/geburtstage.txt ] && geburtstag-erinnern --text ~/geburtstage.txt'
einrichten=(
    'cp /usr/share/doc/geburtstag/beispiele/geburtstag-erinnern.desktop ~/.config/autostart/'
    'cp /usr/share/doc/geburtstag/beispiele/geburtstag-erinnern.{service,timer} ~/.config/systemd/user/'
    'systemctl --user daemon-reload && systemctl --user enable --now geburtstag-erinnern.timer'
)
# What the README shows is what is tested here, line for line.
for zeile in "$cron" "$bashrc" "$profil" "${einrichten[@]}"; do
    grep -qxF -- "$zeile" "$quelle/README.md"
    begleiter_ergebnis "README.md zeigt: $zeile" $?
done

# The examples as the desktop and systemd take them.
desktop-file-validate "$beispiele/geburtstag-erinnern.desktop"
begleiter_ergebnis "der Autostart-Eintrag ist gültig (desktop-file-validate)" $?
grep -qx 'Persistent=true' "$beispiele/geburtstag-erinnern.timer" &&
    grep -qx 'OnCalendar=\*-\*-\* 08:00' "$beispiele/geburtstag-erinnern.timer"
begleiter_ergebnis "der Timer holt nach dem Einschalten nach" $?

heim=$E2E_ORDNER/heim
mkdir -p "$heim" "$E2E_ORDNER/bin" "$E2E_ORDNER/kein-bus"
cat >"$E2E_ORDNER/bin/geburtstag-erinnern" <<SKRIPT
#!/bin/sh
exec env "LD_PRELOAD=$E2E_LIBFAKETIME" "FAKETIME=@\$TAG 08:00:00" $E2E_STARTER "$(begleiter_pfad geburtstag-erinnern)" "\$@"
SKRIPT
chmod +x "$E2E_ORDNER/bin/geburtstag-erinnern"

protokoll=$E2E_ORDNER/.protokoll
/usr/bin/python3 "$hier/benachrichtigungsdienst.py" "$protokoll" "$E2E_ORDNER/.bereit" &
dienst=$!
trap 'kill $dienst; rm -rf "$E2E_ORDNER"' EXIT
for i in $(seq 200); do [ -e "$E2E_ORDNER/.bereit" ] && break; sleep 0.05; done

# The Exec line of the autostart entry as the desktop session splits it (first the value's
# escapes, then words, "…" with \" \` \$ \\ inside); and the
# service's ExecStart as systemd does, with %h the home folder.
autostart=$(/usr/bin/python3 - "$beispiele/geburtstag-erinnern.desktop" <<'PY'
import shlex, sys
for zeile in open(sys.argv[1], encoding="utf-8"):
    if zeile.startswith("Exec="):
        wert = zeile[5:].rstrip("\n").replace("\\\\", "\\")
        woerter, wort, i, in_quote = [], "", 0, False
        while i < len(wert):
            c = wert[i]
            if in_quote and c == "\\" and i + 1 < len(wert) and wert[i + 1] in '"`$\\':
                wort += wert[i + 1]; i += 2; continue
            if c == '"':
                in_quote = not in_quote
            elif c == " " and not in_quote:
                if wort: woerter.append(wort)
                wort = ""
            else:
                wort += c
            i += 1
        woerter.append(wort)
        print(" ".join(shlex.quote(w) for w in woerter))
PY
)
dienst_befehl=$(sed -n 's/^ExecStart=//p' "$beispiele/geburtstag-erinnern.service" | sed "s|%h|$heim|g")

# rezept NAME TAG BUS BEFEHL...: runs the recipe in the home folder on TAG, on the desktop's
# bus (BUS=desktop) or without any (BUS=keiner), with the expected standard output on
# standard input; then the notifications it sent must be those of $E2E_ORDNER/.gemeldet_soll.
rezept() {
    local name=$1 tag=$2 bus=$3
    shift 3
    local umgebung=(env -u LANG -u LC_TIME -u LC_CTYPE -u XDG_STATE_HOME)
    [ "$bus" = keiner ] &&
        umgebung+=(-u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$E2E_ORDNER/kein-bus")
    umgebung+=(LC_ALL=C.UTF-8 HOME="$heim" TAG="$tag" PATH="$E2E_ORDNER/bin:$PATH")
    cat >"$E2E_ORDNER/.erwartet"
    : >"$protokoll"
    (cd "$heim" && "${umgebung[@]}" "$@" >"$E2E_ORDNER/.ist" 2>"$E2E_ORDNER/.fehler" </dev/null)
    /usr/bin/python3 -c '
import json, sys
for z in open(sys.argv[1], encoding="utf-8"):
    a = json.loads(z)
    if a["methode"] == "Notify":
        print(a["app"] + ": " + a["titel"] + " / " + a["text"].replace("\n", " / "))' \
        "$protokoll" >"$E2E_ORDNER/.gemeldet"
    local warum=
    cmp -s "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.ist" || warum="standard output differs"
    cmp -s "$E2E_ORDNER/.gemeldet_soll" "$E2E_ORDNER/.gemeldet" ||
        warum+="${warum:+; }the notifications differ"
    if [ -n "$warum" ]; then
        diff "$E2E_ORDNER/.erwartet" "$E2E_ORDNER/.ist" | head -n 10
        diff "$E2E_ORDNER/.gemeldet_soll" "$E2E_ORDNER/.gemeldet" | head -n 10
        head -n 5 "$E2E_ORDNER/.fehler"
    fi
    [ -z "$warum" ]
    begleiter_ergebnis "$name" $? "$warum"
}
gemeldet() { printf '%s\n' "$@" >"$E2E_ORDNER/.gemeldet_soll"; }
still() { : >"$E2E_ORDNER/.gemeldet_soll"; }
neu() {
    rm -rf "$heim/.local"
    printf 'Anna | 02.04.1980\nBerta | 30.03.1990\n' >"$heim/geburtstage.txt"
}

# The autostart entry at log-in to the desktop: the notification, once a day, with the days
# the machine was off.
neu
gemeldet 'geburtstag: Heute hat Anna Geburtstag (45) / Anna: heute, 45 Jahre'
rezept "Autostart: Geburtstag" 2025-04-02 desktop sh -c "$autostart" </dev/null
still
rezept "Autostart: zweite Anmeldung am Tag" 2025-04-02 desktop sh -c "$autostart" </dev/null
[ "$(cat "$heim/.local/state/geburtstag/erinnern")" = 2025-04-02 ]
begleiter_ergebnis "Autostart: der Zustand unter ~/.local/state" $?
rezept "Autostart: niemand" 2025-06-01 desktop sh -c "$autostart" </dev/null

# The timer's service after three days off: the birthday of the 30th is caught up.
neu
printf '2025-03-29\n' | { mkdir -p "$heim/.local/state/geburtstag"; cat >"$heim/.local/state/geburtstag/erinnern"; }
gemeldet 'geburtstag: Geburtstage: 1 in den nächsten 6 Tagen, 1 nachgeholt / Berta: vor 3 Tagen (30.03.), 35 Jahre / Anna: heute, 45 Jahre'
rezept "systemd: nach drei Tagen aus" 2025-04-02 desktop sh -c "exec $dienst_befehl" </dev/null
# Without a desktop the reminder goes to the journal: the service's standard output.
neu
still
printf '%s\n' 'Heute hat Anna Geburtstag (45)' '  Anna: heute, 45 Jahre' |
    rezept "systemd: ohne Desktop ins Journal" 2025-04-02 keiner sh -c "exec $dienst_befehl"

# cron: no session bus, text only on days with a birthday, and the faulty list.
befehl=${cron#* * * * * }
neu
still
printf '%s\n' 'Heute hat Anna Geburtstag (45)' '  Anna: heute, 45 Jahre' |
    rezept "cron: Geburtstag" 2025-04-02 keiner sh -c "$befehl"
rezept "cron: niemand" 2025-06-01 keiner sh -c "$befehl" </dev/null
printf 'Anna 02.04.1980\n' >"$heim/geburtstage.txt"
rezept "cron: fehlerhafte Liste" 2025-06-01 keiner sh -c "$befehl" </dev/null
[ "$(cat "$E2E_ORDNER/.fehler")" = \
    "geburtstag-erinnern: $heim/geburtstage.txt: Fehlerhafter Eintrag: \"Anna 02.04.1980\"" ]
begleiter_ergebnis "cron: die Meldung, die cron mailt" $?

# ~/.bashrc: the first terminal of the day, in a desktop session too, prints; the next is silent.
neu
still
printf '%s\n' 'Heute hat Anna Geburtstag (45)' '  Anna: heute, 45 Jahre' |
    rezept "~/.bashrc: erstes Terminal" 2025-04-02 desktop bash -c "$bashrc"
rezept "~/.bashrc: zweites Terminal" 2025-04-02 desktop bash -c "$bashrc" </dev/null

# ~/.profile: at every log-in; without a list it stays silent.
neu
printf '%s\n' 'Heute hat Anna Geburtstag (45)' '  Anna: heute, 45 Jahre' |
    rezept "~/.profile: Geburtstag" 2025-04-02 keiner sh -c "$profil"
rezept "~/.profile: niemand" 2025-06-01 keiner sh -c "$profil" </dev/null
rm "$heim/geburtstage.txt"
rezept "~/.profile: keine Liste" 2025-04-02 keiner sh -c "$profil" </dev/null

ende
