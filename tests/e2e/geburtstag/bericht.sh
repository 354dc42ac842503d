# The report: window, marks, day and year texts, file order, the year end and 29 February.
source "$(dirname "$0")/../lib.sh"

datei Daten.txt 'Anna | 02.04.1980\nBernd | 03.04.2024\nCarla | 07.04.1950\nFritz | 08.04.1950\nDora | 01.04.1990\nEmil | 05.04.2025\nGabi | 03.04.2024\nHans | 04.04.2030\n'
{
    e2e_berichtskopf Daten.txt 6 'Mi, 02. Apr. 2025'
    cat <<TEXT
*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)
2. Bernd: Mi, 03. Apr. 2024 (In 1 Tag 1 Jahr)
3. Carla: Fr, 07. Apr. 1950 (In 5 Tagen 75 Jahre)
4. Emil: Sa, 05. Apr. 2025 (In 3 Tagen 0 Jahre)
5. Gabi: Mi, 03. Apr. 2024 (In 1 Tag 1 Jahr)
6. Hans: Do, 04. Apr. 2030 (In 2 Tagen -5 Jahre)
TEXT
} | fall "Mittwoch, 2. April 2025" 0 -- Daten.txt

datei Lang.txt 'Dora | 01.04.1990\nFritz | 08.04.1950\nIda | 09.07.1960\nJan | 10.07.1960\nAnna | 02.04.1980\n'
{
    e2e_berichtskopf Lang.txt 99 'Mi, 02. Apr. 2025'
    cat <<TEXT
1. Fritz: Sa, 08. Apr. 1950 (In 6 Tagen 75 Jahre)
2. Ida: Sa, 09. Jul. 1960 (In 98 Tagen 65 Jahre)
*3. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)
TEXT
} | fall "99 Vorschautage" 0 -- Lang.txt 99

datei Niemand.txt 'Dora | 01.04.1990\nFritz | 08.04.1950\n'
e2e_niemand Niemand.txt | fall "niemand im Fenster" 0 -- Niemand.txt

# From late December the birthdays of early January are next year's.
datei Jahresende.txt 'Neujahr | 01.01.1990\nSilvester | 31.12.1990\nBerta | 02.01.2000\nCaro | 03.01.2000\nWeihnacht | 25.12.1990\n'
{
    e2e_berichtskopf Jahresende.txt 6 'So, 28. Dez. 2025'
    cat <<TEXT
1. Neujahr: Mo, 01. Jän. 1990 (In 4 Tagen 36 Jahre)
2. Silvester: Mo, 31. Dez. 1990 (In 3 Tagen 35 Jahre)
3. Berta: So, 02. Jän. 2000 (In 5 Tagen 26 Jahre)
TEXT
} | fall "Jahresende" 0 --datum 2025-12-28 -- Jahresende.txt

# 29 February: on its day in leap years, on 28 February in the others.
datei Schalttag.txt 'Leo | 29.02.2000\n'
for fall in "2024-02-27|Di, 27. Feb. 2024|1. Leo: Di, 29. Feb. 2000 (In 2 Tagen 24 Jahre)" \
            "2025-02-27|Do, 27. Feb. 2025|1. Leo: Di, 29. Feb. 2000 (In 1 Tag 25 Jahre)" \
            "2025-02-28|Fr, 28. Feb. 2025|*1. Leo: Di, 29. Feb. 2000 (Heute 25 Jahre)" \
            "2024-02-29|Do, 29. Feb. 2024|*1. Leo: Di, 29. Feb. 2000 (Heute 24 Jahre)"; do
    IFS='|' read -r datum heute zeile <<<"$fall"
    { e2e_berichtskopf Schalttag.txt 6 "$heute"; echo "$zeile"; } |
        fall "29. Februar am $datum" 0 --datum "$datum" -- Schalttag.txt
done
e2e_niemand Schalttag.txt 6 'Sa, 01. Mär. 2025' | fall "29. Februar vorbei" 0 --datum 2025-03-01 -- Schalttag.txt
ende
