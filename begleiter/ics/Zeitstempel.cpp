/*
 * Parses SOURCE_DATE_EPOCH into a moment and writes dates and moments as iCalendar digits.
 * QuellzeitLesen caps the value at LetzteSekunde, so any moment it accepts still has a year of
 * four digits when ZeitstempelText writes it. Both writers build on ZiffernAnhaengen.
 */
#include "Zeitstempel.h"

#include <charconv>
#include <cstdint>

#include "rtl/Text.h"

namespace ics {

namespace {

// 9999-12-31T23:59:59Z.
constexpr std::int64_t LetzteSekunde = 253402300799;

void ZiffernAnhaengen(std::string& ziel, std::int64_t zahl, int stellen) {
    rtl::Text ziffern;
    rtl::ZahlAnhaengen(ziffern, zahl, stellen);
    // The digits come back as char16_t; each is narrowed to char, which keeps the ASCII digits
    // unchanged.
    for (const char16_t z : ziffern) ziel += static_cast<char>(z);
}

}  // namespace

std::optional<std::chrono::sys_seconds> QuellzeitLesen(std::string_view wert) {
    // 20 characters cover a sign and the 19 digits of the largest int64; a longer text is rejected
    // before parsing.
    if (wert.empty() || wert.size() > 20) return std::nullopt;
    std::int64_t sekunden = 0;
    const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), sekunden);
    // from_chars takes a minus sign, which no count of seconds since 1970 has.
    if (fehler != std::errc{} || ende != wert.data() + wert.size() || wert.front() == '-' ||
        sekunden > LetzteSekunde) {
        return std::nullopt;
    }
    return std::chrono::sys_seconds{std::chrono::seconds{sekunden}};
}

void DatumAnhaengen(std::chrono::year_month_day datum, std::string& ziel) {
    ZiffernAnhaengen(ziel, static_cast<int>(datum.year()), 4);
    ZiffernAnhaengen(ziel, static_cast<unsigned>(datum.month()), 2);
    ZiffernAnhaengen(ziel, static_cast<unsigned>(datum.day()), 2);
}

std::string ZeitstempelText(std::chrono::sys_seconds zeit) {
    // The floor to days gives the date, and the remainder gives the time of day. For example,
    // 86399 becomes 1970-01-01 and 23:59:59, written as "19700101T235959Z".
    const auto tag = std::chrono::floor<std::chrono::days>(zeit);
    const std::chrono::hh_mm_ss uhrzeit{zeit - tag};
    std::string text;
    DatumAnhaengen(std::chrono::year_month_day{tag}, text);
    text += 'T';
    ZiffernAnhaengen(text, uhrzeit.hours().count(), 2);
    ZiffernAnhaengen(text, uhrzeit.minutes().count(), 2);
    ZiffernAnhaengen(text, uhrzeit.seconds().count(), 2);
    text += 'Z';
    return text;
}

}  // namespace ics
