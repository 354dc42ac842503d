/*
 * Cleans names, writes list lines and reads lines without a year. Eintragszeile builds on
 * OhneJahrZeile, so both forms share the "Name | TT.MM." start.
 */
#include "Eintrag.h"

namespace liste {

rtl::Text NameBereinigen(rtl::TextView name) {
    rtl::Text sauber = rtl::Sichtbar(name);
    for (char16_t& z : sauber) {
        // A '|' left in the name would split the line into more words on reading back.
        if (z == u'|') z = u' ';
    }
    // Trimming comes after the replacing, so blanks that were '|' are trimmed too.
    return rtl::Text(rtl::Trimmen(sauber));
}

rtl::Text Eintragszeile(rtl::TextView name, std::int32_t tag, std::int32_t monat,
                        std::int32_t jahr) {
    rtl::Text zeile = OhneJahrZeile(name, tag, monat);
    // Day 5, month 3, year 1990 give "Name | 05.03.1990".
    rtl::ZahlAnhaengen(zeile, jahr, 4);
    return zeile;
}

std::optional<TOhneJahr> OhneJahrZerlegen(rtl::TextView zeile) {
    std::array<rtl::TextView, 2> woerter;
    // Only a split into exactly two words goes on.
    if (rtl::WoerterTeilen(zeile, u'|', woerter) != 2) return std::nullopt;
    TOhneJahr teile;
    teile.Name = rtl::Trimmen(woerter[0]);
    std::array<rtl::TextView, 2> datum;
    if (teile.Name.empty() || rtl::WoerterTeilen(rtl::Trimmen(woerter[1]), u'.', datum) != 2) {
        return std::nullopt;
    }
    // A day or month that is no number becomes 0, which the date check then refuses.
    teile.Tag = rtl::ZahlMitVorgabe(rtl::Trimmen(datum[0]), 0);
    teile.Monat = rtl::ZahlMitVorgabe(rtl::Trimmen(datum[1]), 0);
    // 2000 stands for any leap year: 29 February is a birthday without a year too.
    if (!rtl::IstGueltigesDatum(2000, teile.Monat, teile.Tag)) return std::nullopt;
    return teile;
}

rtl::Text OhneJahrZeile(rtl::TextView name, std::int32_t tag, std::int32_t monat) {
    rtl::Text zeile(name);
    zeile += u" | ";
    rtl::ZahlAnhaengen(zeile, tag, 2);
    zeile += u'.';
    rtl::ZahlAnhaengen(zeile, monat, 2);
    zeile += u'.';
    return zeile;
}

}  // namespace liste
