# geburtstag-import on address books as they are: iOS's stand-in year 1604, Outlook's dates
# A/B/JJJJ in the order the file proves, a day of death, wedding days and Apple's labelled
# dates into a list of their own, a folder of vCards (vdir). Where each export's form comes
# from: tests/begleiter/fixtures/import/QUELLEN.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

IMPORT=$(begleiter_pfad geburtstag-import)
cp "$(dirname "$0")"/../../begleiter/fixtures/import/* "$E2E_ORDNER"/
cp -r "$(dirname "$0")"/../../begleiter/fixtures/vdir "$E2E_ORDNER"/

# fall_import NAME STATUS LISTE ARGUMENTE...: the run, its messages on standard input, the
# list it writes on standard output (UTF-8 with LF, as begleiter_als_liste turns it), or "-"
# for no output at all.
fall_import() {
    local name=$1 status=$2 liste=$3 rc=0 meldungen
    shift 3
    meldungen=$(cat)
    if [ "$liste" = - ]; then
        : >"$E2E_ORDNER/.liste"
    else
        printf '%s' "$liste" | begleiter_als_liste >"$E2E_ORDNER/.liste"
    fi
    begleiter_starten "$IMPORT" /dev/null "$@" || rc=$?
    begleiter_pruefen "$name" "$status" "$rc" "$meldungen" "$E2E_ORDNER/.liste"
}

# 1604 is no year, with X-APPLE-OMIT-YEAR and without it (a sync lost it).
fall_import "iOS: 1604 ist ohne Jahr" 1 'Chidi Okafor | 21.07.1984
' ios-ohne-jahr.vcf <<'TEXT'
geburtstag-import: ios-ohne-jahr.vcf: Anna Bäcker: Geburtstag ohne Jahr ("1604-06-19")
geburtstag-import: ios-ohne-jahr.vcf: Lukasz Zak: Geburtstag ohne Jahr ("1604-11-02")
geburtstag-import: 1 Geburtstag übernommen, 2 ohne Jahr,
                   2 Jahrestage ausgelassen (--jahrestage)
TEXT

# A year that would make somebody older than anybody alive is taken, and named.
datei alt.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Urahn\r\nBDAY:1880-05-01\r\nEND:VCARD\r\n'
fall_import "ein Jahr über 120 Jahre zurück" 0 'Urahn | 01.05.1880
' alt.vcf <<'TEXT'
geburtstag-import: alt.vcf: Urahn: übernommen, wäre aber über 120 Jahre alt; ein Ersatzjahr? ("1880-05-01")
geburtstag-import: 1 Geburtstag übernommen
TEXT

# Outlook with English column names: the order of day and month from the file.
fall_import "Outlook englisch, Tag zuerst bewiesen" 0 'Anna Bäcker | 03.04.1975
Jörg Groß | 14.03.1980
' outlook-tmj.csv <<'TEXT'
geburtstag-import: 2 Geburtstage übernommen,
                   1 Jahrestag ausgelassen (--jahrestage),
                   1 Kontakt ohne Geburtstag
TEXT
printf 'Hochzeit Anna Bäcker | 18.06.2005\n' | begleiter_als_liste >"$E2E_ORDNER/.outlook-tage"
fall_import "Outlook: Hochzeitstag aus \"Anniversary\"" 0 - -o outlook.txt \
    --jahrestage=outlook-tage.txt outlook-tmj.csv <<'TEXT'
geburtstag-import: 2 Geburtstage übernommen, 1 Jahrestag übernommen,
                   1 Kontakt ohne Geburtstag
TEXT
begleiter_datei "Outlook: die Jahrestage" outlook-tage.txt "$E2E_ORDNER/.outlook-tage"
fall_import "Outlook englisch, Monat zuerst bewiesen" 0 'Anna Bäcker | 04.03.1975
Jörg Groß | 14.03.1980
' outlook-mtj.csv <<'TEXT'
geburtstag-import: 2 Geburtstage übernommen
TEXT
fall_import "Outlook englisch, nichts bewiesen" 0 'Anna Bäcker | 04.03.1975
Ben Berg | 05.05.1990
' outlook-offen.csv <<'TEXT'
geburtstag-import: 2 Geburtstage übernommen,
                   Datumsfolge Monat/Tag/Jahr angenommen (--datumsfolge)
TEXT
fall_import "--datumsfolge=TMJ" 0 'Anna Bäcker | 03.04.1975
Ben Berg | 05.05.1990
' --datumsfolge=TMJ outlook-offen.csv <<'TEXT'
geburtstag-import: 2 Geburtstage übernommen
TEXT
fall_import "Outlook, widersprüchlich" 1 'Ben Berg | 05.05.1990
' outlook-widerspruch.csv <<'TEXT'
geburtstag-import: outlook-widerspruch.csv: die Daten widersprechen sich ("14/3/1980" ist Tag/Monat/Jahr, "3/14/1981" Monat/Tag/Jahr); --datumsfolge legt die Folge fest
geburtstag-import: outlook-widerspruch.csv: Anna Bäcker: Datumsfolge der Datei widersprüchlich ("3/4/1975")
geburtstag-import: outlook-widerspruch.csv: Jörg Groß: Datumsfolge der Datei widersprüchlich ("14/3/1980")
geburtstag-import: outlook-widerspruch.csv: Cem Yilmaz: Datumsfolge der Datei widersprüchlich ("3/14/1981")
geburtstag-import: 1 Geburtstag übernommen, 3 mit widersprüchlicher Datumsfolge
TEXT
fall_import "widersprüchlich mit --datumsfolge=MTJ" 1 'Anna Bäcker | 04.03.1975
Cem Yilmaz | 14.03.1981
Ben Berg | 05.05.1990
' --datumsfolge MTJ outlook-widerspruch.csv <<'TEXT'
geburtstag-import: outlook-widerspruch.csv: Jörg Groß: unmögliches Datum ("14/3/1980")
geburtstag-import: 3 Geburtstage übernommen, 1 mit unmöglichem Datum
TEXT
fall_import "--datumsfolge falsch" 2 - --datumsfolge=JMT outlook-offen.csv <<'TEXT'
geburtstag-import: ungültige Datumsfolge "JMT" (TMJ oder MTJ)
"geburtstag-import --help" zeigt die Hilfe.
TEXT

# A day of death: left out and named, unless --verstorbene; not a fault.
fall_import "DEATHDATE" 1 'Greta Vogt | 12.05.1940
' nextcloud.vcf <<'TEXT'
geburtstag-import: nextcloud.vcf: Hermann Vogt: verstorben am 04.03.2020, nicht übernommen
geburtstag-import: nextcloud.vcf: Mia Sommer: Geburtstag ohne Jahr ("--0414")
geburtstag-import: 1 Geburtstag übernommen, 1 ohne Jahr, 1 verstorben,
                   1 Jahrestag ausgelassen (--jahrestage)
TEXT
fall_import "--verstorbene" 1 'Hermann Vogt | 04.03.1938
Greta Vogt | 12.05.1940
' --verstorbene nextcloud.vcf <<'TEXT'
geburtstag-import: nextcloud.vcf: Mia Sommer: Geburtstag ohne Jahr ("--0414")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,
                   1 Jahrestag ausgelassen (--jahrestage)
TEXT
datei tot.vcf 'BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Otto Vogt\r\nBDAY:19300101\r\nDEATHDATE;VALUE=text:Winter 1999\r\nEND:VCARD\r\n'
fall_import "DEATHDATE als Text" 0 '' tot.vcf <<'TEXT'
geburtstag-import: tot.vcf: Otto Vogt: verstorben ("Winter 1999"), nicht übernommen
geburtstag-import: 0 Geburtstage übernommen, 1 verstorben
TEXT

# Wedding days and labelled dates into a list of their own, which geburtstag reads too.
ausgelassen='geburtstag-import: ios-ohne-jahr.vcf: Anna Bäcker: Geburtstag ohne Jahr ("1604-06-19")
geburtstag-import: ios-ohne-jahr.vcf: Lukasz Zak: Geburtstag ohne Jahr ("1604-11-02")
geburtstag-import: nextcloud.vcf: Hermann Vogt: verstorben am 04.03.2020, nicht übernommen
geburtstag-import: nextcloud.vcf: Mia Sommer: Geburtstag ohne Jahr ("--0414")'
printf 'Hochzeit Anna Bäcker | 18.06.2005\nGeburtstag Lena Anna Bäcker | 02.09.2014\nHochzeit Greta Vogt | 18.08.1962\n' |
    begleiter_als_liste >"$E2E_ORDNER/.jahrestage"
fall_import "--jahrestage" 1 'Chidi Okafor | 21.07.1984
Greta Vogt | 12.05.1940
' --jahrestage=tage.txt ios-ohne-jahr.vcf nextcloud.vcf <<TEXT
$ausgelassen
geburtstag-import: 2 Geburtstage übernommen, 3 Jahrestage übernommen,
                   3 ohne Jahr, 1 verstorben
TEXT
begleiter_datei "--jahrestage: die Liste" tage.txt "$E2E_ORDNER/.jahrestage"
begleiter_laedt "geburtstag lädt die Jahrestage" tage.txt
fall_import "--jahrestage noch einmal: niemand doppelt" 1 'Chidi Okafor | 21.07.1984
Greta Vogt | 12.05.1940
' --jahrestage=tage.txt ios-ohne-jahr.vcf nextcloud.vcf <<TEXT
$ausgelassen
geburtstag-import: 2 Geburtstage übernommen, 3 schon in der Liste, 3 ohne Jahr,
                   1 verstorben
TEXT
begleiter_datei "--jahrestage noch einmal: die Liste bleibt" tage.txt "$E2E_ORDNER/.jahrestage"
fall_import "--jahrestage auf die Liste selbst" 2 - -o l.txt --jahrestage=l.txt nextcloud.vcf <<'TEXT'
geburtstag-import: --jahrestage braucht eine Datei eigens dafür, nicht die Liste der Geburtstage.
"geburtstag-import --help" zeigt die Hilfe.
TEXT

# Birthdays without a year into a file of their own, in lines "Name | TT.MM.": kept so,
# they no longer make the status 1; a second run adds nobody twice.
printf 'Anna Bäcker | 19.06.\nLukasz Zak | 02.11.\nMia Sommer | 14.04.\nBen Berg | 14.04.\n' |
    begleiter_als_liste >"$E2E_ORDNER/.ohne-jahr"
fall_import "--ohne-jahr" 0 'Chidi Okafor | 21.07.1984
Greta Vogt | 12.05.1940
Lena Bäcker | 02.09.2014
Oma Vogt | 12.05.1940
Anna Bäcker | 03.01.1979
' --ohne-jahr=ohne.txt ios-ohne-jahr.vcf nextcloud.vcf vdir <<'TEXT'
geburtstag-import: nextcloud.vcf: Hermann Vogt: verstorben am 04.03.2020, nicht übernommen
geburtstag-import: 5 Geburtstage übernommen,
                   4 ohne Jahr übernommen (--ohne-jahr), 1 verstorben,
                   3 Jahrestage ausgelassen (--jahrestage)
TEXT
begleiter_datei "--ohne-jahr: die Datei" ohne.txt "$E2E_ORDNER/.ohne-jahr"
fall_import "--ohne-jahr noch einmal" 0 - --ohne-jahr ohne.txt -o ohne2.txt vdir/freunde <<'TEXT'
geburtstag-import: 1 Geburtstag übernommen, 1 schon in der Liste
TEXT
begleiter_datei "--ohne-jahr noch einmal: die Datei bleibt" ohne.txt "$E2E_ORDNER/.ohne-jahr"
fall_import "--ohne-jahr und --jahrestage in eine Datei" 2 - --ohne-jahr=x.txt --jahrestage=x.txt \
    nextcloud.vcf <<'TEXT'
geburtstag-import: --jahrestage und --ohne-jahr brauchen zwei verschiedene Dateien.
"geburtstag-import --help" zeigt die Hilfe.
TEXT

# A byte-order mark that appending with ">>" on Windows left at a line start makes nobody
# new of the person behind it.
datei marke.txt '\xEF\xBB\xBFAnna | 3.1.1979\r\n\xEF\xBB\xBFChidi Okafor | 21.07.1984\r\n'
cp "$E2E_ORDNER/marke.txt" "$E2E_ORDNER/.marke"
fall_import "U+FEFF am Zeilenanfang" 1 - -o marke.txt ios-ohne-jahr.vcf <<'TEXT'
geburtstag-import: ios-ohne-jahr.vcf: Anna Bäcker: Geburtstag ohne Jahr ("1604-06-19")
geburtstag-import: ios-ohne-jahr.vcf: Lukasz Zak: Geburtstag ohne Jahr ("1604-11-02")
geburtstag-import: 0 Geburtstage übernommen, 1 schon in der Liste, 2 ohne Jahr,
                   2 Jahrestage ausgelassen (--jahrestage)
TEXT
begleiter_datei "U+FEFF am Zeilenanfang: die Liste bleibt" marke.txt "$E2E_ORDNER/.marke"

# A folder: every *.vcf below it, sorted by path, each named by its path; hidden files and
# others are passed over.
fall_import "vdir" 1 'Lena Bäcker | 02.09.2014
Oma Vogt | 12.05.1940
Anna Bäcker | 03.01.1979
' ./vdir <<'TEXT'
geburtstag-import: ./vdir/freunde/ben.VCF: Ben Berg: Geburtstag ohne Jahr ("--04-14")
geburtstag-import: 3 Geburtstage übernommen, 1 ohne Jahr
TEXT
mkdir "$E2E_ORDNER/leer"
fall_import "Ordner ohne vCards" 1 '' leer <<'TEXT'
geburtstag-import: Im Ordner "leer" liegt keine Datei *.vcf.
geburtstag-import: 0 Geburtstage übernommen
TEXT
ende
