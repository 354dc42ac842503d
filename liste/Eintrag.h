// One line of a birthday list, read and written: "Name | TT.MM.JJJJ".
//
// An entry is sound when its line holds exactly one name and one valid date of birth,
// delimited by '|', each trimmed of blanks. The reading works on UTF-16 text and directly on
// the bytes the reading stages hand on (Ausschnitt.h): everything it looks at is ASCII, which
// those bytes keep as single bytes of their own. Writing gives a line that reads back as
// exactly its name and date.
//
// A list that a program keeps beside the birthday list for birthdays without a year holds
// lines "Name | TT.MM."; such a line is never a sound entry of a birthday list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"
#include "rtl/Zahl.h"

namespace liste {

// The trimmed date word of an entry: day, month and year of birth; true when they form a
// valid date.
template <class Z>
bool GeburtLesen(std::basic_string_view<Z> datum, std::int32_t& tag, std::int32_t& monat,
                 std::int32_t& jahr) {
    std::array<std::basic_string_view<Z>, 3> teile;
    rtl::WoerterTeilen<Z>(datum, Z('.'), teile);
    tag = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[0]), 0);
    monat = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[1]), 0);
    jahr = rtl::ZahlMitVorgabe(rtl::Trimmen(teile[2]), 0);
    return rtl::IstGueltigesDatum(jahr, monat, tag);
}

// The parts of a sound entry line: its trimmed name and its date of birth.
template <class Z>
struct TEintragsteile {
    std::basic_string_view<Z> Name;
    std::int32_t Tag = 0;
    std::int32_t Monat = 0;
    std::int32_t Jahr = 0;
};

// The parts of the line when it is a sound entry (exactly one name and one valid date of
// birth, delimited by '|'), else nothing; a blank line is no entry either.
template <class Z>
std::optional<TEintragsteile<Z>> EintragZerlegen(std::basic_string_view<Z> zeile) {
    std::array<std::basic_string_view<Z>, 2> woerter;
    if (rtl::WoerterTeilen<Z>(zeile, Z('|'), woerter) != 2) return std::nullopt;
    TEintragsteile<Z> teile;
    teile.Name = rtl::Trimmen(woerter[0]);
    const std::basic_string_view<Z> datum = rtl::Trimmen(woerter[1]);
    if (teile.Name.empty() || datum.empty() ||
        !GeburtLesen(datum, teile.Tag, teile.Monat, teile.Jahr)) {
        return std::nullopt;
    }
    return teile;
}

// The same for a line of UTF-16 text.
inline std::optional<TEintragsteile<char16_t>> EintragLesen(rtl::TextView zeile) {
    return EintragZerlegen<char16_t>(zeile);
}

// Removes blanks around the name and makes every '|' and control character a space, so that
// the name can stand in a list line and reads back as it is.
rtl::Text NameBereinigen(rtl::TextView name);

// "Name | TT.MM.JJJJ" for a cleaned name and a valid date.
rtl::Text Eintragszeile(rtl::TextView name, std::int32_t tag, std::int32_t monat,
                        std::int32_t jahr);

// A birthday without a year: its trimmed name, day and month.
struct TOhneJahr {
    rtl::TextView Name;
    std::int32_t Tag = 0;
    std::int32_t Monat = 0;
};

// The parts of a line "Name | TT.MM." (the last '.' may be left out) when its day and month
// form a date of a leap year, else nothing.
std::optional<TOhneJahr> OhneJahrZerlegen(rtl::TextView zeile);

// "Name | TT.MM." for a cleaned name and a day and month of a leap year.
rtl::Text OhneJahrZeile(rtl::TextView name, std::int32_t tag, std::int32_t monat);

}  // namespace liste
