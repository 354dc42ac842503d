// The check of one entry line for the run over a list: today with the preview window, the
// next birthday of a line in its bytes (see liste/Ausschnitt.h), and the shortcut for the
// usual shape of a line.
//
// The entry rule is liste/Eintrag.h's and the date rules are liste/Datumsregeln.h's; what
// is added here is speed: the month starts of this year and the next are worked out once a
// run, and most lines are decided in a single look at each byte.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "liste/Datumsregeln.h"
#include "liste/Eintrag.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace app {

// Today, as every evaluation needs it: where each month begins in this year and the next;
// and the preview window, which begins today and lasts `vorschautage` days.
class THeute {
  public:
    THeute(rtl::Tagesnummer tag, std::int32_t vorschautage)
        : FTag(tag), FEnde(liste::FensterEnde(tag, vorschautage)) {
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
    bool ImFenster(rtl::Tagesnummer tag) const { return liste::ImFenster(FTag, FEnde, tag); }

    // What liste::NaechsterGeburtstag gives for today, from the month starts at hand.
    rtl::Tagesnummer NaechsterGeburtstag(unsigned monat, unsigned tag) const {
        return liste::NaechsterAus(FTag, GeburtstagIm(0, monat, tag), GeburtstagIm(1, monat, tag));
    }

  private:
    rtl::Tagesnummer GeburtstagIm(int jahr, unsigned monat, unsigned tag) const {
        return liste::GeburtstagImMonat(FAnfang[jahr][monat - 1], FSchaltjahr[jahr], monat, tag);
    }

    rtl::Tagesnummer FTag;
    rtl::Tagesnummer FEnde;
    rtl::Tagesnummer FAnfang[2][12]{};
    bool FSchaltjahr[2]{};
};

// What the report shows of a sound entry.
struct TGeburtstag {
    rtl::TextView Name;             // trimmed
    rtl::Tagesnummer Tag;           // the next birthday, on or after today
    rtl::Tagesnummer Geburtsdatum;  // the date of birth
    std::int32_t Geburtsjahr;
};

// The entry's next birthday and date of birth when the line is a sound entry, else nothing.
inline std::optional<TGeburtstag> EintragAuswerten(rtl::TextView zeile, const THeute& heute) {
    const std::optional<liste::TEintragsteile<char16_t>> teile = liste::EintragLesen(zeile);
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
    const std::optional<liste::TEintragsteile<Z>> teile = liste::EintragZerlegen(zeile);
    if (!teile) return 0;
    return heute.NaechsterGeburtstag(static_cast<unsigned>(teile->Monat),
                                     static_cast<unsigned>(teile->Tag));
}

// What EintragSchnellPruefen gives for a line it leaves to EintragPruefen.
constexpr rtl::Tagesnummer Unentschieden = -1;

// A shortcut for the usual shape of an entry: a name, one '|', and a date of the form
// TT.MM.JJJJ (one or two digits for day and month, one to four for the year) with nothing
// but blanks around it. Gives what EintragPruefen gives for such a line, found in a single
// look at each unit, or Unentschieden for a line of any other shape, which then takes the
// full way.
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
