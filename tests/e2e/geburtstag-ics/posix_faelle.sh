# geburtstag-ics where only POSIX shows it: DTSTAMP from the clock (pinned with libfaketime),
# standard output that cannot take the calendar, a file that cannot be replaced, a pipe.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

ics=$(begleiter_pfad geburtstag-ics)
datei liste.txt 'Anna | 03.01.1979\nLeo | 29.02.2000\n'
: >"$E2E_ORDNER/leer"

# Without SOURCE_DATE_EPOCH (or with it empty) the clock gives DTSTAMP, in UTC.
e2e_uhr '2025-04-02 14:00:00'
begleiter_vor=(env "${E2E_UHR[@]}")
for wert in ungesetzt leer; do
    rc=0
    if [ $wert = leer ]; then
        SOURCE_DATE_EPOCH='' TZ=Europe/Berlin begleiter_starten "$ics" /dev/null liste.txt || rc=$?
    else
        (unset SOURCE_DATE_EPOCH; TZ=Europe/Berlin begleiter_starten "$ics" /dev/null liste.txt) || rc=$?
    fi
    [ $rc = 0 ] && [ "$(grep -c '^DTSTAMP:20250402T12000[0-9]Z' "$E2E_ORDNER/.aus")" = 2 ]
    begleiter_ergebnis "DTSTAMP von der Uhr (SOURCE_DATE_EPOCH $wert)" $?
done
begleiter_vor=()

export SOURCE_DATE_EPOCH=1743595200
rc=0
(cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 $E2E_STARTER "$ics" liste.txt >/dev/full 2>.fehler) || rc=$?
[ $rc = 1 ] && [ "$(cat "$E2E_ORDNER/.fehler")" = \
    'geburtstag-ics: Die Ausgabe konnte nicht geschrieben werden (Fehlercode 28).' ]
begleiter_ergebnis "volle Standardausgabe" $?

rc=0
begleiter_starten "$ics" /dev/null -o fehlt/k.ics liste.txt || rc=$?
begleiter_pruefen "-o in einen fehlenden Ordner" 1 $rc \
    'geburtstag-ics: Die Datei "fehlt/k.ics" konnte nicht geschrieben werden: No such file or directory (Fehlercode 2).' \
    "$E2E_ORDNER/leer"

# At the file-size limit (ulimit -f) the calendar is not written: status 1, the old one stays
# and nothing is left beside it.
mkdir "$E2E_ORDNER/begrenzt"
echo alt >"$E2E_ORDNER/begrenzt/k.ics"
rc=0
begleiter_begrenzt "$ics" -o begrenzt/k.ics liste.txt || rc=$?
begleiter_pruefen "-o über die Dateigrößengrenze" 1 $rc \
    'geburtstag-ics: Die Datei "begrenzt/k.ics" konnte nicht geschrieben werden: File too large (Fehlercode 27).' \
    "$E2E_ORDNER/leer"
[ "$(ls -A "$E2E_ORDNER/begrenzt")" = k.ics ] && [ "$(cat "$E2E_ORDNER/begrenzt/k.ics")" = alt ]
begleiter_ergebnis "-o über die Dateigrößengrenze: der alte Kalender bleibt, allein" $? \
    "$(ls -A "$E2E_ORDNER/begrenzt")"

# An empty file name is no way to say standard output: it cannot be written.
rc=0
begleiter_starten "$ics" /dev/null -o '' liste.txt || rc=$?
begleiter_pruefen "-o ''" 1 $rc \
    'geburtstag-ics: Die Datei "" konnte nicht geschrieben werden: No such file or directory (Fehlercode 2).' "$E2E_ORDNER/leer"

# The list under another name, through a link, is the list still: refused, left as it was.
ln -s liste.txt "$E2E_ORDNER/verweis.txt"
ln "$E2E_ORDNER/liste.txt" "$E2E_ORDNER/zweitname.txt"
for ziel in verweis.txt zweitname.txt; do
    rc=0
    begleiter_starten "$ics" /dev/null -o "$ziel" liste.txt || rc=$?
    begleiter_pruefen "-o $ziel, ein anderer Name der Liste" 2 $rc \
        "$(printf '%s\n%s' 'geburtstag-ics: der Kalender würde die Liste "liste.txt" ersetzen' \
            '"geburtstag-ics --help" zeigt die Hilfe.')" "$E2E_ORDNER/leer"
done
[ "$(cat "$E2E_ORDNER/liste.txt")" = "$(printf 'Anna | 03.01.1979\nLeo | 29.02.2000')" ] &&
    [ -L "$E2E_ORDNER/verweis.txt" ]
begleiter_ergebnis "die Liste bleibt hinter jedem Namen, wie sie war" $?

# Something other than a file takes the calendar as it is and stays what it is.
mkfifo "$E2E_ORDNER/fifo"
(timeout 60 cat "$E2E_ORDNER/fifo" >"$E2E_ORDNER/aus-fifo") &
leser=$!
rc=0
begleiter_starten "$ics" /dev/null -o fifo liste.txt || rc=$?
wait $leser
[ $rc = 0 ] && [ -p "$E2E_ORDNER/fifo" ] && [ "$(grep -c '^BEGIN:VEVENT' "$E2E_ORDNER/aus-fifo")" = 2 ]
begleiter_ergebnis "-o in eine FIFO" $?
rc=0
begleiter_starten "$ics" /dev/null -o /dev/null liste.txt || rc=$?
begleiter_pruefen "-o /dev/null" 0 $rc '' "$E2E_ORDNER/leer"
[ -c /dev/null ]
begleiter_ergebnis "/dev/null bleibt ein Gerät" $?

# All-day dates belong to no time zone: under each of these the series are the same bytes,
# and with --mit-alter the birthdays fall on the same day of the month, the first one
# after the local date. At 23:30 UTC on 2 January it is still the 2nd in UTC and Los
# Angeles, already the 3rd in Berlin and on Kiritimati (UTC+14).
datei zonen.txt 'Zweiter | 02.01.1979\nLeo | 29.02.2000\nSilvester | 31.12.1985\n'
datei zonen-ohne-jahr.txt 'Ohne | 29.02.\n'
begleiter_starten "$ics" /dev/null -e 1 --um 09:00 --ohne-jahr zonen-ohne-jahr.txt zonen.txt &&
    cp "$E2E_ORDNER/.aus" "$E2E_ORDNER/zonen.ics"
for zone in UTC Europe/Berlin America/Los_Angeles Pacific/Kiritimati; do
    # libfaketime takes the moment in the local time of the zone.
    e2e_uhr "$(TZ=$zone date -d '2026-01-02 23:30:00 UTC' '+%Y-%m-%d %H:%M:%S')"
    begleiter_vor=(env "${E2E_UHR[@]}")
    TZ=$zone begleiter_starten "$ics" /dev/null -e 1 --um 09:00 --ohne-jahr zonen-ohne-jahr.txt \
        zonen.txt
    cmp -s "$E2E_ORDNER/zonen.ics" "$E2E_ORDNER/.aus" &&
        grep -q '^DTSTART;VALUE=DATE:19790102' "$E2E_ORDNER/.aus" &&
        grep -q '^DTSTART;VALUE=DATE:19040229' "$E2E_ORDNER/.aus"
    begleiter_ergebnis "Serien unter TZ=$zone" $?
    case $zone in
        UTC | America/*) erster=2026 ;;
        *) erster=2027 ;;
    esac
    TZ=$zone begleiter_starten "$ics" /dev/null --mit-alter zonen.txt
    [ "$(grep '^DTSTART' "$E2E_ORDNER/.aus" | tr -d '\r' | tr '\n' ' ')" = \
        "DTSTART;VALUE=DATE:${erster}0102 DTSTART;VALUE=DATE:$((erster + 1))0102 DTSTART;VALUE=DATE:20260228 DTSTART;VALUE=DATE:20270228 DTSTART;VALUE=DATE:20261231 DTSTART;VALUE=DATE:20271231 " ]
    begleiter_ergebnis "--mit-alter unter TZ=$zone" $?
done
begleiter_vor=()

# The list through a pipe, and the calendar into one.
aus=$(printf 'Anna | 03.01.1979\n' | LC_ALL=C.UTF-8 $E2E_STARTER "$ics" - | grep -c '^BEGIN:VEVENT')
begleiter_ergebnis "Pipe hinein und hinaus" $([ "$aus" = 1 ]; echo $?)
ende
