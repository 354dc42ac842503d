# geburtstag-import where only POSIX says how: the replaced list keeps its permissions and
# stays where a link leads, nothing is left beside it, a list that cannot be written and an
# output that cannot take the list fail with status 1, messages follow an 8-bit locale.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

IMPORT=$(begleiter_pfad geburtstag-import)
datei karte.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:J\xC3\xB6rg\r\nBDAY:1957-01-09\r\nEND:VCARD\r\n'
datei .leer ''
datei .neu 'Anna | 3.1.1979\nJ\xC3\xB6rg | 09.01.1957\n'
meldung='geburtstag-import: 1 Geburtstag übernommen'

# Replaced as a whole, with the old permissions, and nothing beside it.
mkdir "$E2E_ORDNER/ordner"
datei ordner/liste.txt 'Anna | 3.1.1979\n'
chmod 640 "$E2E_ORDNER/ordner/liste.txt"
rc=0
begleiter_starten "$IMPORT" /dev/null -o ordner/liste.txt karte.vcf || rc=$?
begleiter_pruefen "an eine Liste anhängen" 0 $rc "$meldung" "$E2E_ORDNER/.leer"
begleiter_datei "die Liste mit dem neuen Eintrag" ordner/liste.txt "$E2E_ORDNER/.neu"
[ "$(stat -c %a "$E2E_ORDNER/ordner/liste.txt")" = 640 ]
begleiter_ergebnis "die Rechte der Liste bleiben" $?
[ "$(ls -A "$E2E_ORDNER/ordner")" = liste.txt ]
begleiter_ergebnis "nichts bleibt neben der Liste" $?

# Through a link: the file it leads to is replaced, the link stays a link.
datei echt.txt 'Anna | 3.1.1979\n'
ln -s echt.txt "$E2E_ORDNER/verweis.txt"
rc=0
begleiter_starten "$IMPORT" /dev/null -o verweis.txt karte.vcf || rc=$?
begleiter_pruefen "Liste hinter einem Link" 0 $rc "$meldung" "$E2E_ORDNER/.leer"
begleiter_datei "die Datei hinter dem Link" echt.txt "$E2E_ORDNER/.neu"
[ -L "$E2E_ORDNER/verweis.txt" ]
begleiter_ergebnis "der Link bleibt ein Link" $?

# A list that cannot be written: the message, status 1, no file.
rc=0
begleiter_starten "$IMPORT" /dev/null -o fehlt/liste.txt karte.vcf || rc=$?
begleiter_pruefen "-o in einen fehlenden Ordner" 1 $rc \
    'geburtstag-import: Die Datei "fehlt/liste.txt" konnte nicht geschrieben werden: No such file or directory (Fehlercode 2).
geburtstag-import: 1 Geburtstag nicht übernommen' "$E2E_ORDNER/.leer"
rc=0
begleiter_starten "$IMPORT" /dev/null -o ordner karte.vcf || rc=$?
begleiter_pruefen "-o auf einen Ordner" 1 $rc \
    'geburtstag-import: Die Datei "ordner" konnte nicht geschrieben werden: Is a directory (Fehlercode 21).
geburtstag-import: 1 Geburtstag nicht übernommen' "$E2E_ORDNER/.leer"

# Writing fails after the new file beside the list exists: at the file-size limit (ulimit -f;
# the program is not ended by SIGXFSZ but told EFBIG), or on a full disk: from the fault shim
# (Fehlerspritze.cpp) always, and as a small full tmpfs, mounted in a mount namespace of its
# own, where the system lets a test mount one. The list is as it was and no
# ".liste.txt.XXXXXX" is left beside it.
gescheitert() {
    local name=$1 code=$2 liste=$3 ordner=$4 rc=$5 grund
    case $code in 27) grund='File too large' ;; 28) grund='No space left on device' ;; esac
    begleiter_pruefen "$name" 1 "$rc" \
        "geburtstag-import: Die Datei \"$liste\" konnte nicht geschrieben werden: $grund (Fehlercode $code).
geburtstag-import: 1 Geburtstag nicht übernommen" "$E2E_ORDNER/.leer"
    printf 'Anna | 3.1.1979\n' >"$E2E_ORDNER/.alt"
    begleiter_datei "$name: die Liste bleibt" "$ordner/liste.txt" "$E2E_ORDNER/.alt"
    local reste
    reste=$(ls -A "$E2E_ORDNER/$ordner")
    [ "$reste" = liste.txt ]
    begleiter_ergebnis "$name: nichts bleibt neben der Liste" $? "$reste"
}
mkdir "$E2E_ORDNER/begrenzt"
datei begrenzt/liste.txt 'Anna | 3.1.1979\n'
rc=0
begleiter_begrenzt "$IMPORT" -o begrenzt/liste.txt karte.vcf || rc=$?
gescheitert "-o über die Dateigrößengrenze" 27 begrenzt/liste.txt begrenzt $rc

spritze=${E2E_FEHLERSPRITZE:-$(dirname "$GEBURTSTAG")/../tests/fehlerspritze.so}
mkdir "$E2E_ORDNER/spritze"
datei spritze/liste.txt 'Anna | 3.1.1979\n'
rc=0
begleiter_vor=(env "LD_PRELOAD=$spritze${LD_PRELOAD:+:$LD_PRELOAD}" STOERUNG=voll
    STOERUNG_PFAD=spritze/liste.txt)
begleiter_starten "$IMPORT" /dev/null -o spritze/liste.txt karte.vcf || rc=$?
begleiter_vor=()
gescheitert "-o auf eine volle Platte" 28 spritze/liste.txt spritze $rc

mkdir "$E2E_ORDNER/voll" "$E2E_ORDNER/voll-danach"
namensraum=(unshare --mount)
[ "$(id -u)" = 0 ] || namensraum+=(--map-root-user)
rc=0
# shellcheck disable=SC2016
(cd "$E2E_ORDNER" && "${namensraum[@]}" bash -c '
    mount -t tmpfs -o size=64k tmpfs voll 2>/dev/null || exit 99
    cp begrenzt/liste.txt voll/liste.txt
    dd if=/dev/zero of=voll/voll bs=4k 2>/dev/null
    rc=0
    LC_ALL=C.UTF-8 $E2E_STARTER "$1" -o voll/liste.txt karte.vcf </dev/null >.aus 2>.fehler ||
        rc=$?
    rm voll/voll
    cp -a voll/. voll-danach/
    exit $rc' - "$IMPORT") || rc=$?
if [ $rc != 99 ]; then
    gescheitert "-o auf ein volles Dateisystem" 28 voll/liste.txt voll-danach $rc
else
    echo "skipped: -o auf ein volles Dateisystem (no tmpfs could be mounted)"
fi

# Standard output full, or closed.
for ziel in /dev/full '&-'; do
    rc=0
    if [ "$ziel" = '&-' ]; then
        (cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 $E2E_STARTER "$IMPORT" karte.vcf >&- 2>.fehler) || rc=$?
    else
        (cd "$E2E_ORDNER" && LC_ALL=C.UTF-8 $E2E_STARTER "$IMPORT" karte.vcf >"$ziel" 2>.fehler) || rc=$?
    fi
    [ $rc = 1 ] && grep -q '^geburtstag-import: Die Ausgabe konnte nicht geschrieben werden (Fehlercode [0-9]*)\.$' \
        "$E2E_ORDNER/.fehler"
    begleiter_ergebnis "Standardausgabe $ziel" $? "status $rc: $(head -n 1 "$E2E_ORDNER/.fehler")"
done

# Messages in the character set of the locale; the list stays UTF-8.
rc=0
(cd "$E2E_ORDNER" && env -u LANG -u LC_CTYPE LC_ALL=de_DE.ISO-8859-1 $E2E_STARTER "$IMPORT" \
    karte.vcf >.aus 2>.fehler) || rc=$?
printf 'geburtstag-import: 1 Geburtstag \xFCbernommen\n' >"$E2E_ORDNER/.latin1"
printf 'J\xC3\xB6rg | 09.01.1957\n' >"$E2E_ORDNER/.utf8"
[ $rc = 0 ] && cmp -s "$E2E_ORDNER/.latin1" "$E2E_ORDNER/.fehler" &&
    cmp -s "$E2E_ORDNER/.utf8" "$E2E_ORDNER/.aus"
begleiter_ergebnis "Meldungen in ISO-8859-1" $?

# Through pipes in and out.
aus=$(printf 'Name;Geburtstag\nAnna;3.1.1979\n' | LC_ALL=C.UTF-8 $E2E_STARTER "$IMPORT" - 2>/dev/null)
[ "$aus" = 'Anna | 03.01.1979' ]
begleiter_ergebnis "Pipe hinein und hinaus" $?
ende
