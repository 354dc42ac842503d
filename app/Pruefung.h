// The check of one entry line for the run over a list: today with the preview window, the
// next birthday of a line in its bytes (see liste/Ausschnitt.h), and the shortcut for the
// usual shape of a line.
//
// The entry rule is liste/Eintrag.h's and the date rules are liste/Datumsregeln.h's; what
// is added here is speed: the month starts of this year and the next and where every day
// and month of birth falls are worked out once a run, and most lines are decided from their
// last 32 bytes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "liste/Ausschnitt.h"
#include "liste/Datumsregeln.h"
#include "liste/Eintrag.h"
#include "rtl/Bytesuche.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace app {

// What a day and month of birth are today, for a year of birth that is not 0: not a date of
// any year, a birthday outside or inside the preview window, or 29 February, which is a date
// only in leap years.
enum class TEinordnung : std::uint8_t { Ungueltig, Ausserhalb, ImFenster, Schalttag };

// Today, as every evaluation needs it: where each month begins in this year and the next;
// the preview window, which begins today and lasts `vorschautage` days; and for every day
// and month of birth, where its birthday falls.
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
        for (unsigned m = 1; m <= 12; ++m) {
            for (unsigned t = 1; t <= 29 || t <= rtl::Monatslaengen[m]; ++t) {
                FEinordnung[Schluessel(m, t)] = m == 2 && t == 29 ? TEinordnung::Schalttag
                                                : ImFenster(NaechsterGeburtstag(m, t))
                                                    ? TEinordnung::ImFenster
                                                    : TEinordnung::Ausserhalb;
            }
        }
    }

    rtl::Tagesnummer GetTag() const { return FTag; }

    // True for a day of the preview window.
    bool ImFenster(rtl::Tagesnummer tag) const { return liste::ImFenster(FTag, FEnde, tag); }

    // What liste::NaechsterGeburtstag gives for today, from the month starts at hand.
    rtl::Tagesnummer NaechsterGeburtstag(unsigned monat, unsigned tag) const {
        return liste::NaechsterAus(FTag, GeburtstagIm(0, monat, tag), GeburtstagIm(1, monat, tag));
    }

    // Where the birthday of a day and month of birth from 0 to 99 falls.
    TEinordnung Einordnen(std::int32_t monat, std::int32_t tag) const {
        return FEinordnung[Schluessel(static_cast<unsigned>(monat), static_cast<unsigned>(tag))];
    }

    // The same for the day and month "TT.MM" at `datum`, whose four digits are known to be
    // digits: the numbers taken from the bytes as they stand.
    TEinordnung Einordnen(const char* datum) const {
        if constexpr (std::endian::native == std::endian::little) {
            // "TT.MM.JJ" in one word, the four digits' values in bytes 0, 1, 3 and 4; each
            // byte times ten plus the next gives the day in byte 0 and the month in byte 3
            // (each at most 99, so that no byte carries into the next).
            std::uint64_t wort;
            std::memcpy(&wort, datum, sizeof wort);
            wort &= 0x0F0F000F0Full;
            const std::uint64_t zahlen = wort * 10 + (wort >> 8);
            return FEinordnung[(zahlen & 0x7F) | ((zahlen >> 17) & 0x3F80)];
        } else {
            auto zahl = [datum](int k) {
                return static_cast<unsigned>((datum[k] & 0x0F) * 10 + (datum[k + 1] & 0x0F));
            };
            return FEinordnung[Schluessel(zahl(3), zahl(0))];
        }
    }

  private:
    // The place of a day and month from 0 to 99 in the table: the day in the lower seven
    // bits, the month in the seven above, so that the months of the year lie together.
    static constexpr unsigned Schluessel(unsigned monat, unsigned tag) { return tag | monat << 7; }

    rtl::Tagesnummer GeburtstagIm(int jahr, unsigned monat, unsigned tag) const {
        return liste::GeburtstagImMonat(FAnfang[jahr][monat - 1], FSchaltjahr[jahr], monat, tag);
    }

    rtl::Tagesnummer FTag;
    rtl::Tagesnummer FEnde;
    rtl::Tagesnummer FAnfang[2][12]{};
    bool FSchaltjahr[2]{};
    // By the place of day and month; Ungueltig where no date is.
    std::array<TEinordnung, 100 << 7> FEinordnung{};
};

// What the report shows of a sound entry.
// Its name is UTF-16 text or, where the list is UTF-8, that list's bytes.
template <class Z = char16_t>
struct TGeburtstag {
    std::basic_string_view<Z> Name;  // trimmed
    rtl::Tagesnummer Tag;            // the next birthday, on or after today
    rtl::Tagesnummer Geburtsdatum;   // the date of birth
    std::int32_t Geburtsjahr;
};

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

// The ten units of a date TT.MM.JJJJ at `datum`: false unless they are eight digits and two
// points in their places.
template <class Z>
bool FesteDatumsformLesen(const Z* datum, std::int32_t& tag, std::int32_t& monat,
                          std::int32_t& jahr) {
    if constexpr (sizeof(Z) == 1 && std::endian::native == std::endian::little) {
        // All ten bytes at once: "TT.MM.JJ" in one word, "JJ" in another. Taking '0' from
        // each digit and '.' from each point leaves 0 to 9 for a digit and 0 for a point;
        // adding 0x76 to a byte from 10 up to 0x7F sets its top bit.
        std::uint64_t vorn;
        std::uint16_t hinten;
        std::memcpy(&vorn, datum, sizeof vorn);
        std::memcpy(&hinten, datum + 8, sizeof hinten);
        vorn ^= 0x30302E30302E3030ull;
        hinten ^= 0x3030;
        const std::uint64_t fehler =
            (((vorn + 0x7676007676007676ull) | vorn) & 0x8080008080008080ull) |
            (vorn & 0x0000FF0000FF0000ull) |
            ((static_cast<std::uint64_t>(hinten + 0x7676u) | hinten) & 0x8080u);
        if (fehler != 0) return false;
        // Each byte times ten plus the next: the two-digit numbers in bytes 0, 3 and 6 (at
        // most 99, so no byte carries into the next).
        const std::uint64_t paare = vorn * 10 + (vorn >> 8);
        const unsigned jahresende = (hinten & 0xFFu) * 10 + (hinten >> 8);
        auto byte = [paare](int k) { return static_cast<std::int32_t>((paare >> (8 * k)) & 0xFF); };
        tag = byte(0);
        monat = byte(3);
        jahr = byte(6) * 100 + static_cast<std::int32_t>(jahresende);
        return true;
    } else {
        auto ziffer = [datum](std::size_t k) { return rtl::Einheit(datum[k]) - U'0'; };
        const char32_t t0 = ziffer(0), t1 = ziffer(1), m0 = ziffer(3), m1 = ziffer(4);
        const char32_t j0 = ziffer(6), j1 = ziffer(7), j2 = ziffer(8), j3 = ziffer(9);
        // One test for the eight digits and the two points, without a jump for each.
        if (((t0 > 9) | (t1 > 9) | (m0 > 9) | (m1 > 9) | (j0 > 9) | (j1 > 9) | (j2 > 9) | (j3 > 9) |
             (datum[2] != Z('.')) | (datum[5] != Z('.'))) != 0) {
            return false;
        }
        tag = static_cast<std::int32_t>(t0 * 10 + t1);
        monat = static_cast<std::int32_t>(m0 * 10 + m1);
        jahr = static_cast<std::int32_t>(((j0 * 10 + j1) * 10 + j2) * 10 + j3);
        return true;
    }
}

// The shape of nearly every line, "Name | TT.MM.JJJJ" with two digits for day and month and
// four for the year, read from the line's end, where the date stands in fixed places, and
// the '|' before it. Of the name only its first characters (that it is not blank) and the
// absence of another '|' are looked at, the latter many bytes at a time. True for a line of
// that shape, with the '|' at `strich` and the numbers of the date (valid or not).
template <class Z>
[[gnu::always_inline]] inline bool FesteFormZerlegen(std::basic_string_view<Z> zeile,
                                                     std::size_t& strich, std::int32_t& tag,
                                                     std::int32_t& monat, std::int32_t& jahr) {
    std::size_t n = zeile.size();
    while (n > 0 && rtl::IstLeerzeichen(zeile[n - 1])) --n;
    // At least a name of one character, the '|' and the ten characters of the date.
    if (n < 12 || !FesteDatumsformLesen(zeile.data() + n - 10, tag, monat, jahr)) return false;
    strich = n - 10;
    if (rtl::IstLeerzeichen(zeile[strich - 1]) && zeile[strich - 2] == Z('|')) {
        strich -= 2;  // one blank between '|' and date, as nearly always
    } else {
        while (strich > 0 && rtl::IstLeerzeichen(zeile[strich - 1])) --strich;
        if (strich == 0 || zeile[--strich] != Z('|')) return false;
    }
    // A name mostly begins with what is not blank, which decides it without a loop.
    if (strich == 0 || (rtl::IstLeerzeichen(zeile[0]) && rtl::IstLeer(zeile.substr(0, strich)))) {
        return false;
    }
    if constexpr (sizeof(Z) == 1) {
        return !rtl::KommtVor('|', zeile, strich);
    } else {
        return zeile.substr(0, strich).find(Z('|')) == std::basic_string_view<Z>::npos;
    }
}

// What EintragPruefen gives for a line of that shape, or Unentschieden for any other.
template <class Z>
[[gnu::always_inline]] inline rtl::Tagesnummer EintragVonHintenPruefen(
    std::basic_string_view<Z> zeile, const THeute& heute) {
    std::size_t strich;
    std::int32_t tag;
    std::int32_t monat;
    std::int32_t jahr;
    if (!FesteFormZerlegen(zeile, strich, tag, monat, jahr)) return Unentschieden;
    if (!rtl::IstGueltigesDatum(jahr, monat, tag)) return 0;
    return heute.NaechsterGeburtstag(static_cast<unsigned>(monat), static_cast<unsigned>(tag));
}

// The end of the usual line in the last 16 bytes of a line: four bytes of the name (or of
// what stands before a shorter line), then "| TT.MM.JJJJ"; each byte as the lowest value it
// may have and how far above it may lie.
inline constexpr unsigned char UeblichesEndeVon[16] = {0,   0,   0,   0,   '|', ' ', '0', '0',
                                                       '.', '0', '0', '.', '0', '0', '0', '0'};
inline constexpr unsigned char UeblichesEndeSpanne[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 9, 9,
                                                          0,    9,    9,    0,    9, 9, 9, 9};

// The same for a line with less than 32 bytes of its buffer before its end: judged in a copy
// with room in front (Pruefung.cpp).
bool UeblicheZeileAusserhalbKopiert(std::string_view zeile, const THeute& heute);

// The usual line, "Name | TT.MM.JJJJ" with nothing after the date: true when it is a sound
// entry whose birthday lies outside the preview window. It is the fixed form of
// FesteFormZerlegen with one blank before the date and none behind it, decided from the
// line's last 32 bytes, compared 16 at a time, and the run's table of days and months; it
// looks back before the line's start (over `davor` bytes of its buffer) rather than test its
// length first, and at its first byte, which for an empty line is the one behind it (in the
// run its break). False for every other line, which EintragSchnellPruefen and
// EintragPruefen then decide.
[[gnu::always_inline]] inline bool UeblicheZeileAusserhalb(std::string_view zeile,
                                                           std::size_t davor, const THeute& heute) {
    const std::size_t n = zeile.size();
    if (davor + n < 32) return UeblicheZeileAusserhalbKopiert(zeile, heute);
    const char* const ende = zeile.data() + n;
    // The '|' among the 32 bytes before the end, in the first 16 and the last 16 of them;
    // the date's is bit 4 of the latter.
    const std::uint32_t vorn = rtl::Marken16(ende - 32, '|');
    const std::uint32_t hinten = rtl::Marken16(ende - 16, '|');
    if (rtl::IstLeerzeichen(zeile[0]) ||
        rtl::MusterMarken16(ende - 16, UeblichesEndeVon, UeblichesEndeSpanne) != 0xFFFF ||
        std::memcmp(ende - 4, "0000", 4) == 0) {
        return false;
    }
    // The name: not empty, its first byte no blank (above), no '|' in it. Most lines have
    // 16 to 32 bytes and no '|' before the date's among those 32, which settles it.
    if (n - 16 > 16 || (vorn | (hinten ^ 0x10)) != 0) [[unlikely]] {
        // Bit k for ende[k - 32]: the name holds the 20 bytes before the date's '|' from the
        // line's start on, and a longer line's start is looked at below.
        const std::uint32_t striche = vorn | (hinten << 16);
        const std::size_t davorImBlock = 32 - std::min<std::size_t>(n, 32);
        if (n < 13 || (striche & 0xFFFFF) >> davorImBlock != 0) return false;
        if (n > 32 && rtl::KommtVor('|', zeile, n - 32)) return false;
    }
    return heute.Einordnen(ende - 10) == TEinordnung::Ausserhalb;
}

// A shortcut for the usual shape of an entry: a name, one '|', and a date of the form
// TT.MM.JJJJ (one or two digits for day and month, one to four for the year) with nothing
// but blanks around it. Gives what EintragPruefen gives for such a line, or Unentschieden
// for a line of any other shape, which then takes the full way. The fixed-width form is
// decided from the line's end; the others in a single look at each unit from the '|' on.
template <class Z>
[[gnu::noinline]] rtl::Tagesnummer EintragVorwaertsPruefen(std::basic_string_view<Z> zeile,
                                                           const THeute& heute);

template <class Z>
[[gnu::always_inline]] inline rtl::Tagesnummer EintragSchnellPruefen(
    std::basic_string_view<Z> zeile, const THeute& heute) {
    const rtl::Tagesnummer tag = EintragVonHintenPruefen(zeile, heute);
    return tag != Unentschieden ? tag : EintragVorwaertsPruefen(zeile, heute);
}

// The other forms of the shortcut, in a single look at each unit from the first '|' on; kept
// out of line, as they are rare.
template <class Z>
rtl::Tagesnummer EintragVorwaertsPruefen(std::basic_string_view<Z> zeile, const THeute& heute) {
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

// The entry's next birthday and date of birth when the line is a sound entry, else nothing:
// of UTF-16 text, or of the bytes of a UTF-8 list, which give the name as bytes. A printed
// line mostly has the usual shape, which is read from its end; any other takes the entry
// rule of liste/Eintrag.h.
template <class Z>
std::optional<TGeburtstag<Z>> EintragAuswerten(std::basic_string_view<Z> zeile,
                                               const THeute& heute) {
    liste::TEintragsteile<Z> teile;
    std::size_t strich;
    if (FesteFormZerlegen(zeile, strich, teile.Tag, teile.Monat, teile.Jahr)) {
        if (!rtl::IstGueltigesDatum(teile.Jahr, teile.Monat, teile.Tag)) return std::nullopt;
        teile.Name = rtl::Trimmen(zeile.substr(0, strich));
    } else {
        const std::optional<liste::TEintragsteile<Z>> gelesen = liste::EintragZerlegen(zeile);
        if (!gelesen) return std::nullopt;
        teile = *gelesen;
    }
    return TGeburtstag<Z>{teile.Name,
                          heute.NaechsterGeburtstag(static_cast<unsigned>(teile.Monat),
                                                    static_cast<unsigned>(teile.Tag)),
                          *rtl::TagesnummerAus(teile.Jahr, teile.Monat, teile.Tag), teile.Jahr};
}
inline std::optional<TGeburtstag<>> EintragAuswerten(rtl::TextView zeile, const THeute& heute) {
    return EintragAuswerten<char16_t>(zeile, heute);
}

}  // namespace app
