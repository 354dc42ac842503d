#include "Bericht.h"

#include <string_view>

#include "lib/WkReplace.h"
#include "liste/Datumsregeln.h"
#include "liste/Meldung.h"

namespace app {

using namespace std::literals;

rtl::TextView HeuteMarke(bool istHeute) {
    return istHeute ? u"*" : u"";
}

namespace {

void TageAnhaengen(rtl::Text& ziel, std::int64_t tage) {
    if (tage == 0) {
        ziel += u"Heute"sv;
        return;
    }
    ziel += u"In "sv;
    rtl::ZahlAnhaengen(ziel, tage);
    ziel += tage == 1 ? u" Tag"sv : u" Tagen"sv;
}

void JahreAnhaengen(rtl::Text& ziel, std::int64_t jahre) {
    rtl::ZahlAnhaengen(ziel, jahre);
    ziel += jahre == 1 ? u" Jahr"sv : u" Jahre"sv;
}

}  // namespace

rtl::Text TageText(std::int64_t tage) {
    rtl::Text text;
    TageAnhaengen(text, tage);
    return text;
}

rtl::Text JahreText(std::int64_t jahre) {
    rtl::Text text;
    JahreAnhaengen(text, jahre);
    return text;
}

void FehlerhaftenEintragMelden(rtl::TextView zeile, wk::TKonsole& konsole,
                               plattform::TPlattform& plattform) {
    plattform.Signalton();
    konsole.SchreibeZeile(liste::FehlerhafterEintrag(zeile));
}

void BerichtskopfSchreiben(const TBerichtsangaben& angaben, wk::TKonsole& konsole) {
    konsole.SchreibeZeile(rtl::Formatieren(u"Indatei: \"%s\"", {angaben.Indatei}));
    konsole.SchreibeZeile(rtl::Formatieren(u"Vorschautage: %d", {angaben.Vorschautage}));
    konsole.SchreibeZeile(u"");
    konsole.SchreibeZeile(rtl::Formatieren(u"Geburtstage (*=Heute: %s):",
                                           {wk::DatumText(angaben.Heute, angaben.Namen)}));
}

void BerichtszeileSchreiben(const TGeburtstag& eintrag, int laufnummer, const THeute& heute,
                            const rtl::TDatumsnamen& namen, wk::TKonsole& konsole) {
    // "%s%d. %s: %s (%s %s)": mark, number, name, date of birth, days and age, appended in
    // the console's line buffer, as a long preview prints many such lines.
    rtl::Text& zeile = konsole.NeueZeile();
    zeile += HeuteMarke(eintrag.Tag == heute.GetTag());
    rtl::ZahlAnhaengen(zeile, laufnummer);
    zeile += u". "sv;
    zeile += eintrag.Name;
    zeile += u": "sv;
    wk::DatumAnhaengen(zeile, eintrag.Geburtsdatum, namen);
    zeile += u" ("sv;
    TageAnhaengen(zeile, liste::TageBis(heute.GetTag(), eintrag.Tag));
    zeile += u' ';
    JahreAnhaengen(zeile, liste::AlterAm(eintrag.Tag, eintrag.Geburtsjahr));
    zeile += u')';
    konsole.ZeileSchreiben();
}

void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole) {
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

}  // namespace app
