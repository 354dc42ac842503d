#include "Geburtstagsliste.h"

#include <array>

#include "Eintrag.h"
#include "lib/WkReplace.h"
#include "rtl/Kodierung.h"

namespace app {

namespace {

bool BeginntMit(const std::string& bytes, std::string_view marke) {
    return bytes.size() >= marke.size() && std::string_view(bytes).substr(0, marke.size()) == marke;
}

}  // namespace

bool Laden(const plattform::TPlattform& plattform, rtl::TextView indatei, rtl::TListe& liste) {
    std::string bytes;
    if (plattform::DateiGanzLesen(plattform, indatei, bytes) != plattform::TLesen::Ok) return false;

    rtl::TKodierung kodierung;
    std::size_t marke = 0;
    if (BeginntMit(bytes, "\xEF\xBB\xBF")) {
        kodierung = rtl::TKodierung::Utf8;
        marke = 3;
        if (!rtl::IstGueltigesUtf8(std::string_view(bytes).substr(marke))) return false;
    } else if (BeginntMit(bytes, "\xFF\xFE") || BeginntMit(bytes, "\xFE\xFF")) {
        kodierung = bytes[0] == '\xFF' ? rtl::TKodierung::Utf16LE : rtl::TKodierung::Utf16BE;
        marke = 2;
        if (bytes.size() == 3) return false;
    } else {
        kodierung = rtl::IstGueltigesUtf8(bytes) ? rtl::TKodierung::Utf8 : rtl::TKodierung::Ansi;
    }
    bytes.erase(0, marke);
    liste.Fuellen(std::move(bytes), kodierung, plattform.Ansi());
    liste.ZeichenErsetzen(u'\v', u'|');
    return true;
}

rtl::Tagesnummer EintragAuswerten(rtl::TextView zeile, rtl::Tagesnummer heute,
                                  rtl::Tagesnummer& geburtsdatum, std::int32_t& geburtsjahr) {
    return EintragAuswerten<char16_t>(zeile, THeute(heute), geburtsdatum, geburtsjahr);
}

bool EintragGesund(rtl::TextView zeile, rtl::Tagesnummer heute) {
    return EintragPruefen<char16_t>(zeile, THeute(heute)) != 0;
}

void FehlerhaftenEintragMelden(rtl::TextView zeile, wk::TKonsole& konsole,
                               plattform::TPlattform& plattform) {
    plattform.Signalton();
    konsole.SchreibeZeile(rtl::Formatieren(u"Fehlerhafter Eintrag: \"%s\"", {zeile}));
}

bool EintraegePruefen(rtl::TListe& liste, rtl::Tagesnummer heute, wk::TKonsole& konsole,
                      plattform::TPlattform& plattform) {
    // Sound lines move up over the blank ones, so that deleting them costs one pass.
    const std::size_t anzahl = liste.Count();
    const THeute tage(heute);  // once, not for every line
    std::size_t behalten = 0;
    rtl::Text zeile;
    for (std::size_t i = 0; i < anzahl; ++i) {
        liste.Lesen(i, zeile);
        if (rtl::IstLeer(zeile)) continue;
        if (EintragPruefen<char16_t>(zeile, tage) == 0) {
            liste.Loeschen(behalten, i - behalten);
            FehlerhaftenEintragMelden(zeile, konsole, plattform);
            return false;
        }
        if (behalten != i) liste.Kopieren(i, behalten);
        ++behalten;
    }
    liste.Loeschen(behalten, anzahl - behalten);
    return true;
}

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

void BerichtskopfSchreiben(const TBerichtsangaben& angaben, wk::TKonsole& konsole) {
    konsole.SchreibeZeile(rtl::Formatieren(u"Indatei: \"%s\"", {angaben.Indatei}));
    konsole.SchreibeZeile(rtl::Formatieren(u"Vorschautage: %d", {angaben.Vorschautage}));
    konsole.SchreibeZeile(u"");
    konsole.SchreibeZeile(rtl::Formatieren(u"Geburtstage (*=Heute: %s):",
                                           {wk::DatumText(angaben.Heute, angaben.Namen)}));
}

bool BerichtszeileSchreiben(rtl::TextView zeile, const TBerichtsangaben& angaben, int& laufnummer,
                            wk::TKonsole& konsole) {
    const rtl::Tagesnummer heute = angaben.Heute;
    rtl::Tagesnummer geburtsdatum = 0;
    std::int32_t geburtsjahr = 0;
    const rtl::Tagesnummer tag = EintragAuswerten(zeile, heute, geburtsdatum, geburtsjahr);
    if (tag < heute || tag > heute + angaben.Vorschautage - 1) return false;
    ++laufnummer;
    const int jahr = static_cast<int>(rtl::DatumAus(tag).year());
    konsole.SchreibeZeile(rtl::Formatieren(
        u"%s%d. %s: %s (%s %s)",
        {HeuteMarke(tag == heute), laufnummer, rtl::Trimmen(rtl::Wort(1, zeile, u'|')),
         wk::DatumText(geburtsdatum, angaben.Namen), TageText(tag - heute),
         JahreText(static_cast<std::int64_t>(jahr) - geburtsjahr)}));
    return true;
}

void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole) {
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

void Auflisten(const rtl::TListe& liste, const TBerichtsangaben& angaben, wk::TKonsole& konsole) {
    BerichtskopfSchreiben(angaben, konsole);
    int laufnummer = 0;
    rtl::Text zeile;
    for (std::size_t i = 0; i < liste.Count(); ++i) {
        liste.Lesen(i, zeile);
        BerichtszeileSchreiben(zeile, angaben, laufnummer, konsole);
    }
    BerichtsendeSchreiben(laufnummer, konsole);
}

TLauf ListeAbarbeiten(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                      wk::TKonsole& konsole) {
    rtl::TListe liste;
    if (!Laden(plattform, angaben.Indatei, liste)) return TLauf::Ladefehler;
    if (!EintraegePruefen(liste, angaben.Heute, konsole, plattform)) return TLauf::Eintragsfehler;
    Auflisten(liste, angaben, konsole);
    return TLauf::Bericht;
}

}  // namespace app
