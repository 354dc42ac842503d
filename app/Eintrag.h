// The evaluation of one entry line, on UTF-16 text or directly on the text the line reader
// hands on (see rtl/Textquelle.h), and today with the preview window.
//
// Everything the evaluation looks at is ASCII: the delimiters '|' and '.', the blanks up to
// U+0020, signs and digits. In the line reader's text these characters are single bytes that
// are part of no other character, so the bytes give the same result as the decoded text, and
// a huge list can be checked without decoding a single line.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"
#include "rtl/Zahl.h"

namespace app {

// Today, as every evaluation needs it: where each month begins in this year and the next;
// and the preview window, which begins today and lasts `vorschautage` days.
class THeute {
  public:
    THeute(rtl::Tagesnummer tag, std::int32_t vorschautage)
        : FTag(tag), FEnde(tag + vorschautage - 1) {
        const std::chrono::year jahr = rtl::DatumAus(tag).year();
        for (unsigned m = 1; m <= 12; ++m) {
            FAnfang[0][m - 1] = rtl::TagesnummerAus(jahr / std::chrono::month{m} / 1);
            FAnfang[1][m - 1] =
                rtl::TagesnummerAus((jahr + std::chrono::years{1}) / std::chrono::month{m} / 1);
        }
        FSchaltjahr[0] = jahr.is_leap();
        FSchaltjahr[1] = (jahr + std::chrono::years{1}).is_leap();
    }

    rtl::Tagesnummer GetTag() const { return FTag; }

    // True for a day of the preview window.
    bool ImFenster(rtl::Tagesnummer tag) const { return tag >= FTag && tag <= FEnde; }

    // The day number of the next birthday on or after today for a valid day and month of
    // birth; 29 February falls on 28 February in years that lack it.
    rtl::Tagesnummer NaechsterGeburtstag(unsigned monat, unsigned tag) const {
        // Both years, then a choice without a jump: which one it is cannot be foreseen from
        // one line to the next.
        const rtl::Tagesnummer diesesJahr = GeburtstagIm(0, monat, tag);
        const rtl::Tagesnummer naechstesJahr = GeburtstagIm(1, monat, tag);
        return diesesJahr + (diesesJahr < FTag) * (naechstesJahr - diesesJahr);
    }

  private:
    rtl::Tagesnummer GeburtstagIm(int jahr, unsigned monat, unsigned tag) const {
        if (monat == 2 && tag == 29 && !FSchaltjahr[jahr]) tag = 28;
        return FAnfang[jahr][monat - 1] + static_cast<rtl::Tagesnummer>(tag) - 1;
    }

    rtl::Tagesnummer FTag;
    rtl::Tagesnummer FEnde;
    rtl::Tagesnummer FAnfang[2][12]{};
    bool FSchaltjahr[2]{};
};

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

// The same for a line of UTF-16 text, as every reader of birthday lists needs it.
inline std::optional<TEintragsteile<char16_t>> EintragLesen(rtl::TextView zeile) {
    return EintragZerlegen<char16_t>(zeile);
}

// What the report shows of a sound entry.
struct TGeburtstag {
    rtl::TextView Name;             // trimmed
    rtl::Tagesnummer Tag;           // the next birthday, on or after today
    rtl::Tagesnummer Geburtsdatum;  // the date of birth
    std::int32_t Geburtsjahr;
};

// The entry's next birthday and date of birth when the line is a sound entry, else nothing.
inline std::optional<TGeburtstag> EintragAuswerten(rtl::TextView zeile, const THeute& heute) {
    const std::optional<TEintragsteile<char16_t>> teile = EintragLesen(zeile);
    if (!teile) return std::nullopt;
    return TGeburtstag{teile->Name,
                       heute.NaechsterGeburtstag(static_cast<unsigned>(teile->Monat),
                                                 static_cast<unsigned>(teile->Tag)),
                       *rtl::TagesnummerAus(teile->Jahr, teile->Monat, teile->Tag), teile->Jahr};
}

// The day number of the next birthday when the line is a sound entry, else 0. Leaves out
// the date of birth, which only the report needs.
template <class Z>
rtl::Tagesnummer EintragPruefen(std::basic_string_view<Z> zeile, const THeute& heute) {
    const std::optional<TEintragsteile<Z>> teile = EintragZerlegen(zeile);
    if (!teile) return 0;
    return heute.NaechsterGeburtstag(static_cast<unsigned>(teile->Monat),
                                     static_cast<unsigned>(teile->Tag));
}

// A shortcut for the usual shape of an entry: a name, one '|', and a date of the form
// TT.MM.JJJJ (one or two digits for day and month, one to four for the year) with nothing
// but blanks around it. Gives what EintragPruefen gives for such a line, found in a single
// look at each unit, or Unentschieden for a line of any other shape, which then takes the
// full way.
constexpr rtl::Tagesnummer Unentschieden = -1;

template <class Z>
rtl::Tagesnummer EintragSchnellPruefen(std::basic_string_view<Z> zeile, const THeute& heute) {
    const std::size_t strich = zeile.find(Z('|'));
    if (strich == std::basic_string_view<Z>::npos || rtl::IstLeer(zeile.substr(0, strich))) {
        return Unentschieden;
    }
    const std::size_t n = zeile.size();
    std::size_t i = strich + 1;
    while (i < n && rtl::IstLeerzeichen(zeile[i])) ++i;
    auto zahl = [&](std::size_t hoechstens, std::int32_t& wert) {
        const std::size_t anfang = i;
        wert = 0;
        while (i < n && i - anfang < hoechstens && rtl::Einheit(zeile[i]) - '0' <= 9) {
            wert = wert * 10 + static_cast<std::int32_t>(rtl::Einheit(zeile[i++]) - '0');
        }
        return i > anfang;
    };
    auto punkt = [&] { return i < n && zeile[i] == Z('.') && (++i, true); };
    std::int32_t tag;
    std::int32_t monat;
    std::int32_t jahr;
    if (!zahl(2, tag) || !punkt() || !zahl(2, monat) || !punkt() || !zahl(4, jahr)) {
        return Unentschieden;
    }
    while (i < n && rtl::IstLeerzeichen(zeile[i])) ++i;
    if (i != n) return Unentschieden;
    if (!rtl::IstGueltigesDatum(jahr, monat, tag)) return 0;
    return heute.NaechsterGeburtstag(static_cast<unsigned>(monat), static_cast<unsigned>(tag));
}

}  // namespace app
