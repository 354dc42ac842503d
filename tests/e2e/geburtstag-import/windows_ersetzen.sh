# geburtstag-import on Windows, where the list has attributes and ">>" appends: a list with
# the read-only attribute stays as it is, a hidden one stays hidden, and standard output
# appended to a list twice gets one byte-order mark, at its start.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

IMPORT=$(begleiter_pfad geburtstag-import)
datei eins.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1979-01-03\r\nEND:VCARD\r\n'
datei zwei.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Lukasz Zak\r\nBDAY:1984-07-21\r\nEND:VCARD\r\n'
datei .leer ''
datei .alt '\xEF\xBB\xBFOma | 24.12.1930\r\n'
datei .neu '\xEF\xBB\xBFOma | 24.12.1930\r\nAnna | 03.01.1979\r\n'

# The system's own attrib, run in the scratch folder.
attrib() { (cd "$E2E_ORDNER" && $E2E_STARTER cmd /c attrib "$@" </dev/null 2>/dev/null | tr -d '\r'); }

cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/gesperrt.txt"
attrib +r gesperrt.txt >/dev/null
rc=0
begleiter_starten "$IMPORT" /dev/null -o gesperrt.txt eins.vcf || rc=$?
begleiter_pruefen "Attribut schreibgeschützt" 1 $rc \
    'geburtstag-import: Die Datei "gesperrt.txt" ist schreibgeschützt; sie bleibt unverändert.
geburtstag-import: 1 Geburtstag nicht übernommen' "$E2E_ORDNER/.leer"
begleiter_datei "Attribut schreibgeschützt: die Liste bleibt" gesperrt.txt "$E2E_ORDNER/.alt"
attrib -r gesperrt.txt >/dev/null

cp "$E2E_ORDNER/.alt" "$E2E_ORDNER/versteckt.txt"
attrib +h versteckt.txt >/dev/null
rc=0
begleiter_starten "$IMPORT" /dev/null -o versteckt.txt eins.vcf || rc=$?
begleiter_pruefen "versteckte Liste" 0 $rc 'geburtstag-import: 1 Geburtstag übernommen' \
    "$E2E_ORDNER/.leer"
begleiter_datei "versteckte Liste: der neue Eintrag" versteckt.txt "$E2E_ORDNER/.neu"
attrib versteckt.txt | grep -q '^[^\\]*H'
begleiter_ergebnis "versteckte Liste bleibt versteckt" $? "$(attrib versteckt.txt)"

# ">>" twice: the second run appends to a file that holds the first one's list.
for karte in eins.vcf zwei.vcf; do
    (cd "$E2E_ORDNER" && env -u LC_ALL -u LC_TIME -u LC_CTYPE LANG=de_DE.UTF-8 $E2E_STARTER \
        "$IMPORT" "$karte" </dev/null >>angehaengt.txt 2>/dev/null)
done
datei .angehaengt '\xEF\xBB\xBFAnna | 03.01.1979\r\nLukasz Zak | 21.07.1984\r\n'
begleiter_datei ">> zweimal: eine Byte-Order-Mark am Anfang" angehaengt.txt "$E2E_ORDNER/.angehaengt"
ende
