/*
 * Runs the import command. It checks the options, loads the birthday list and any side lists for
 * anniversaries and for dates without a year, then reads each operand as a file or as a folder of
 * vCards. Each file's lines go to a vCard or CSV reader, chosen by its first non-blank line. Every
 * contact date then passes through Eintragen, which either picks the list that takes it or reports
 * and counts why it was left out. The lists must be loaded before any input is read, so that
 * entries already present come back as SchonDa. The lists are written only after all inputs are
 * read, then a summary follows and the exit status is chosen.
 */
#include "Import.h"

#include <array>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "Csv.h"
#include "Ordnerlauf.h"
#include "VCard.h"
#include "Zielliste.h"
#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Datumsregeln.h"
#include "liste/Eintrag.h"
#include "liste/Exitstatus.h"
#include "liste/Meldung.h"

namespace kontakte {

namespace {

constexpr rtl::TextView Ausgabe = u"ausgabe";
constexpr rtl::TextView Jahrestage = u"jahrestage";
constexpr rtl::TextView OhneJahr = u"ohne-jahr";
constexpr rtl::TextView Datumsfolge = u"datumsfolge";
constexpr rtl::TextView Verstorbene = u"verstorbene";
// The four options read with Wert in Ausfuehren have true as their third field, and --verstorbene,
// which is only tested with Hat, has false.
constexpr std::array<gemeinsam::TOption, 5> Optionen{{
    {u'o', Ausgabe, true},
    {0, Jahrestage, true},
    {0, OhneJahr, true},
    {0, Datumsfolge, true},
    {0, Verstorbene, false},
}};

constexpr rtl::TextView Hilfe =
    u"Aufruf: geburtstag-import [OPTION]... DATEI...\n"
    u"Übernimmt die Geburtstage aus exportierten Adressbüchern in eine Liste für\n"
    u"geburtstag: eine Zeile \"Name | TT.MM.JJJJ\" je Person, in der Reihenfolge der\n"
    u"Kontakte.\n"
    u"\n"
    u"  -o, --ausgabe=LISTE   hängt die neuen Einträge an die Liste LISTE an, in\n"
    u"                        deren Kodierung und Zeilenende, ohne jemanden doppelt\n"
    u"                        aufzunehmen (fehlt sie, wird sie angelegt); sonst\n"
    u"                        erscheint die Liste auf der Standardausgabe.\n"
    u"                        Eigentümer, Gruppe und Rechte der Liste bleiben; eine\n"
    u"                        schreibgeschützte Liste bleibt unverändert\n"
    u"      --jahrestage=LISTE\n"
    u"                        hängt Hochzeitstage (ANNIVERSARY) und die benannten\n"
    u"                        Daten von Apple und Google (X-ABDATE) an die Liste\n"
    u"                        LISTE an, z. B. \"Hochzeit Anna Bäcker | 18.06.2005\"\n"
    u"      --ohne-jahr=DATEI hängt Geburtstage (und Jahrestage) ohne Jahr als Zeilen\n"
    u"                        \"Name | TT.MM.\" an die Datei DATEI an; geburtstag-ics\n"
    u"                        und geburtstag-erinnern lesen sie, geburtstag nicht\n"
    u"      --datumsfolge=TMJ|MTJ\n"
    u"                        liest Daten wie 3/4/1975 als Tag/Monat/Jahr (TMJ) oder\n"
    u"                        Monat/Tag/Jahr (MTJ), statt die Folge der Datei zu\n"
    u"                        entnehmen\n"
    u"      --verstorbene     übernimmt auch Kontakte mit Todestag (DEATHDATE)\n"
    u"  -h, --help            zeigt diese Hilfe\n"
    u"      --version         zeigt die Version\n"
    u"\n"
    u"DATEI ist ein Export als vCard (2.1, 3.0, 4.0) oder CSV (Google, Outlook,\n"
    u"Thunderbird, Excel \"Unicode-Text\") oder ein Ordner, dessen Dateien *.vcf (auch\n"
    u"in Unterordnern) gelesen werden; \"-\" liest die Standardeingabe. Kontakte, deren\n"
    u"Geburtstag sich nicht übernehmen lässt, nennt das Programm auf der\n"
    u"Standardfehlerausgabe, am Ende folgt eine Zusammenfassung. Das Jahr 1604 (iOS)\n"
    u"gilt als \"ohne Jahr\"; wer danach älter als 120 Jahre wäre, wird übernommen und\n"
    u"genannt.\n"
    u"\n"
    u"Exit-Status: 0 alles übernommen, was übernommen werden sollte, auch wenn\n"
    u"Verstorbene, schon Vorhandene, Kontakte ohne Geburtstag oder (ohne\n"
    u"--jahrestage) Jahrestage ausgelassen wurden; 1 etwas ausgelassen, das sich\n"
    u"beheben lässt (ein Datum unmöglich, unlesbar, ohne Jahr ohne --ohne-jahr, in\n"
    u"widersprüchlicher Folge, ein Kontakt ohne Namen), eine Eingabe nicht lesbar\n"
    u"oder eine Liste nicht schreibbar; 2 falscher Aufruf.\n";

// A date as messages show it: TT.MM.JJJJ, or TT.MM. without a year.
rtl::Text DatumText(const TDatum& datum) {
    // Pruefen in Kontakt.cpp stores a date without a year as Jahr 0, so such a date ends after the
    // second dot.
    rtl::Text text;
    rtl::ZahlAnhaengen(text, datum.Tag, 2);
    text += u'.';
    rtl::ZahlAnhaengen(text, datum.Monat, 2);
    text += u'.';
    if (datum.Jahr > 0) rtl::ZahlAnhaengen(text, datum.Jahr, 4);
    return text;
}

// People older than this at the import are not alive: their year is most likely a stand-in
// (1900, 1800) that an address book wrote for "no year". The oldest person ever was 122.
constexpr std::int32_t HoechstesAlter = 120;

// What the run has counted.
struct TZaehler {
    // New entries in the main birthday list only; the two side lists have their own counters.
    std::int64_t Uebernommen = 0;
    std::int64_t JahrestageUebernommen = 0;
    std::int64_t OhneJahrUebernommen = 0;  // into the list of --ohne-jahr
    // Counted for all three lists, and never reported one by one.
    std::int64_t SchonDa = 0;
    // Dates without a year that were turned away because --ohne-jahr was not given; they make the
    // exit status 1.
    std::int64_t OhneJahr = 0;
    std::int64_t Unmoeglich = 0;
    std::int64_t Unlesbar = 0;
    std::int64_t Widerspruch = 0;
    std::int64_t OhneName = 0;
    std::int64_t NichtDarstellbar = 0;
    std::int64_t Verstorben = 0;
    std::int64_t JahrestageAusgelassen = 0;  // there was no --jahrestage
    std::int64_t OhneGeburtstag = 0;
    // Both flags can be set when different files led to different assumed orders.
    bool AngenommenTagZuerst = false;  // a file's order of A/B/JJJJ was assumed
    bool AngenommenMonatZuerst = false;

    // True when nothing was left out that the user may have to mend.
    bool AllesUebernommen() const {
        // Dead contacts, entries already present, contacts without a birthday and anniversaries
        // skipped for lack of --jahrestage are left out of this sum. This matches exit status 0 in
        // the help text.
        return OhneJahr + Unmoeglich + Unlesbar + Widerspruch + OhneName + NichtDarstellbar == 0;
    }

    // "12 Geburtstage übernommen", "1 ohne Jahr", "3 Kontakte ohne Geburtstag": what is
    // nought is left out, except what was taken ("nicht übernommen" when the list was not
    // written).
    std::vector<rtl::Text> Zusammenfassung(bool geschrieben) const {
        // The first line is always present, even with nought, e.g. "0 Geburtstage übernommen". The
        // singular form is used only for exactly 1.
        std::vector<rtl::Text> text{
            rtl::Formatieren(Uebernommen == 1 ? u"%d Geburtstag %s" : u"%d Geburtstage %s",
                             {Uebernommen, geschrieben ? u"übernommen" : u"nicht übernommen"})};
        // Most labels have no singular or plural form because they follow a count without a noun,
        // e.g. "3 ohne Jahr".
        const std::array<std::pair<std::int64_t, rtl::TextView>, 12> teile{{
            {JahrestageUebernommen,
             JahrestageUebernommen == 1 ? u"Jahrestag übernommen" : u"Jahrestage übernommen"},
            {OhneJahrUebernommen, u"ohne Jahr übernommen (--ohne-jahr)"},
            {SchonDa, u"schon in der Liste"},
            {OhneJahr, u"ohne Jahr"},
            {Unmoeglich, u"mit unmöglichem Datum"},
            {Unlesbar, u"mit unlesbarem Datum"},
            {Widerspruch, u"mit widersprüchlicher Datumsfolge"},
            {OhneName, u"ohne Namen"},
            {NichtDarstellbar, u"in der Kodierung der Liste nicht darstellbar"},
            {Verstorben, u"verstorben"},
            {JahrestageAusgelassen, JahrestageAusgelassen == 1
                                        ? u"Jahrestag ausgelassen (--jahrestage)"
                                        : u"Jahrestage ausgelassen (--jahrestage)"},
            {OhneGeburtstag,
             OhneGeburtstag == 1 ? u"Kontakt ohne Geburtstag" : u"Kontakte ohne Geburtstag"},
        }};
        // Only counts above nought produce a line, in the order of the array.
        for (const auto& [anzahl, was] : teile) {
            if (anzahl > 0) text.push_back(rtl::Formatieren(u"%d %s", {anzahl, was}));
        }
        // The assumption is noted once per run, however many files assumed it.
        if (AngenommenTagZuerst)
            text.emplace_back(u"Datumsfolge Tag/Monat/Jahr angenommen (--datumsfolge)");
        if (AngenommenMonatZuerst) {
            text.emplace_back(u"Datumsfolge Monat/Tag/Jahr angenommen (--datumsfolge)");
        }
        return text;
    }
};

// What the command line sets for reading the contacts.
struct TEinstellungen {
    // Empty when the order comes from each file; true for MTJ, false for TMJ.
    std::optional<bool> MonatZuerst;  // --datumsfolge
    bool Verstorbene = false;
    // Set once in Ausfuehren, so every age in the run is measured on the same day.
    std::chrono::year_month_day Heute{};  // for the age

    // The age on the day of the import of somebody born on `datum`.
    std::int32_t Alter(const TDatum& datum) const {
        // Eintragen only calls this for dates with Befund Ok, so the year is never 0 here.
        return liste::AlterAn(rtl::TagesnummerAus(Heute), static_cast<unsigned>(datum.Monat),
                              static_cast<unsigned>(datum.Tag), datum.Jahr);
    }
};

// Takes the contacts of every operand into the lists it is given, and keeps one set of counters
// for the whole run. The settings and lists are owned by Ausfuehren and must outlive this object.
class TImport {
  public:
    TImport(gemeinsam::TBegleiter& begleiter, const TEinstellungen& einstellungen,
            TZielliste& liste, TZielliste* jahrestage, TZielliste* ohneJahr)
        : FBegleiter(begleiter),
          FEinstellungen(einstellungen),
          FListe(liste),
          FJahrestage(jahrestage),
          FOhneJahr(ohneJahr) {}

    // Reads one export, or every vCard below a folder, and takes the contacts; false when
    // something could not be read.
    bool Eingabe(rtl::TextView name) {
        // "-" goes straight to Datei, so standard input is never looked up as a folder.
        if (name == gemeinsam::Strich) return Datei(name);
        const std::optional<TOrdnerinhalt> ordner =
            OrdnerDurchgehen(FBegleiter.GetPlattform(), name);
        // OrdnerDurchgehen gives nothing when the name is not a folder, and the name is then read
        // as one export.
        if (!ordner) return Datei(name);
        bool gelesen = true;
        // A fehler of 0 marks a folder skipped for its depth, not a failed system call; either
        // case makes the result false.
        for (const auto& [pfad, fehler] : ordner->Unlesbar) {
            gelesen = false;
            FBegleiter.Melden(
                fehler == 0
                    ? rtl::Formatieren(u"Der Ordner \"%s\" liegt zu tief und wurde nicht gelesen.",
                                       {pfad})
                    : rtl::Formatieren(
                          u"Der Ordner \"%s\" konnte nicht gelesen werden: %s (Fehlercode %d).",
                          {pfad, FBegleiter.GetPlattform().Fehlertext(fehler), fehler}));
        }
        // When only unreadable folders were found, they have been reported already, so the message
        // about no *.vcf file is kept for a folder that is truly empty.
        if (ordner->Dateien.empty() && ordner->Unlesbar.empty()) {
            FBegleiter.Melden(
                rtl::Formatieren(u"Im Ordner \"%s\" liegt keine Datei *.vcf.", {name}));
            return false;
        }
        // With &= every file is still read after one fails, unlike && which would stop.
        for (const rtl::Text& datei : ordner->Dateien) gelesen &= Datei(datei);
        return gelesen;
    }

    const TZaehler& GetZaehler() const { return FZaehler; }

  private:
    bool Datei(rtl::TextView name) {
        const rtl::TextView bezeichnung = name == gemeinsam::Strich ? u"Standardeingabe" : name;
        // The first line that is not blank tells the kind of export; each line goes to its
        // reader as it is decoded.
        enum class TArt { Offen, VCard, Csv } art = TArt::Offen;
        // Both readers are built, but only one ever receives lines; the other is never asked for
        // its result.
        TVCardLeser vcard;
        TCsvLeser csv(FEinstellungen.MonatZuerst);
        const gemeinsam::TEingabe eingabe =
            gemeinsam::ZeilenEinlesen(FBegleiter.GetPlattform(), name, [&](rtl::TextView zeile) {
                if (art == TArt::Offen) {
                    // Blank lines before the first content are skipped; once the kind is fixed,
                    // blank lines go to the reader.
                    if (rtl::IstLeer(zeile)) return true;
                    // Anything not recognised as vCard is handed to the CSV reader, which later
                    // decides whether there is a date column.
                    art = IstVCard(zeile) ? TArt::VCard : TArt::Csv;
                }
                if (art == TArt::VCard) {
                    vcard.Zeile(zeile);
                } else {
                    csv.Zeile(zeile);
                }
                return true;
            });
        // Undecodable bytes get their own message; every other failure is worded by
        // EingabeFehlermeldung.
        if (eingabe == gemeinsam::TEingabe::KeinText) {
            FBegleiter.Melden(
                rtl::Formatieren(u"Die Datei \"%s\" ist kein lesbarer Text.", {bezeichnung}));
            return false;
        }
        if (eingabe != gemeinsam::TEingabe::Ok) {
            FBegleiter.Melden(gemeinsam::EingabeFehlermeldung(eingabe, name));
            return false;
        }
        // A vCard file counts as read even when its contacts are all reported as not taken.
        if (art == TArt::VCard) {
            Aufnehmen(bezeichnung, vcard.Ende());
            return true;
        }
        const TCsvErgebnis tabelle = csv.Ende();
        // Without a date column in the header the file is neither kind of export, and nothing from
        // it is taken.
        if (!tabelle.MitGeburtstagsspalte) {
            FBegleiter.Melden(
                rtl::Formatieren(u"%s: weder vCard noch CSV mit Geburtstagsspalte", {bezeichnung}));
            return false;
        }
        // The order is reported before the contacts, so the file's contradiction message comes
        // before the per-contact Widerspruch messages it explains.
        Datumsfolge(bezeichnung, tabelle);
        Aufnehmen(bezeichnung, tabelle.Kontakte);
        // The contacts read before the open quote are still taken, but the file counts as not
        // fully read, which gives exit status 1.
        if (tabelle.OffenesFeld) {
            // What followed may have held contacts: they are in that one field now.
            FBegleiter.Melden(rtl::Formatieren(
                u"%s: Anführungszeichen ohne Ende; der Rest steht im Feld (\"%s\")",
                {bezeichnung, rtl::Sichtbar(*tabelle.OffenesFeld)}));
            return false;
        }
        return true;
    }

    // Tells what the file said of the order of day and month.
    void Datumsfolge(rtl::TextView datei, const TCsvErgebnis& tabelle) {
        // A contradiction is reported once per file. An assumed order only sets a flag for the
        // summary. A given or proved order stays silent, as does a file without dates that depend
        // on the order.
        switch (tabelle.Folgenquelle) {
            case TFolgenquelle::Widerspruch:
                FBegleiter.Melden(rtl::Formatieren(
                    u"%s: die Daten widersprechen sich (\"%s\" ist Tag/Monat/Jahr, \"%s\" "
                    u"Monat/Tag/Jahr); --datumsfolge legt die Folge fest",
                    {datei, rtl::Sichtbar(tabelle.BeweisTagZuerst),
                     rtl::Sichtbar(tabelle.BeweisMonatZuerst)}));
                break;
            case TFolgenquelle::Angenommen:
                (tabelle.MonatZuerst ? FZaehler.AngenommenMonatZuerst
                                     : FZaehler.AngenommenTagZuerst) = true;
                break;
            case TFolgenquelle::Keine:
            case TFolgenquelle::Vorgabe:
            case TFolgenquelle::Bewiesen:
                break;
        }
    }

    void Aufnehmen(rtl::TextView datei, const std::vector<TKontakt>& kontakte) {
        for (const TKontakt& kontakt : kontakte) {
            // The cleaned name is used for the birthday and also as the end of every anniversary
            // label.
            const rtl::Text name = liste::NameBereinigen(kontakt.Name);
            // A dead contact counts as dead only if it has a date to take. One without a birthday
            // or anniversaries falls through and is counted under OhneGeburtstag instead.
            const bool etwas =
                kontakt.Geburtstag.Befund != TBefund::OhneGeburtstag || !kontakt.Jahrestage.empty();
            if (etwas && kontakt.Todestag && !FEinstellungen.Verstorbene) {
                ++FZaehler.Verstorben;
                // A readable death date is shown as a date; otherwise the raw value as it stood in
                // the export.
                const rtl::Text tod =
                    kontakt.Todestag->Befund == TBefund::Ok ||
                            kontakt.Todestag->Befund == TBefund::OhneJahr
                        ? u"am " + DatumText(*kontakt.Todestag)
                        : rtl::Formatieren(u"(\"%s\")", {rtl::Sichtbar(kontakt.TodWert)});
                FBegleiter.Melden(rtl::Formatieren(u"%s: %s: verstorben %s, nicht übernommen",
                                                   {datei, name, tod}));
                continue;
            }
            // A contact without a birthday is counted, but the loop below still processes its
            // anniversaries.
            if (kontakt.Geburtstag.Befund == TBefund::OhneGeburtstag) {
                ++FZaehler.OhneGeburtstag;
            } else {
                Eintragen(datei, name, kontakt.Geburtstag, kontakt.Wert, FListe, false);
            }
            for (const TJahrestag& tag : kontakt.Jahrestage) {
                // Anniversaries with an empty date are skipped without being counted.
                if (tag.Datum.Befund == TBefund::OhneGeburtstag) continue;
                if (FJahrestage == nullptr) {
                    ++FZaehler.JahrestageAusgelassen;
                    continue;
                }
                // Label and name are joined by one space, e.g. "Hochzeit" and "Anna Bäcker" give
                // "Hochzeit Anna Bäcker". An empty label leaves the name alone.
                rtl::Text bezeichnung = liste::NameBereinigen(tag.Bezeichnung);
                if (!bezeichnung.empty() && !name.empty()) bezeichnung += u' ';
                bezeichnung += name;
                // Without a name, an empty text is passed so that Eintragen reports a contact
                // without a name, instead of entering the label on its own.
                Eintragen(datei, name.empty() ? rtl::Text() : bezeichnung, tag.Datum, tag.Wert,
                          *FJahrestage, true);
            }
        }
    }

    // Takes one date of a contact into the list (or the one without years), or says why not.
    void Eintragen(rtl::TextView datei, rtl::TextView name, const TDatum& datum, rtl::TextView wert,
                   TZielliste& liste, bool jahrestag) {
        // Counts the reason and reports it with the raw value from the export, so the user can
        // find the contact.
        auto melden = [&](std::int64_t& zaehler, rtl::TextView grund) {
            ++zaehler;
            FBegleiter.Melden(rtl::Formatieren(u"%s: %s: %s (\"%s\")",
                                               {datei, name, grund, rtl::Sichtbar(wert)}));
        };
        // The target changes only for a date without a year when --ohne-jahr was given.
        TZielliste* ziel = &liste;
        switch (datum.Befund) {
            case TBefund::OhneGeburtstag:
                // Nothing to take and nothing to count here; the caller counts contacts without a
                // birthday.
                return;
            case TBefund::OhneJahr:
                if (FOhneJahr == nullptr) {
                    melden(FZaehler.OhneJahr,
                           jahrestag ? u"Jahrestag ohne Jahr" : u"Geburtstag ohne Jahr");
                    return;
                }
                // Anniversaries without a year go to the same --ohne-jahr file as birthdays.
                ziel = FOhneJahr;
                break;
            case TBefund::Unmoeglich:
                melden(FZaehler.Unmoeglich, u"unmögliches Datum");
                return;
            case TBefund::Unlesbar:
                melden(FZaehler.Unlesbar, u"unlesbares Datum");
                return;
            case TBefund::Widerspruch:
                melden(FZaehler.Widerspruch, u"Datumsfolge der Datei widersprüchlich");
                return;
            case TBefund::Ok:
                break;
        }
        // The name is checked only after the date, so a nameless contact with a bad date is
        // reported for the date.
        if (name.empty()) {
            ++FZaehler.OhneName;
            FBegleiter.Melden(
                rtl::Formatieren(u"%s: Kontakt ohne Namen (\"%s\")", {datei, rtl::Sichtbar(wert)}));
            return;
        }
        switch (ziel->Aufnehmen(name, datum)) {
            case TZielliste::TAufnahme::Neu:
                // The --ohne-jahr list is tested first, so an anniversary without a year counts as
                // OhneJahrUebernommen, not as an anniversary.
                ++(ziel == FOhneJahr ? FZaehler.OhneJahrUebernommen
                   : jahrestag       ? FZaehler.JahrestageUebernommen
                                     : FZaehler.Uebernommen);
                break;
            case TZielliste::TAufnahme::SchonDa:
                // A duplicate is counted but not reported, and skips the age check.
                ++FZaehler.SchonDa;
                return;
            case TZielliste::TAufnahme::NichtDarstellbar:
                melden(FZaehler.NichtDarstellbar,
                       u"Name in der Kodierung der Liste nicht darstellbar");
                return;
        }
        // A stand-in year must not pass unseen; the date is taken, as it may be true.
        if (!jahrestag && ziel != FOhneJahr && FEinstellungen.Alter(datum) > HoechstesAlter) {
            FBegleiter.Melden(rtl::Formatieren(
                u"%s: %s: übernommen, wäre aber über %d Jahre alt; ein Ersatzjahr? (\"%s\")",
                {datei, name, HoechstesAlter, rtl::Sichtbar(wert)}));
        }
    }

    gemeinsam::TBegleiter& FBegleiter;
    const TEinstellungen& FEinstellungen;
    TZielliste& FListe;
    TZielliste* FJahrestage;  // none without --jahrestage
    TZielliste* FOhneJahr;    // none without --ohne-jahr
    TZaehler FZaehler;
};

// The list to append to, as it was found.
enum class TListenstand {
    Neu,      // there is none yet
    Geladen,  // it exists and was loaded
    Fehler,   // it cannot be appended to; the message is out
};

// Loads an existing list so that new entries are appended to it and duplicates are found. A
// missing file is not an error: it is created when written.
TListenstand ListeLaden(gemeinsam::TBegleiter& begleiter, rtl::TextView pfad, TZielliste& liste) {
    const plattform::TPlattform& plattform = begleiter.GetPlattform();
    if (!plattform.DateiExistiert(pfad)) return TListenstand::Neu;
    std::string bytes;
    const gemeinsam::TEingabe eingabe = gemeinsam::EingabeGanzLesen(plattform, pfad, bytes);
    if (eingabe != gemeinsam::TEingabe::Ok) {
        begleiter.Melden(gemeinsam::EingabeFehlermeldung(eingabe, pfad));
        return TListenstand::Fehler;
    }
    rtl::Text fehlerzeile;
    // Each failing case has already reported itself, so the caller only has to stop with an error.
    switch (liste.Laden(std::move(bytes), plattform.Ansi(), fehlerzeile)) {
        case TZielliste::TLaden::Ok:
            return TListenstand::Geladen;
        case TZielliste::TLaden::Undekodierbar:
            begleiter.Melden(rtl::Formatieren(u"Die Liste \"%s\" ist kein lesbarer Text.", {pfad}));
            break;
        case TZielliste::TLaden::Fehlerhaft:
            begleiter.Melden(rtl::Formatieren(
                u"%s: %s", {pfad, liste::FehlerhafterEintrag(rtl::Sichtbar(fehlerzeile))}));
            break;
        case TZielliste::TLaden::MitNul:
            begleiter.Melden(
                rtl::Formatieren(u"Die Liste \"%s\" enthält ein NUL-Zeichen.", {pfad}));
            break;
    }
    return TListenstand::Fehler;
}

// The order that --datumsfolge names, or nothing for a wrong value.
std::optional<bool> FolgeLesen(rtl::TextView wert) {
    // Case is ignored, so "tmj" also works. false means day first.
    if (GleichOhneGross(wert, u"TMJ")) return false;
    if (GleichOhneGross(wert, u"MTJ")) return true;
    return std::nullopt;
}

// One list the run writes: where, and what it holds.
struct TZiel {
    rtl::Text Pfad;
    TZielliste Liste;
    TListenstand Stand = TListenstand::Neu;

    // marke asks for a UTF-8 byte-order mark at the start of the written list.
    TZiel(rtl::TextView pfad, const plattform::TPlattform::TTextkonvention& konvention, bool marke,
          TZielliste::TArt art = TZielliste::TArt::Geburtstage)
        : Pfad(pfad), Liste(konvention.Zeilenende, marke, art) {}

    // Writes the list unless it exists and gained nobody; false when it could not be.
    bool Schreiben(gemeinsam::TBegleiter& begleiter) const {
        // An existing list that gained nobody is left alone. A new list, or standard output whose
        // Stand stays Neu, is always written, even when it is empty.
        if (Stand != TListenstand::Neu && Liste.NeueCount() == 0) return true;
        return gemeinsam::ErgebnisSchreiben(begleiter, Pfad, Liste.GetBytes());
    }
};

int Ausfuehren(gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile) {
    // A missing operand is a usage error, reported before any file is touched.
    if (befehlszeile.GetOperanden().empty()) {
        return begleiter.Aufruffehler(u"Es wurde keine Datei angegeben.");
    }
    plattform::TPlattform& plattform = begleiter.GetPlattform();
    TEinstellungen einstellungen;
    einstellungen.Verstorbene = befehlszeile.Hat(Verstorbene);
    einstellungen.Heute = plattform.Heute();
    if (const std::optional<rtl::Text> folge = befehlszeile.Wert(Datumsfolge)) {
        // A wrong value stops the run as a usage error before any list is loaded.
        einstellungen.MonatZuerst = FolgeLesen(*folge);
        if (!einstellungen.MonatZuerst) {
            return begleiter.Aufruffehler(
                rtl::Formatieren(u"ungültige Datumsfolge \"%s\" (TMJ oder MTJ)", {*folge}));
        }
    }
    // Without -o the list goes to standard output, named by "-".
    const rtl::Text ziel = befehlszeile.Wert(Ausgabe).value_or(rtl::Text(gemeinsam::Strich));
    const std::optional<rtl::Text> jahrestagsziel = befehlszeile.Wert(Jahrestage);
    const std::optional<rtl::Text> ohneJahrZiel = befehlszeile.Wert(OhneJahr);
    // The lists beside the birthdays are files of their own; two writes of one file would
    // leave only the last.
    auto dieselbe = [&](const rtl::Text& a, const rtl::Text& b) {
        // Plain string equality is tried first; DieselbeDatei is the second test.
        return a == b || plattform.DieselbeDatei(a, b);
    };
    for (const auto& [neben, option] :
         {std::pair{jahrestagsziel, Jahrestage}, std::pair{ohneJahrZiel, OhneJahr}}) {
        // A side list may not be standard output, an empty name or the birthday list itself.
        if (neben && (*neben == gemeinsam::Strich || neben->empty() || dieselbe(*neben, ziel))) {
            return begleiter.Aufruffehler(rtl::Formatieren(
                u"--%s braucht eine Datei eigens dafür, nicht die Liste der Geburtstage.",
                {option}));
        }
    }
    if (jahrestagsziel && ohneJahrZiel && dieselbe(*jahrestagsziel, *ohneJahrZiel)) {
        return begleiter.Aufruffehler(
            u"--jahrestage und --ohne-jahr brauchen zwei verschiedene Dateien.");
    }

    const auto konvention = plattform.Textkonvention();
    // With output to standard output nothing is loaded, so duplicates are only checked among the
    // entries of this run.
    const bool inDatei = ziel != gemeinsam::Strich;
    // A byte-order mark in the middle of a list (">>" onto one) would become part of a name.
    TZiel liste(ziel, konvention,
                konvention.Utf8Marke && (inDatei || plattform.AusgabeBeginntNeu()));
    if (inDatei) liste.Stand = ListeLaden(begleiter, ziel, liste.Liste);
    // A list that cannot be appended to ends the run before any input is read; its message is
    // already out.
    if (liste.Stand == TListenstand::Fehler) return liste::ExitFehler;
    // A list beside the birthdays, loaded to append to; false when it cannot be.
    auto nebenliste = [&](std::optional<TZiel>& neben, const std::optional<rtl::Text>& pfad,
                          TZielliste::TArt art) {
        // An option that was not given needs no list and does not count as a failure.
        if (!pfad) return true;
        // Side lists are always files, so they take the convention's mark without the
        // standard-output test.
        neben.emplace(*pfad, konvention, konvention.Utf8Marke, art);
        neben->Stand = ListeLaden(begleiter, *pfad, neben->Liste);
        return neben->Stand != TListenstand::Fehler;
    };
    std::optional<TZiel> jahrestage;
    std::optional<TZiel> ohneJahr;
    // Anniversaries use the birthday list format, and the list without years uses its own. If the
    // first list fails, the second is not loaded.
    if (!nebenliste(jahrestage, jahrestagsziel, TZielliste::TArt::Geburtstage) ||
        !nebenliste(ohneJahr, ohneJahrZiel, TZielliste::TArt::OhneJahr)) {
        return liste::ExitFehler;
    }

    // The pointers go into the optionals, which are not reset afterwards, so they stay valid for
    // the whole import.
    TImport import(begleiter, einstellungen, liste.Liste, jahrestage ? &jahrestage->Liste : nullptr,
                   ohneJahr ? &ohneJahr->Liste : nullptr);
    bool gelesen = true;
    // Every operand is read even after one fails; the failure is only kept for the exit status.
    for (const rtl::Text& datei : befehlszeile.GetOperanden()) gelesen &= import.Eingabe(datei);

    const bool geschrieben = liste.Schreiben(begleiter);
    // Each side list that exists is written whatever happened to the main list. An absent one
    // counts as written.
    bool nebenbei = !jahrestage || jahrestage->Schreiben(begleiter);
    nebenbei &= !ohneJahr || ohneJahr->Schreiben(begleiter);
    // The summary follows the writes, so it can say "nicht übernommen" when the main list failed.
    begleiter.Aufzaehlen(import.GetZaehler().Zusammenfassung(geschrieben));
    // Exit 0 needs every input read, every list written and nothing mendable left out; all else
    // gives ExitFehler.
    return gelesen && geschrieben && nebenbei && import.GetZaehler().AllesUebernommen()
               ? liste::ExitOk
               : liste::ExitFehler;
}

}  // namespace

int Importieren(plattform::TPlattform& plattform) {
    // Built once on the first call and kept for the program's lifetime, as Starten receives it by
    // reference.
    static const gemeinsam::TProgrammangaben angaben{u"geburtstag-import", Hilfe, Optionen};
    return gemeinsam::Starten(plattform, angaben, Ausfuehren);
}

}  // namespace kontakte
