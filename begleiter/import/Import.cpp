#include "Import.h"

#include <array>
#include <optional>
#include <vector>

#include "Csv.h"
#include "VCard.h"
#include "Zielliste.h"
#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Eintrag.h"
#include "liste/Exitstatus.h"
#include "liste/Meldung.h"

namespace kontakte {

namespace {

constexpr rtl::TextView Ausgabe = u"ausgabe";
constexpr std::array<gemeinsam::TOption, 1> Optionen{{{u'o', Ausgabe, true}}};

constexpr rtl::TextView Hilfe =
    u"Aufruf: geburtstag-import [-o LISTE] DATEI...\n"
    u"Übernimmt die Geburtstage aus exportierten Adressbüchern in eine Liste für\n"
    u"geburtstag: eine Zeile \"Name | TT.MM.JJJJ\" je Person, in der Reihenfolge der\n"
    u"Kontakte.\n"
    u"\n"
    u"  -o, --ausgabe=LISTE  hängt die neuen Einträge an die Liste LISTE an, in deren\n"
    u"                       Kodierung und Zeilenende, ohne jemanden doppelt\n"
    u"                       aufzunehmen (fehlt die Liste, wird sie angelegt); sonst\n"
    u"                       erscheint die Liste auf der Standardausgabe\n"
    u"  -h, --help           zeigt diese Hilfe\n"
    u"      --version        zeigt die Version\n"
    u"\n"
    u"DATEI ist ein Export als vCard (2.1, 3.0, 4.0) oder CSV (Google, Outlook,\n"
    u"Thunderbird, Excel \"Unicode-Text\"); \"-\" liest die Standardeingabe. Kontakte,\n"
    u"deren Geburtstag sich nicht übernehmen lässt, nennt das Programm auf der\n"
    u"Standardfehlerausgabe, am Ende folgt eine Zusammenfassung.\n"
    u"\n"
    u"Exit-Status: 0 alle Geburtstage übernommen, 1 etwas ausgelassen oder nicht\n"
    u"lesbar, 2 falscher Aufruf.\n";

// What the run has counted.
struct TZaehler {
    std::int64_t Uebernommen = 0;
    std::int64_t SchonDa = 0;
    std::int64_t OhneJahr = 0;
    std::int64_t Unmoeglich = 0;
    std::int64_t Unlesbar = 0;
    std::int64_t OhneName = 0;
    std::int64_t NichtDarstellbar = 0;
    std::int64_t OhneGeburtstag = 0;

    bool AllesUebernommen() const {
        return OhneJahr + Unmoeglich + Unlesbar + OhneName + NichtDarstellbar == 0;
    }

    // "12 Geburtstage übernommen, 1 ohne Jahr, 3 Kontakte ohne Geburtstag": what is nought
    // is left out, except what was taken ("nicht übernommen" when the list was not written).
    rtl::Text Zusammenfassung(bool geschrieben) const {
        rtl::Text text = rtl::Formatieren(Uebernommen == 1 ? u"%d Geburtstag" : u"%d Geburtstage",
                                          {Uebernommen});
        text += geschrieben ? u" übernommen" : u" nicht übernommen";
        const std::array<std::pair<std::int64_t, rtl::TextView>, 7> teile{{
            {SchonDa, u"schon in der Liste"},
            {OhneJahr, u"ohne Jahr"},
            {Unmoeglich, u"mit unmöglichem Datum"},
            {Unlesbar, u"mit unlesbarem Datum"},
            {OhneName, u"ohne Namen"},
            {NichtDarstellbar, u"in der Kodierung der Liste nicht darstellbar"},
            {OhneGeburtstag,
             OhneGeburtstag == 1 ? u"Kontakt ohne Geburtstag" : u"Kontakte ohne Geburtstag"},
        }};
        for (const auto& [anzahl, was] : teile) {
            if (anzahl > 0) text += rtl::Formatieren(u", %d %s", {anzahl, was});
        }
        return text;
    }
};

class TImport {
  public:
    TImport(gemeinsam::TBegleiter& begleiter, TZielliste& liste)
        : FBegleiter(begleiter), FListe(liste) {}

    // Reads one export and takes its contacts; false when it could not be read.
    bool Datei(rtl::TextView name) {
        const rtl::TextView bezeichnung = name == gemeinsam::Strich ? u"Standardeingabe" : name;
        // The first line that is not blank tells the kind of export; each line goes to its
        // reader as it is decoded.
        enum class TArt { Offen, VCard, Csv } art = TArt::Offen;
        TVCardLeser vcard;
        TCsvLeser csv;
        const gemeinsam::TEingabe eingabe =
            gemeinsam::ZeilenEinlesen(FBegleiter.GetPlattform(), name, [&](rtl::TextView zeile) {
                if (art == TArt::Offen) {
                    if (rtl::IstLeer(zeile)) return true;
                    art = IstVCard(zeile) ? TArt::VCard : TArt::Csv;
                }
                if (art == TArt::VCard) {
                    vcard.Zeile(zeile);
                } else {
                    csv.Zeile(zeile);
                }
                return true;
            });
        if (eingabe == gemeinsam::TEingabe::KeinText) {
            FBegleiter.Melden(
                rtl::Formatieren(u"Die Datei \"%s\" ist kein lesbarer Text.", {bezeichnung}));
            return false;
        }
        if (eingabe != gemeinsam::TEingabe::Ok) {
            FBegleiter.Melden(gemeinsam::EingabeFehlermeldung(eingabe, name));
            return false;
        }
        if (art == TArt::VCard) {
            Aufnehmen(bezeichnung, vcard.Ende());
            return true;
        }
        const TCsvErgebnis tabelle = csv.Ende();
        if (!tabelle.MitGeburtstagsspalte) {
            FBegleiter.Melden(rtl::Formatieren(
                u"%s: weder vCard noch CSV mit einer Spalte \"Birthday\" oder \"Geburtstag\"",
                {bezeichnung}));
            return false;
        }
        Aufnehmen(bezeichnung, tabelle.Kontakte);
        if (tabelle.OffenesFeld) {
            // What followed may have held contacts: they are in that one field now.
            FBegleiter.Melden(rtl::Formatieren(
                u"%s: ein Feld in Anführungszeichen endet nicht, der Rest der Datei steht darin "
                u"(\"%s\")",
                {bezeichnung, rtl::Sichtbar(*tabelle.OffenesFeld)}));
            return false;
        }
        return true;
    }

    const TZaehler& GetZaehler() const { return FZaehler; }

  private:
    void Aufnehmen(rtl::TextView datei, const std::vector<TKontakt>& kontakte) {
        for (const TKontakt& kontakt : kontakte) {
            if (kontakt.Geburtstag.Befund == TBefund::OhneGeburtstag) {
                ++FZaehler.OhneGeburtstag;
                continue;
            }
            const rtl::Text name = liste::NameBereinigen(kontakt.Name);
            auto melden = [&](std::int64_t& zaehler, rtl::TextView grund) {
                ++zaehler;
                FBegleiter.Melden(rtl::Formatieren(
                    u"%s: %s: %s (\"%s\")", {datei, name, grund, rtl::Sichtbar(kontakt.Wert)}));
            };
            switch (kontakt.Geburtstag.Befund) {
                case TBefund::OhneGeburtstag:
                    continue;
                case TBefund::OhneJahr:
                    melden(FZaehler.OhneJahr, u"Geburtstag ohne Jahr");
                    continue;
                case TBefund::Unmoeglich:
                    melden(FZaehler.Unmoeglich, u"unmögliches Datum");
                    continue;
                case TBefund::Unlesbar:
                    melden(FZaehler.Unlesbar, u"unlesbares Datum");
                    continue;
                case TBefund::Ok:
                    break;
            }
            if (name.empty()) {
                ++FZaehler.OhneName;
                FBegleiter.Melden(rtl::Formatieren(u"%s: Kontakt ohne Namen (\"%s\")",
                                                   {datei, rtl::Sichtbar(kontakt.Wert)}));
                continue;
            }
            switch (FListe.Aufnehmen(name, kontakt.Geburtstag)) {
                case TZielliste::TAufnahme::Neu:
                    ++FZaehler.Uebernommen;
                    break;
                case TZielliste::TAufnahme::SchonDa:
                    ++FZaehler.SchonDa;
                    break;
                case TZielliste::TAufnahme::NichtDarstellbar:
                    melden(FZaehler.NichtDarstellbar,
                           u"Name in der Kodierung der Liste nicht darstellbar");
                    break;
            }
        }
    }

    gemeinsam::TBegleiter& FBegleiter;
    TZielliste& FListe;
    TZaehler FZaehler;
};

// The list to append to, as it was found.
enum class TListenstand {
    Neu,      // there is none yet
    Geladen,  // it exists and was loaded
    Fehler,   // it cannot be appended to; the message is out
};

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
            begleiter.Melden(rtl::Formatieren(
                u"Die Liste \"%s\" enthält ein NUL-Zeichen; was dahinter steht, sähe geburtstag "
                u"nicht.",
                {pfad}));
            break;
    }
    return TListenstand::Fehler;
}

int Ausfuehren(gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile) {
    if (befehlszeile.GetOperanden().empty()) {
        return begleiter.Aufruffehler(u"Es wurde keine Datei angegeben.");
    }
    const rtl::Text ziel = befehlszeile.Wert(Ausgabe).value_or(rtl::Text(gemeinsam::Strich));
    const auto konvention = begleiter.GetPlattform().Textkonvention();
    TZielliste liste(konvention.Zeilenende, konvention.Utf8Marke);
    const bool inDatei = ziel != gemeinsam::Strich;
    const TListenstand stand = inDatei ? ListeLaden(begleiter, ziel, liste) : TListenstand::Neu;
    if (stand == TListenstand::Fehler) return liste::ExitFehler;

    TImport import(begleiter, liste);
    bool gelesen = true;
    for (const rtl::Text& datei : befehlszeile.GetOperanden()) gelesen &= import.Datei(datei);

    // A list that exists and gains nobody stays as it is.
    const bool schreiben = stand == TListenstand::Neu || liste.NeueCount() > 0;
    const bool geschrieben =
        !schreiben || gemeinsam::ErgebnisSchreiben(begleiter, ziel, liste.GetBytes());
    begleiter.Melden(import.GetZaehler().Zusammenfassung(geschrieben));
    return gelesen && geschrieben && import.GetZaehler().AllesUebernommen() ? liste::ExitOk
                                                                            : liste::ExitFehler;
}

}  // namespace

int Importieren(plattform::TPlattform& plattform) {
    static const gemeinsam::TProgrammangaben angaben{u"geburtstag-import", Hilfe, Optionen};
    return gemeinsam::Starten(plattform, angaben, Ausfuehren);
}

}  // namespace kontakte
