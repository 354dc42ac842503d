# Output on Windows: to a pipe just as to a file, in the ANSI code page with CR LF, where
# characters that code page lacks are converted the system's way; the date names of de-DE;
# output that cannot be written makes the run fail.
source "$(dirname "$0")/../lib.sh"

datei liste.txt 'Bożena | 02.04.1980\r\nJörg | 03.01.1970\r\nMärz | 31.03.2000\r\n'

# Every case twice: standard output to a file, and to a pipe.
cat >"$E2E_ORDNER/.roehre" <<'SKRIPT'
"$@" | cat
exit "${PIPESTATUS[0]}"
SKRIPT
starter=$E2E_STARTER
for ziel in Datei Röhre; do
    E2E_STARTER=$starter
    [ $ziel = Röhre ] && E2E_STARTER="bash $E2E_ORDNER/.roehre $starter"

    e2e_hilfe | fall "$ziel: Hilfe mit Umlauten" 0 -- '/?'
    cat <<'TEXT' | fall "$ziel: ż wird zu z" 0 -- liste.txt
Indatei: "liste.txt"
Vorschautage: 6

Geburtstage (*=Heute: Mi, 02. Apr. 2025):
*1. Bozena: Mi, 02. Apr. 1980 (Heute 45 Jahre)
TEXT
    cat <<'TEXT' | fall "$ziel: Jän und Mär aus den Namen von de-DE" 0 --datum 2024-12-30 -- liste.txt 7
Indatei: "liste.txt"
Vorschautage: 7

Geburtstage (*=Heute: Mo, 30. Dez. 2024):
1. Jörg: Sa, 03. Jän. 1970 (In 4 Tagen 55 Jahre)
TEXT
    cat <<'TEXT' | fall "$ziel: März" 0 --datum 2025-03-30 -- liste.txt 2
Indatei: "liste.txt"
Vorschautage: 2

Geburtstage (*=Heute: So, 30. Mär. 2025):
1. März: Fr, 31. Mär. 2000 (In 1 Tag 25 Jahre)
TEXT
done

# A full disk: nothing arrives, and the run has failed.
echo '"$@" >/dev/full' >"$E2E_ORDNER/.voll"
E2E_STARTER="bash $E2E_ORDNER/.voll $starter"
fall "volle Platte" 1 --ohne-kopf -- '/?' </dev/null
ende
