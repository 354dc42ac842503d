#include "Bericht.h"

#include "lib/WkReplace.h"
#include "liste/Datumsregeln.h"
#include "liste/Meldung.h"

namespace app {

rtl::Text HeuteMarke(bool istHeute) {
    return istHeute ? u"*" : u"";
}

rtl::Text TageText(std::int64_t tage) {
    if (tage == 0) return u"Heute";
    rtl::Text text = rtl::Formatieren(u"In %d Tag", {tage});
    if (tage != 1) text += u"en";
    return text;
}

rtl::Text JahreText(std::int64_t jahre) {
    rtl::Text text = rtl::Formatieren(u"%d Jahr", {jahre});
    if (jahre != 1) text += u"e";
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
    konsole.SchreibeZeile(rtl::Formatieren(
        u"%s%d. %s: %s (%s %s)", {HeuteMarke(eintrag.Tag == heute.GetTag()), laufnummer,
                                  eintrag.Name, wk::DatumText(eintrag.Geburtsdatum, namen),
                                  TageText(liste::TageBis(heute.GetTag(), eintrag.Tag)),
                                  JahreText(liste::AlterAm(eintrag.Tag, eintrag.Geburtsjahr))}));
}

void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole) {
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

}  // namespace app
