/*
 * Converts between calendar dates and day numbers counted from a fixed zero day, using
 * std::chrono's civil calendar; the checked overload rejects invalid dates before converting.
 */
#include "Tagesnummer.h"

namespace rtl {

namespace {

using namespace std::chrono;

// Day 0. For example, 31 December 1899 is day 1 and 1 January 1900 is day 2.
constexpr sys_days Nullpunkt = sys_days{year{1899} / December / 30};

}  // namespace

std::optional<Tagesnummer> TagesnummerAus(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
    // Rejecting invalid dates first keeps the narrowing casts below in range.
    if (!IstGueltigesDatum(jahr, monat, tag)) return {};
    return TagesnummerAus(year_month_day{year{static_cast<int>(jahr)},
                                         month{static_cast<unsigned>(monat)},
                                         day{static_cast<unsigned>(tag)}});
}

Tagesnummer TagesnummerAus(year_month_day datum) {
    return static_cast<Tagesnummer>((sys_days{datum} - Nullpunkt).count());
}

year_month_day DatumAus(Tagesnummer tag) {
    return year_month_day{Nullpunkt + days{tag}};
}

unsigned Wochentag(Tagesnummer tag) {
    return weekday{Nullpunkt + days{tag}}.c_encoding();
}

}  // namespace rtl
