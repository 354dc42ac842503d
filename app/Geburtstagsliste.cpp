#include "Geburtstagsliste.h"

#include <array>

#include "lib/WkReplace.h"
#include "rtl/Kodierung.h"
#include "rtl/Zahl.h"

namespace app {

namespace {

using namespace std::chrono;

bool BeginntMit(const std::string& bytes, std::string_view marke) {
    return bytes.size() >= marke.size() && std::string_view(bytes).substr(0, marke.size()) == marke;
}

// The birthday in the given year; 29 February becomes 28 February where the year lacks it.
rtl::Tagesnummer GeburtstagIm(year jahr, month monat, day tag) {
    year_month_day datum{jahr, monat, tag};
    if (!datum.ok()) datum = year_month_day{jahr, monat, day{28}};
    return rtl::TagesnummerAus(datum);
}

}  // namespace

bool Laden(const plattform::TPlattform& plattform, rtl::TextView indatei, rtl::TListe& liste) {
    std::string bytes;
    if (plattform.DateiLesen(indatei, bytes) != plattform::TLesen::Ok) return false;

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
    const rtl::TextView datum = rtl::Trimmen(rtl::Wort(2, zeile, u'|'));
    std::array<rtl::TextView, 3> teile;
    rtl::WoerterTeilen(datum, u'.', teile);
    const std::int32_t tag = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[0]), 0);
    const std::int32_t monat = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[1]), 0);
    geburtsjahr = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[2]), 0);
    const std::optional<rtl::Tagesnummer> geboren = rtl::TagesnummerAus(geburtsjahr, monat, tag);
    if (!geboren) return 0;
    geburtsdatum = *geboren;

    const year_month_day heuteDatum = rtl::DatumAus(heute);
    const month m{static_cast<unsigned>(monat)};
    const day d{static_cast<unsigned>(tag)};
    const rtl::Tagesnummer diesesJahr = GeburtstagIm(heuteDatum.year(), m, d);
    return diesesJahr >= heute ? diesesJahr : GeburtstagIm(heuteDatum.year() + years{1}, m, d);
}

bool EintragGesund(rtl::TextView zeile, rtl::Tagesnummer heute) {
    if (zeile.find(u'|') == rtl::TextView::npos) return false;
    std::array<rtl::TextView, 2> woerter;
    if (rtl::WoerterTeilen(zeile, u'|', woerter) != 2) return false;
    if (rtl::IstLeer(woerter[0]) || rtl::IstLeer(woerter[1])) return false;
    rtl::Tagesnummer geburtsdatum;
    std::int32_t geburtsjahr;
    return EintragAuswerten(zeile, heute, geburtsdatum, geburtsjahr) != 0;
}

bool EintraegePruefen(rtl::TListe& liste, rtl::Tagesnummer heute, wk::TKonsole& konsole,
                      plattform::TPlattform& plattform) {
    // Sound lines move up over the blank ones, so that deleting them costs one pass.
    const std::size_t anzahl = liste.Count();
    std::size_t behalten = 0;
    rtl::Text zeile;
    for (std::size_t i = 0; i < anzahl; ++i) {
        liste.Lesen(i, zeile);
        if (rtl::IstLeer(zeile)) continue;
        if (!EintragGesund(zeile, heute)) {
            liste.Loeschen(behalten, i - behalten);
            plattform.Signalton();
            konsole.SchreibeZeile(rtl::Formatieren(u"Fehlerhafter Eintrag: \"%s\"", {zeile}));
            return false;
        }
        if (behalten != i) liste.Kopieren(i, behalten);
        ++behalten;
    }
    liste.Loeschen(behalten, anzahl - behalten);
    return true;
}

rtl::Text HeuteMarke(bool istHeute) { return istHeute ? u"*" : u""; }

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

void Auflisten(const rtl::TListe& liste, const TBerichtsangaben& angaben, wk::TKonsole& konsole) {
    konsole.SchreibeZeile(rtl::Formatieren(u"Indatei: \"%s\"", {angaben.Indatei}));
    konsole.SchreibeZeile(rtl::Formatieren(u"Vorschautage: %d", {angaben.Vorschautage}));
    konsole.SchreibeZeile(u"");
    konsole.SchreibeZeile(rtl::Formatieren(u"Geburtstage (*=Heute: %s):",
                                           {wk::DatumText(angaben.Heute, angaben.Namen)}));
    const rtl::Tagesnummer heute = angaben.Heute;
    const rtl::Tagesnummer ende = heute + angaben.Vorschautage - 1;
    int laufnummer = 0;
    rtl::Text zeile;
    for (std::size_t i = 0; i < liste.Count(); ++i) {
        liste.Lesen(i, zeile);
        rtl::Tagesnummer geburtsdatum = 0;
        std::int32_t geburtsjahr = 0;
        const rtl::Tagesnummer tag = EintragAuswerten(zeile, heute, geburtsdatum, geburtsjahr);
        if (tag < heute || tag > ende) continue;
        ++laufnummer;
        const int jahr = static_cast<int>(rtl::DatumAus(tag).year());
        konsole.SchreibeZeile(rtl::Formatieren(
            u"%s%d. %s: %s (%s %s)",
            {HeuteMarke(tag == heute), laufnummer, rtl::Trimmen(rtl::Wort(1, zeile, u'|')),
             wk::DatumText(geburtsdatum, angaben.Namen), TageText(tag - heute),
             JahreText(static_cast<std::int64_t>(jahr) - geburtsjahr)}));
    }
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

}  // namespace app
