# geburtstag-import -o where the list is guarded: a read-only list, one the user may not
# write, one of another user (run as root), a link, a hard link, a full disk, a folder the
# user may not write, and the program killed at every step of the write. Each leaves the list
# byte for byte as it was, or holds the new list with owner, group and mode kept: never a mix.
# The cases of another user need root (as CI runs) and are skipped otherwise.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

IMPORT=$(begleiter_pfad geburtstag-import)
datei karte.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:J\xC3\xB6rg\r\nBDAY:1957-01-09\r\nEND:VCARD\r\n'
datei .leer ''
datei .alt 'Anna | 3.1.1979\n'
datei .neu 'Anna | 3.1.1979\nJ\xC3\xB6rg | 09.01.1957\n'
nicht='geburtstag-import: 1 Geburtstag nicht übernommen'
# Another user may reach the scratch folder, not write into it.
chmod 755 "$E2E_ORDNER"
als_root=0
[ "$(id -u)" = 0 ] && als_root=1
fremd=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# The owner, group and mode of a file, as "nobody:nogroup 600".
rechte() { stat -c '%U:%G %a' "$E2E_ORDNER/$1"; }

# Runs the import onto a list that holds .alt; $1 names the case, $2 the list, $3 the status,
# $4 the message before the summary line; the list must then hold $5 (.alt or .neu).
auf_liste() {
    local name=$1 liste=$2 status=$3 meldung=$4 erwartet=$5 rc=0
    begleiter_starten "$IMPORT" /dev/null -o "$liste" karte.vcf || rc=$?
    local zusammenfassung=${meldung:+$meldung$'\n'}$nicht
    [ "$status" = 0 ] && zusammenfassung='geburtstag-import: 1 Geburtstag übernommen'
    begleiter_pruefen "$name" "$status" $rc "$zusammenfassung" "$E2E_ORDNER/.leer"
    begleiter_datei "$name: die Liste" "$liste" "$E2E_ORDNER/$erwartet"
}

# Read-only for its owner: left alone, also by root, who could write it.
cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/lesbar.txt"
chmod 444 "$E2E_ORDNER/lesbar.txt"
auf_liste "schreibgeschützte Liste" lesbar.txt 1 \
    'geburtstag-import: Die Datei "lesbar.txt" ist schreibgeschützt; sie bleibt unverändert.' .alt
[ "$(stat -c %a "$E2E_ORDNER/lesbar.txt")" = 444 ]
begleiter_ergebnis "schreibgeschützte Liste: Rechte bleiben" $?

# A hard link: a new file under one name would part it from the other.
cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/hart.txt"
ln "$E2E_ORDNER/hart.txt" "$E2E_ORDNER/zweiter-name.txt"
auf_liste "Liste mit hartem Link" hart.txt 1 \
    'geburtstag-import: Die Datei "hart.txt" hat weitere Namen (harte Links), die beim alten Stand blieben; sie bleibt unverändert.' .alt
[ "$(stat -c %h "$E2E_ORDNER/hart.txt")" = 2 ] && cmp -s "$E2E_ORDNER/.alt" "$E2E_ORDNER/zweiter-name.txt"
begleiter_ergebnis "Liste mit hartem Link: beide Namen wie vorher" $?

# A link to a list elsewhere: the list it leads to is replaced, with its mode.
mkdir "$E2E_ORDNER/anderswo"
cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/anderswo/liste.txt"
chmod 604 "$E2E_ORDNER/anderswo/liste.txt"
ln -s anderswo/liste.txt "$E2E_ORDNER/verweis.txt"
auf_liste "Liste hinter einem Link" verweis.txt 0 '' .neu
[ -L "$E2E_ORDNER/verweis.txt" ] && [ "$(stat -c %a "$E2E_ORDNER/anderswo/liste.txt")" = 604 ] &&
    [ "$(ls -A "$E2E_ORDNER/anderswo")" = liste.txt ]
begleiter_ergebnis "Liste hinter einem Link: Link, Rechte, nichts daneben" $?

# A full disk: the reason in words, the list as it was. A small file system where root may
# mount one, else a limit of the file size (1 KiB, whose signal is ignored, so that write()
# fails); the list is larger than that.
for i in $(seq 100); do echo "Person $i | 01.02.1990"; done >"$E2E_ORDNER/.gross"
mkdir "$E2E_ORDNER/klein"
if [ $als_root = 1 ] && mount -t tmpfs -o size=8k tmpfs "$E2E_ORDNER/klein" 2>/dev/null; then
    trap 'umount "$E2E_ORDNER/klein" 2>/dev/null; rm -rf "$E2E_ORDNER"' EXIT
    grund='No space left on device (Fehlercode 28)'
    cp "$E2E_ORDNER/.gross" "$E2E_ORDNER/klein/liste.txt"
    head -c 8192 /dev/zero >"$E2E_ORDNER/klein/fueller" 2>/dev/null
else
    grund='File too large (Fehlercode 27)'
    cp "$E2E_ORDNER/.gross" "$E2E_ORDNER/klein/liste.txt"
    begleiter_vor=(bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' grenze)
fi
rc=0
begleiter_starten "$IMPORT" /dev/null -o klein/liste.txt karte.vcf || rc=$?
begleiter_vor=()
begleiter_pruefen "volle Platte" 1 $rc \
    "geburtstag-import: Die Datei \"klein/liste.txt\" konnte nicht geschrieben werden: $grund.
$nicht" "$E2E_ORDNER/.leer"
begleiter_datei "volle Platte: die Liste" klein/liste.txt "$E2E_ORDNER/.gross"
[ "$(find "$E2E_ORDNER/klein" -name '.liste*' | wc -l)" = 0 ]
begleiter_ergebnis "volle Platte: nichts bleibt neben der Liste" $?

if [ $als_root = 1 ]; then
    # Another user's list, written by root: it stays that user's, with its mode.
    cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/anna.txt"
    chown nobody:nogroup "$E2E_ORDNER/anna.txt"
    chmod 600 "$E2E_ORDNER/anna.txt"
    auf_liste "Liste eines anderen Benutzers (root)" anna.txt 0 '' .neu
    [ "$(rechte anna.txt)" = 'nobody:nogroup 600' ]
    begleiter_ergebnis "Liste eines anderen Benutzers: Eigentümer und Rechte bleiben" $? \
        "$(rechte anna.txt)"

    # A list the user may read but not write, in a folder he may write.
    mkdir -m 777 "$E2E_ORDNER/offen"
    cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/offen/liste.txt"
    begleiter_vor=("${fremd[@]}")
    auf_liste "fremde Liste, nicht schreibbar" offen/liste.txt 1 \
        'geburtstag-import: Die Datei "offen/liste.txt" darf nicht überschrieben werden; sie bleibt unverändert.' .alt
    [ "$(rechte offen/liste.txt)" = 'root:root 644' ] && [ "$(ls -A "$E2E_ORDNER/offen")" = liste.txt ]
    begleiter_ergebnis "fremde Liste: Eigentümer bleibt" $?

    # A list the user may write, owned by another: a new file could not keep the owner.
    cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/offen/gruppe.txt"
    chmod 666 "$E2E_ORDNER/offen/gruppe.txt"
    auf_liste "fremde Liste, beschreibbar" offen/gruppe.txt 1 \
        'geburtstag-import: Die Datei "offen/gruppe.txt" bekäme einen anderen Eigentümer oder eine andere Gruppe; sie bleibt unverändert.' .alt

    # The user's own list in a folder he may not write: no new file can go beside it.
    mkdir "$E2E_ORDNER/zu"
    cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/zu/liste.txt"
    chown nobody:nogroup "$E2E_ORDNER/zu/liste.txt"
    chmod 555 "$E2E_ORDNER/zu"
    auf_liste "Ordner nicht schreibbar" zu/liste.txt 1 \
        'geburtstag-import: Die Datei "zu/liste.txt" konnte nicht geschrieben werden: Permission denied (Fehlercode 13).' .alt
    begleiter_vor=()
fi

# Killed at each system call of the run that touches files (strace stops the program with
# SIGKILL as it enters the n-th call of the kind): the list holds the old or the new bytes,
# with its mode and owner, whatever step was reached.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
    datei .gemischt ''
    for aufruf in openat fchown fchmod write fsync rename close unlink; do
        for n in 1 2 3 4 5 6; do
            cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/getoetet.txt"
            chmod 640 "$E2E_ORDNER/getoetet.txt"
            [ $als_root = 1 ] && chown nobody:nogroup "$E2E_ORDNER/getoetet.txt"
            vorher=$(rechte getoetet.txt)
            begleiter_vor=(strace -f -o /dev/null -e trace="$aufruf"
                -e inject="$aufruf:signal=KILL:when=$n")
            { begleiter_starten "$IMPORT" /dev/null -o getoetet.txt karte.vcf; } 2>/dev/null || true
            if ! cmp -s "$E2E_ORDNER/.alt" "$E2E_ORDNER/getoetet.txt" &&
                ! cmp -s "$E2E_ORDNER/.neu" "$E2E_ORDNER/getoetet.txt"; then
                echo "$aufruf $n" >>"$E2E_ORDNER/.gemischt"
            fi
            [ "$(rechte getoetet.txt)" = "$vorher" ] || echo "$aufruf $n: $(rechte getoetet.txt)" \
                >>"$E2E_ORDNER/.gemischt"
        done
    done
    begleiter_vor=()
    [ ! -s "$E2E_ORDNER/.gemischt" ]
    begleiter_ergebnis "an jeder Stelle getötet: alte oder neue Liste" $? \
        "$(tr '\n' ',' <"$E2E_ORDNER/.gemischt")"
fi
ende
