/*
 * Writes the birthday report to the console: a header, one line per entry of the preview window,
 * and a closing line when none was printed, plus the faulty-entry message with an alert. The day
 * and year phrases come from templates that append to any string type. That lets one line builder
 * fill either a UTF-16 line or a UTF-8 byte line in the console's own buffer before it is written.
 * Callers write the header first, then the lines with rising numbers, then the end.
 */
#include "Bericht.h"

#include <string_view>

#include "lib/WkReplace.h"
#include "liste/Datumsregeln.h"
#include "liste/Meldung.h"

namespace app {

using namespace std::literals;

std::string_view HeuteMarke(bool istHeute) {
    return istHeute ? "*" : "";
}

namespace {

template <class S>
void TageAnhaengen(S& ziel, std::int64_t tage) {
    // Zero days reads "Heute"; else 1 gives "In 1 Tag" and 5 gives "In 5 Tagen".
    if (tage == 0) {
        rtl::AsciiAnhaengen(ziel, "Heute");
        return;
    }
    rtl::AsciiAnhaengen(ziel, "In ");
    rtl::ZahlAnhaengen(ziel, tage);
    rtl::AsciiAnhaengen(ziel, tage == 1 ? " Tag"sv : " Tagen"sv);
}

template <class S>
void JahreAnhaengen(S& ziel, std::int64_t jahre) {
    rtl::ZahlAnhaengen(ziel, jahre);
    // Only exactly 1 takes the singular: 0 gives "0 Jahre".
    rtl::AsciiAnhaengen(ziel, jahre == 1 ? " Jahr"sv : " Jahre"sv);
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
    // The alert sounds before the entry is printed.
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

template <class S, class Z, class N>
void BerichtszeileBauen(S& zeile, const TGeburtstag<Z>& eintrag, int laufnummer,
                        const THeute& heute, const N& namen) {
    // "%s%d. %s: %s (%s %s)": mark, number, name, date of birth, days and age.
    rtl::AsciiAnhaengen(zeile, HeuteMarke(eintrag.Tag == heute.GetTag()));
    rtl::ZahlAnhaengen(zeile, laufnummer);
    rtl::AsciiAnhaengen(zeile, ". ");
    zeile += eintrag.Name;
    rtl::AsciiAnhaengen(zeile, ": ");
    wk::DatumAnhaengen(zeile, eintrag.Geburtsdatum, namen);
    rtl::AsciiAnhaengen(zeile, " (");
    // Days from today to the next birthday, then the age reached on that day.
    TageAnhaengen(zeile, liste::TageBis(heute.GetTag(), eintrag.Tag));
    zeile += Z(' ');
    JahreAnhaengen(zeile, liste::AlterAm(eintrag.Tag, eintrag.Geburtsjahr));
    zeile += Z(')');
}

void BerichtszeileSchreiben(const TGeburtstag<>& eintrag, int laufnummer, const THeute& heute,
                            const rtl::TDatumsnamen& namen, wk::TKonsole& konsole) {
    // The line is built in the console's new line and then written by the matching call.
    BerichtszeileBauen(konsole.NeueZeile(), eintrag, laufnummer, heute, namen);
    konsole.ZeileSchreiben();
}

void BerichtszeileSchreiben(const TGeburtstag<char>& eintrag, int laufnummer, const THeute& heute,
                            const rtl::TKurznamenUtf8& namen, wk::TKonsole& konsole) {
    // The UTF-8 variant appends bytes and UTF-8 names, and writes them with the UTF-8 call.
    BerichtszeileBauen(konsole.NeueUtf8Zeile(), eintrag, laufnummer, heute, namen);
    konsole.Utf8ZeileSchreiben();
}

void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole) {
    // The number of the last line printed is the count of lines, so 0 means the window was empty.
    if (laufnummer == 0) {
        konsole.SchreibeZeile(u"Leider hat niemand in den nächsten Tagen Geburtstag!");
    }
}

}  // namespace app
