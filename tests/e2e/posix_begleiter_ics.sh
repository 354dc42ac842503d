# geburtstag-ics where only POSIX shows it: DTSTAMP from the clock (pinned with libfaketime),
# standard output that cannot take the calendar, a file that cannot be replaced, a pipe.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../begleiter/e2e_lib.sh"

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
    'geburtstag-ics: Die Datei "fehlt/k.ics" konnte nicht geschrieben werden (Fehlercode 2).' \
    "$E2E_ORDNER/leer"

# The list through a pipe, and the calendar into one.
aus=$(printf 'Anna | 03.01.1979\n' | LC_ALL=C.UTF-8 $E2E_STARTER "$ics" - | grep -c '^BEGIN:VEVENT')
begleiter_ergebnis "Pipe hinein und hinaus" $([ "$aus" = 1 ]; echo $?)
ende
