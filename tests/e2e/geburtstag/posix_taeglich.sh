# The recipes for daily use with geburtstag alone, as its man page shows them and doc/beispiele/
# ships them (README.md shows those of geburtstag-erinnern): each runs
# on a day with a birthday in the window (it prints the report), on a day without (it prints
# nothing) and with a faulty list (it prints the message).
source "$(dirname "$0")/../lib.sh"
quelle=$(cd "$(dirname "$0")/../../.." && pwd)

cron='0 8 * * * geburtstag "$HOME/geburtstage.txt" | grep -q '\''^Leider hat niemand'\'' || geburtstag "$HOME/geburtstage.txt"'
profil='[ -r ~/geburtstage.txt ] && { geburtstag ~/geburtstage.txt | grep -q '\''^Leider hat niemand'\'' || geburtstag ~/geburtstage.txt; }'
bashrc=$(cat <<'REZEPT'
# geburtstag: einmal am Tag, im ersten Terminal des Tages
if [ -r ~/geburtstage.txt ] && [ "$(cat ~/.cache/geburtstag-tag 2>/dev/null)" != "$(date +%F)" ]; then
    mkdir -p ~/.cache && date +%F >~/.cache/geburtstag-tag
    geburtstag ~/geburtstage.txt | grep -q '^Leider hat niemand' || geburtstag ~/geburtstage.txt
fi
REZEPT
)

# What the man page shows is what is tested here, line for line, its escapes undone.
handbuch=$(sed -e 's/\\-/-/g; s/\\(ti/~/g; s/\\(aq/'"'"'/g; s/\\(ha/^/g; s/\\e/\\/g' \
    "$quelle/doc/geburtstag.1.in")
for rezept in "$cron" "$profil" "$bashrc"; do
    while IFS= read -r zeile; do
        if grep -qxF -- "$zeile" <<<"$handbuch"; then
            echo ok >>"$E2E_ORDNER/.bestanden"
        else
            echo "FAILED: doc/geburtstag.1.in lacks the line: $zeile"
            echo x >>"$E2E_ORDNER/.fehlgeschlagen"
        fi
    done <<<"$rezept"
done

# A home folder with the list, and geburtstag on PATH with the clock at 8 o'clock of $TAG.
heim=$E2E_ORDNER/heim
mkdir -p "$heim" "$E2E_ORDNER/bin"
cat >"$E2E_ORDNER/bin/geburtstag" <<SKRIPT
#!/bin/sh
exec env "LD_PRELOAD=$E2E_LIBFAKETIME" "FAKETIME=@\$TAG 08:00:00" $E2E_STARTER "$GEBURTSTAG" "\$@"
SKRIPT
chmod +x "$E2E_ORDNER/bin/geburtstag"

# The service as systemd runs it: ExecStart= only when ExecCondition= ends with status 0; %h
# is the home folder.
einheit() { sed -n "s/^$1=//p" "$quelle/doc/beispiele/geburtstag.service" | sed "s|%h|$heim|g"; }
dienst="$(einheit ExecCondition) && $(einheit ExecStart)"

# rezept NAME TAG BEFEHL...: runs the recipe in the home folder on TAG, with the expected
# output on standard input (empty: nothing at all).
rezept() {
    local name=$1 tag=$2
    shift 2
    local erwartet=$E2E_ORDNER/.erwartet ist=$E2E_ORDNER/.ist
    e2e_als_ausgabe >"$erwartet"
    (cd "$heim" && env -u LANG -u LC_TIME -u LC_CTYPE LC_ALL=C.UTF-8 HOME="$heim" TAG="$tag" \
        PATH="$E2E_ORDNER/bin:$PATH" "$@" >"$ist" 2>"$E2E_ORDNER/.fehler" </dev/null)
    if cmp -s "$erwartet" "$ist"; then
        echo "$name" >>"$E2E_ORDNER/.bestanden"
    else
        echo "FAILED: $name"
        diff <(cat -A "$erwartet") <(cat -A "$ist") | head -n 20
        cat -A "$E2E_ORDNER/.fehler" | head -n 5
        echo "$name" >>"$E2E_ORDNER/.fehlgeschlagen"
    fi
}

faellig() {
    e2e_kopf
    e2e_berichtskopf "$heim/geburtstage.txt"
    echo '*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)'
}
fehlerhaft() { e2e_kopf; echo 'Fehlerhafter Eintrag: "Anna 02.04.1980"'; }
gut() { printf 'Anna | 02.04.1980\n' >"$heim/geburtstage.txt"; }
kaputt() { printf 'Anna 02.04.1980\n' >"$heim/geburtstage.txt"; }

# cron runs the line after the five time fields with sh.
befehl=${cron#* * * * * }
gut
faellig | rezept "cron: Geburtstag" 2025-04-02 sh -c "$befehl"
rezept "cron: niemand" 2025-06-01 sh -c "$befehl" </dev/null
kaputt
fehlerhaft | rezept "cron: fehlerhafte Liste" 2025-06-01 sh -c "$befehl"

gut
faellig | rezept "systemd: Geburtstag" 2025-04-02 sh -c "$dienst"
rezept "systemd: niemand" 2025-06-01 sh -c "$dienst" </dev/null
kaputt
fehlerhaft | rezept "systemd: fehlerhafte Liste" 2025-06-01 sh -c "$dienst"

gut
faellig | rezept "~/.profile: Geburtstag" 2025-04-02 sh -c "$profil"
rezept "~/.profile: niemand" 2025-06-01 sh -c "$profil" </dev/null
kaputt
fehlerhaft | rezept "~/.profile: fehlerhafte Liste" 2025-06-01 sh -c "$profil"
rm "$heim/geburtstage.txt"
rezept "~/.profile: keine Liste" 2025-04-02 sh -c "$profil" </dev/null

# Once a day: the second terminal of the same day stays quiet.
gut
faellig | rezept "~/.bashrc: Geburtstag" 2025-04-02 bash -c "$bashrc"
rezept "~/.bashrc: zweites Terminal" 2025-04-02 bash -c "$bashrc" </dev/null
rm -r "$heim/.cache"
rezept "~/.bashrc: niemand" 2025-06-01 bash -c "$bashrc" </dev/null
rm -r "$heim/.cache"
kaputt
fehlerhaft | rezept "~/.bashrc: fehlerhafte Liste" 2025-06-01 bash -c "$bashrc"
ende
