#include "Bericht.h"

#include "lib/WkReplace.h"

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

rtl::Text FehlerhafterEintrag(rtl::TextView zeile) {
    return rtl::Formatieren(u"Fehlerhafter Eintrag: \"%s\"", {zeile});
}

void FehlerhaftenEintragMelden(rtl::TextView zeile, wk::TKonsole& konsole,
                               plattform::TPlattform& plattform) {
    plattform.Signalton();
    konsole.SchreibeZeile(FehlerhafterEintrag(zeile));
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
    const int jahr = static_cast<int>(rtl::DatumAus(eintrag.Tag).year());
    konsole.SchreibeZeile(rtl::Formatieren(
        u"%s%d. %s: %s (%s %s)",
        {HeuteMarke(eintrag.Tag == heute.GetTag()), laufnummer, eintrag.Name,
         wk::DatumText(eintrag.Geburtsdatum, namen), TageText(eintrag.Tag - heute.GetTag()),
         JahreText(static_cast<std::int64_t>(jahr) - eintrag.Geburtsjahr)}));
}

void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole) {
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

}  // namespace app
