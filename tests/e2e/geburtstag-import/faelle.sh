# geburtstag-import end to end: the exports of Google, Thunderbird (vCard 4.0 and CSV),
# Apple, Outlook and Excel as those programs write them, to standard output and into new
# lists that geburtstag loads; appending to lists in their own encoding without adding
# anybody twice; standard input; the command line.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

IMPORT=$(begleiter_pfad geburtstag-import)
cp "$(dirname "$0")"/../../begleiter/fixtures/import/* "$E2E_ORDNER"/

# import_fall NAME STATUS [--aus DATEI] [--ein DATEI] -- ARGUMENTE...: a run of the
# import with the expected messages on standard input; --aus: the exact expected standard
# output (default: none), --ein: standard input (a file of the scratch folder).
import_fall() {
    local name=$1 status=$2 aus=/dev/null ein=/dev/null rc=0
    shift 2
    while [ "$1" != -- ]; do
        case $1 in
            --aus) aus=$2 ;;
            --ein) ein=$2 ;;
        esac
        shift 2
    done
    shift
    begleiter_starten "$IMPORT" "$ein" "$@" || rc=$?
    begleiter_pruefen "$name" "$status" "$rc" "$(cat)" "$aus"
}

# export_fall NAME DATEI STATUS LISTE: the export to standard output and into a new list,
# with the same messages (on standard input) both times; geburtstag loads the list.
export_fall() {
    local name=$1 datei=$2 status=$3 liste=$4 meldungen
    meldungen=$(cat)
    printf '%s' "$liste" | begleiter_als_liste >"$E2E_ORDNER/.liste-$datei"
    printf '%s\n' "$meldungen" |
        import_fall "$name" "$status" --aus "$E2E_ORDNER/.liste-$datei" -- "$datei"
    printf '%s\n' "$meldungen" |
        import_fall "$name mit -o" "$status" -- -o "neu-$datei.txt" "$datei"
    begleiter_datei "$name: die neue Liste" "neu-$datei.txt" "$E2E_ORDNER/.liste-$datei"
    begleiter_laedt "$name: geburtstag lädt die Liste" "neu-$datei.txt"
}

export_fall "Google, vCard 3.0" google.vcf 1 'Anna Bäcker | 03.01.1979
Jürgen Schäfer | 09.01.1957
' <<'TEXT'
geburtstag-import: google.vcf: Renée Dupont: Geburtstag ohne Jahr ("--12-18")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,
                   1 Kontakt ohne Geburtstag
TEXT

export_fall "Thunderbird, vCard 4.0" vcard4.vcf 1 'Łukasz Nowak | 14.07.1985
Mia Schaltjahr | 29.02.2000
' <<'TEXT'
geburtstag-import: vcard4.vcf: Zoë Martin: Geburtstag ohne Jahr ("--0103")
geburtstag-import: vcard4.vcf: Otto Ungefähr: unlesbares Datum ("um 1900")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,
                   1 mit unlesbarem Datum
TEXT

export_fall "Apple, ohne Jahr" apple.vcf 1 'Ayşe Yılmaz | 30.03.1988
' <<'TEXT'
geburtstag-import: apple.vcf: Konrad Weiß: Geburtstag ohne Jahr ("1604-04-05")
geburtstag-import: apple.vcf: Tam Ng: unmögliches Datum ("1992-02-30")
geburtstag-import: 1 Geburtstag übernommen, 1 ohne Jahr,
                   1 mit unmöglichem Datum
TEXT

export_fall "Outlook, deutsch mit ;" outlook.csv 1 'Anna Bäcker | 03.01.1979
Jörg Peter Groß | 05.04.1975
' <<'TEXT'
geburtstag-import: outlook.csv: Kontakt ohne Namen ("1.1.1900")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Namen,
                   1 Kontakt ohne Geburtstag
TEXT

export_fall "Thunderbird, CSV" thunderbird.csv 1 'Renée Dupont | 28.12.2006
Meier, Hans | 29.02.1944
' <<'TEXT'
geburtstag-import: thunderbird.csv: Eva Ohnejahr: Geburtstag ohne Jahr ("1.7.")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,
                   1 Kontakt ohne Geburtstag
TEXT

export_fall "Excel, Unicode-Text" excel.txt 1 'Anna Bäcker | 03.01.1979
Jürgen Schäfer | 09.01.1957
Amélie Brontë | 14.07.1985
' <<'TEXT'
geburtstag-import: excel.txt: Emil Nachtrag: unmögliches Datum ("31.04.1990")
geburtstag-import: 3 Geburtstage übernommen, 1 mit unmöglichem Datum
TEXT

# Everything taken: status 0. Standard input is an export like any other.
datei gut.vcf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1979-01-03\r\nEND:VCARD\r\n'
printf 'Anna | 03.01.1979\n' | begleiter_als_liste >"$E2E_ORDNER/.gut"
echo 'geburtstag-import: 1 Geburtstag übernommen' |
    import_fall "alles übernommen" 0 --aus "$E2E_ORDNER/.gut" -- gut.vcf
printf 'Anna Bäcker | 03.01.1979\nJörg Peter Groß | 05.04.1975\n' | begleiter_als_liste \
    >"$E2E_ORDNER/.outlook"
cat <<'TEXT' | import_fall "Standardeingabe" 1 --ein outlook.csv \
    --aus "$E2E_ORDNER/.outlook" -- -
geburtstag-import: Standardeingabe: Kontakt ohne Namen ("1.1.1900")
geburtstag-import: 2 Geburtstage übernommen, 1 ohne Namen,
                   1 Kontakt ohne Geburtstag
TEXT

# Appending to a list in UTF-16 (as Notepad saves "Unicode"): it stays UTF-16 with CR LF,
# and whoever is in it already, or comes twice, is not added again.
printf 'Anna Bäcker | 3.1.1979\r\nOma | 24.12.1930\r\n' >"$E2E_ORDNER/.text"
{ printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$E2E_ORDNER/.text"; } >"$E2E_ORDNER/utf16.txt"
{
    cat "$E2E_ORDNER/utf16.txt"
    printf 'Jürgen Schäfer | 09.01.1957\r\nAmélie Brontë | 14.07.1985\r\n' |
        iconv -f UTF-8 -t UTF-16LE
} >"$E2E_ORDNER/.utf16-danach"
cat <<'TEXT' | import_fall "an UTF-16-Liste anhängen" 1 -- -o utf16.txt google.vcf excel.txt
geburtstag-import: google.vcf: Renée Dupont: Geburtstag ohne Jahr ("--12-18")
geburtstag-import: excel.txt: Emil Nachtrag: unmögliches Datum ("31.04.1990")
geburtstag-import: 2 Geburtstage übernommen, 3 schon in der Liste, 1 ohne Jahr,
                   1 mit unmöglichem Datum, 1 Kontakt ohne Geburtstag
TEXT
begleiter_datei "UTF-16-Liste bleibt UTF-16" utf16.txt "$E2E_ORDNER/.utf16-danach"
cat <<'TEXT' | import_fall "noch einmal: niemand doppelt" 1 -- --ausgabe=utf16.txt excel.txt
geburtstag-import: excel.txt: Emil Nachtrag: unmögliches Datum ("31.04.1990")
geburtstag-import: 0 Geburtstage übernommen, 3 schon in der Liste,
                   1 mit unmöglichem Datum
TEXT
begleiter_datei "UTF-16-Liste unverändert" utf16.txt "$E2E_ORDNER/.utf16-danach"
begleiter_laedt "geburtstag lädt die UTF-16-Liste" utf16.txt

# Edges of the exports: a line folded with a TAB (RFC 6350 allows it besides the space), a
# quoted-printable escape at the very end of a value (vCard 2.1, as phones write it), a card
# with two BDAY lines (the first counts), the escape \N; a CSV as German Excel saves it, ';'
# between fields and as many ',' in the header, and a row of blank cells, which is nobody.
{
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Ber\r\n\tg\r\nBDAY:1979-01-03\r\nEND:VCARD\r\n'
    printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ren=C3=A9\r\n'
    printf 'BDAY:2006-12-28\r\nEND:VCARD\r\n'
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zwei Daten\r\nBDAY:1980-02-04\r\nBDAY:1981-03-05\r\n'
    printf 'END:VCARD\r\n'
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Marie\\NCurie\r\nBDAY:1967-11-07\r\nEND:VCARD\r\n'
} >"$E2E_ORDNER/kanten.vcf"
export_fall "Kanten einer vCard" kanten.vcf 0 'Anna Berg | 03.01.1979
René | 28.12.2006
Zwei Daten | 04.02.1980
Marie Curie | 07.11.1967
' <<<'geburtstag-import: 4 Geburtstage übernommen'
printf '\xEF\xBB\xBFName;Geburtstag;Telefon, privat;Telefon, dienstlich, mobil\r\n' >"$E2E_ORDNER/kanten.csv"
printf 'Anna Bäcker;03.01.1979;0170 1;0170 2, 0170 3\r\n ; ;  ;\t\r\nJörg;09.01.1957;;\r\n' \
    >>"$E2E_ORDNER/kanten.csv"
export_fall "Kanten einer CSV-Datei" kanten.csv 0 'Anna Bäcker | 03.01.1979
Jörg | 09.01.1957
' <<<'geburtstag-import: 2 Geburtstage übernommen'

# Appending to a list whose last line ends in a lone CR (as old Mac editors end lines): the
# line is closed already, so no empty line comes before the new one.
datei cr-am-ende.txt 'Oma | 24.12.1930\r'
datei .cr-danach 'Oma | 24.12.1930\rAnna Berg | 03.01.1979\rRen\xC3\xA9 | 28.12.2006\rZwei Daten | 04.02.1980\rMarie Curie | 07.11.1967\r'
echo 'geburtstag-import: 4 Geburtstage übernommen' |
    import_fall "an eine Liste mit CR am Ende anhängen" 0 -- -o cr-am-ende.txt kanten.vcf
begleiter_datei "keine leere Zeile nach dem CR" cr-am-ende.txt "$E2E_ORDNER/.cr-danach"

# Characters beyond the basic plane at the edges of a surrogate pair: U+1F3FF (a skin tone,
# D83C DFFF) and U+10000 (D800 DC00), in a vCard as Google writes it (UTF-8) and in Excel's
# "Unicode-Text" (UTF-16); each is one character in the new list and in a UTF-16 list.
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kim 👍🏿\r\nBDAY:1990-04-05\r\nEND:VCARD\r\n' \
    >"$E2E_ORDNER/ebenen.vcf"
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada 𐀀\r\nBDAY:1985-07-14\r\nEND:VCARD\r\n' \
    >>"$E2E_ORDNER/ebenen.vcf"
printf 'Name\tGeburtstag\r\nKim 👍🏿\t05.04.1990\r\nAda 𐀀\t14.07.1985\r\n' |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xFF\xFE'; cat; } >"$E2E_ORDNER/ebenen.txt"
for export in ebenen.vcf ebenen.txt; do
    export_fall "jenseits der Grundebene: $export" $export 0 'Kim 👍🏿 | 05.04.1990
Ada 𐀀 | 14.07.1985
' <<<'geburtstag-import: 2 Geburtstage übernommen'
done
{ printf '\xFF\xFE'; printf 'Oma | 24.12.1930\r\n' | iconv -f UTF-8 -t UTF-16LE; } \
    >"$E2E_ORDNER/ebenen-utf16.txt"
{
    cat "$E2E_ORDNER/ebenen-utf16.txt"
    printf 'Kim 👍🏿 | 05.04.1990\r\nAda 𐀀 | 14.07.1985\r\n' | iconv -f UTF-8 -t UTF-16LE
} >"$E2E_ORDNER/.ebenen-danach"
echo 'geburtstag-import: 2 Geburtstage übernommen' |
    import_fall "jenseits der Grundebene an UTF-16-Liste" 0 -- -o ebenen-utf16.txt ebenen.vcf
begleiter_datei "die UTF-16-Liste hält je ein Paar" ebenen-utf16.txt "$E2E_ORDNER/.ebenen-danach"

# A list in the 8-bit code page with CR line ends and no break after its last line.
datei ansi.txt 'J\xF6rg Peter Gro\xDF | 5.4.1975\rOma | 24.12.1930'
datei .ansi-danach 'J\xF6rg Peter Gro\xDF | 5.4.1975\rOma | 24.12.1930\rAnna B\xE4cker | 03.01.1979\r'
cat <<'TEXT' | import_fall "an ANSI-Liste anhängen" 1 -- -o ansi.txt outlook.csv
geburtstag-import: outlook.csv: Kontakt ohne Namen ("1.1.1900")
geburtstag-import: 1 Geburtstag übernommen, 1 schon in der Liste, 1 ohne Namen,
                   1 Kontakt ohne Geburtstag
TEXT
begleiter_datei "ANSI-Liste bleibt ANSI" ansi.txt "$E2E_ORDNER/.ansi-danach"
begleiter_laedt "geburtstag lädt die ANSI-Liste" ansi.txt

# A faulty list is left alone.
datei kaputt.txt 'Anna | 3.1.1979\nOhne Datum\n'
cp "$E2E_ORDNER/kaputt.txt" "$E2E_ORDNER/.kaputt"
echo 'geburtstag-import: kaputt.txt: Fehlerhafter Eintrag: "Ohne Datum"' |
    import_fall "fehlerhafte Liste" 1 -- -o kaputt.txt gut.vcf
begleiter_datei "fehlerhafte Liste unberührt" kaputt.txt "$E2E_ORDNER/.kaputt"

# Inputs that cannot be read, and the rest is still written.
datei tabelle.csv 'Name,Telefon\nAnna,1\n'
cat <<'TEXT' | import_fall "unlesbare Eingaben" 1 --aus "$E2E_ORDNER/.gut" -- fehlt.vcf tabelle.csv gut.vcf
geburtstag-import: Die Datei "fehlt.vcf" existiert nicht.
geburtstag-import: tabelle.csv: weder vCard noch CSV mit Geburtstagsspalte
geburtstag-import: 1 Geburtstag übernommen
TEXT

# The command line.
begleiter_als_meldung <<'TEXT' >"$E2E_ORDNER/.hilfe"
Aufruf: geburtstag-import [OPTION]... DATEI...
Übernimmt die Geburtstage aus exportierten Adressbüchern in eine Liste für
geburtstag: eine Zeile "Name | TT.MM.JJJJ" je Person, in der Reihenfolge der
Kontakte.

  -o, --ausgabe=LISTE   hängt die neuen Einträge an die Liste LISTE an, in
                        deren Kodierung und Zeilenende, ohne jemanden doppelt
                        aufzunehmen (fehlt sie, wird sie angelegt); sonst
                        erscheint die Liste auf der Standardausgabe.
                        Eigentümer, Gruppe und Rechte der Liste bleiben; eine
                        schreibgeschützte Liste bleibt unverändert
      --jahrestage=LISTE
                        hängt Hochzeitstage (ANNIVERSARY) und die benannten
                        Daten von Apple und Google (X-ABDATE) an die Liste
                        LISTE an, z. B. "Hochzeit Anna Bäcker | 18.06.2005"
      --ohne-jahr=DATEI hängt Geburtstage (und Jahrestage) ohne Jahr als Zeilen
                        "Name | TT.MM." an die Datei DATEI an; geburtstag-ics
                        und geburtstag-erinnern lesen sie, geburtstag nicht
      --datumsfolge=TMJ|MTJ
                        liest Daten wie 3/4/1975 als Tag/Monat/Jahr (TMJ) oder
                        Monat/Tag/Jahr (MTJ), statt die Folge der Datei zu
                        entnehmen
      --verstorbene     übernimmt auch Kontakte mit Todestag (DEATHDATE)
  -h, --help            zeigt diese Hilfe
      --version         zeigt die Version

DATEI ist ein Export als vCard (2.1, 3.0, 4.0) oder CSV (Google, Outlook,
Thunderbird, Excel "Unicode-Text") oder ein Ordner, dessen Dateien *.vcf (auch
in Unterordnern) gelesen werden; "-" liest die Standardeingabe. Kontakte, deren
Geburtstag sich nicht übernehmen lässt, nennt das Programm auf der
Standardfehlerausgabe, am Ende folgt eine Zusammenfassung. Das Jahr 1604 (iOS)
gilt als "ohne Jahr"; wer danach älter als 120 Jahre wäre, wird übernommen und
genannt.

Exit-Status: 0 alles übernommen, was übernommen werden sollte, auch wenn
Verstorbene, schon Vorhandene, Kontakte ohne Geburtstag oder (ohne
--jahrestage) Jahrestage ausgelassen wurden; 1 etwas ausgelassen, das sich
beheben lässt (ein Datum unmöglich, unlesbar, ohne Jahr ohne --ohne-jahr, in
widersprüchlicher Folge, ein Kontakt ohne Namen), eine Eingabe nicht lesbar
oder eine Liste nicht schreibbar; 2 falscher Aufruf.
TEXT
import_fall "--help" 0 --aus "$E2E_ORDNER/.hilfe" -- --help </dev/null
import_fall "-h vor einem Fehler" 0 --aus "$E2E_ORDNER/.hilfe" -- fehlt.vcf -h </dev/null
begleiter_als_meldung <<'TEXT' >"$E2E_ORDNER/.version"
geburtstag-import (geburtstag) 1.01
Copyright 2025-2026 Das geburtstag-Projekt
Lizenz: Expat (MIT) <https://example.org/geburtstag/>
TEXT
import_fall "--version" 0 --aus "$E2E_ORDNER/.version" -- --version </dev/null
cat <<'TEXT' | import_fall "ohne Datei" 2 --
geburtstag-import: Es wurde keine Datei angegeben.
"geburtstag-import --help" zeigt die Hilfe.
TEXT
cat <<'TEXT' | import_fall "unbekannte Option" 2 -- --liste x gut.vcf
geburtstag-import: unbekannte Option "--liste"
"geburtstag-import --help" zeigt die Hilfe.
TEXT
cat <<'TEXT' | import_fall "-o ohne Wert" 2 -- gut.vcf -o
geburtstag-import: Option "-o" braucht einen Wert
"geburtstag-import --help" zeigt die Hilfe.
TEXT
# After "--", "-o" is a file name.
cat <<'TEXT' | import_fall "-- beendet die Optionen" 1 --aus "$E2E_ORDNER/.gut" -- -- gut.vcf -o
geburtstag-import: Die Datei "-o" existiert nicht.
geburtstag-import: 1 Geburtstag übernommen
TEXT

ende
