# Letters outside Windows-1252 in names and lines: whole code units are compared, so 'ż' is a
# letter and no separator.
source "$(dirname "$0")/../lib.sh"

datei bozena.txt 'Bo\xC5\xBCena | 02.04.1990\nAnna \xC5\xBC| 03.04.1990\n'
cat <<TEXT | fall "Bożena ist ein gesunder Eintrag" 0 -- bozena.txt
Indatei: "bozena.txt"
Vorschautage: 6

Geburtstage (*=Heute: Mi, 02. Apr. 2025):
*1. Bożena: Mo, 02. Apr. 1990 (Heute 35 Jahre)
2. Anna ż: Di, 03. Apr. 1990 (In 1 Tag 35 Jahre)
TEXT

datei nur-z.txt 'Anna \xC5\xBC 01.02.1990\n'
echo 'Fehlerhafter Eintrag: "Anna ż 01.02.1990"' | fall "nur ż trennt nicht" 1 -- nur-z.txt

datei Rożnów.txt ''
e2e_niemand Rożnów.txt | fall "Rożnów.txt ist ein Dateiname" 0 -- Rożnów.txt

# U+012E is not a full stop.
datei punkt.txt 'Anna | 01\xC4\xAE02.1990\n'
echo 'Fehlerhafter Eintrag: "Anna | 01Į02.1990"' | fall "U+012E ist kein Punkt" 1 -- punkt.txt
ende
