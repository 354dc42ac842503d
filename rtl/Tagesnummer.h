// Day numbers: a calendar date as the count of days since 30 December 1899 (day 0).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace rtl {

using Tagesnummer = std::int32_t;

// The length of every month (from 1) in a year that is no leap year.
inline constexpr std::int64_t Monatslaengen[13] = {0,  31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

// True for a valid date: year 1 to 9999, month 1 to 12, day within the month by the
// Gregorian rule.
constexpr bool IstGueltigesDatum(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    // By table, whatever the month: in a long list, the month of one line tells nothing
    // about the next. Only 29 February, beyond the table, needs the leap rule.
    if (tag <= Monatslaengen[monat]) return true;
    return monat == 2 && tag == 29 && jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

// The day number of a valid date (year 1 to 9999, month 1 to 12, day within the month by the
// Gregorian rule); nothing for any other combination.
std::optional<Tagesnummer> TagesnummerAus(std::int64_t jahr, std::int64_t monat, std::int64_t tag);

// The day number of a calendar date (any date std::chrono can hold).
Tagesnummer TagesnummerAus(std::chrono::year_month_day datum);

// The calendar date of a day number.
std::chrono::year_month_day DatumAus(Tagesnummer tag);

// The weekday of a day number, 0 for Sunday to 6 for Saturday.
unsigned Wochentag(Tagesnummer tag);

}  // namespace rtl
