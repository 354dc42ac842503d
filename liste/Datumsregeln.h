// The date rules of a birthday list, as pure functions on day numbers: the day a birthday
// falls on, the next one on or after a day, the days until it, the age reached and the
// preview window. Every program that shows birthdays takes them from here.
//
// A birthday on 29 February falls on 28 February in years that lack it.
#pragma once

#include <chrono>
#include <cstdint>

#include "rtl/Tagesnummer.h"

namespace liste {

// The birthday, for a valid day and month of birth, in a year whose month `monat` begins on
// day `monatsanfang`; `schaltjahr` tells whether that year has 29 February. For callers that
// know the month starts already.
constexpr rtl::Tagesnummer GeburtstagImMonat(rtl::Tagesnummer monatsanfang, bool schaltjahr,
                                             unsigned monat, unsigned tag) {
    if (monat == 2 && tag == 29 && !schaltjahr) tag = 28;
    return monatsanfang + static_cast<rtl::Tagesnummer>(tag) - 1;
}

// The birthday in `jahr` for a valid day and month of birth.
rtl::Tagesnummer GeburtstagIm(std::chrono::year jahr, unsigned monat, unsigned tag);

// Of this year's birthday and next year's, the one on or after day `ab`: this year's unless
// it has passed. Chosen without a jump, as a long list gives no pattern to foresee.
constexpr rtl::Tagesnummer NaechsterAus(rtl::Tagesnummer ab, rtl::Tagesnummer diesesJahr,
                                        rtl::Tagesnummer naechstesJahr) {
    return diesesJahr + (diesesJahr < ab) * (naechstesJahr - diesesJahr);
}

// The next birthday on or after day `ab` for a valid day and month of birth.
rtl::Tagesnummer NaechsterGeburtstag(rtl::Tagesnummer ab, unsigned monat, unsigned tag);

// The days from `ab` until `tag`; negative for a day before `ab`.
constexpr std::int32_t TageBis(rtl::Tagesnummer ab, rtl::Tagesnummer tag) {
    return tag - ab;
}

// The age reached on the birthday `geburtstag` by a person born in `geburtsjahr`.
std::int32_t AlterAm(rtl::Tagesnummer geburtstag, std::int32_t geburtsjahr);

// The age on day `tag` of a person born on a valid day and month in `geburtsjahr`: the age
// reached on the last birthday up to that day.
std::int32_t AlterAn(rtl::Tagesnummer tag, unsigned monat, unsigned geburtstag,
                     std::int32_t geburtsjahr);

// The length of the preview window in days: 6 unless a length from 1 to 99 is asked for.
constexpr std::int32_t StandardVorschautage = 6;
constexpr std::int32_t WenigsteVorschautage = 1;
constexpr std::int32_t MeisteVorschautage = 99;

// The last day of the preview window that begins on `heute` and lasts `vorschautage` days.
constexpr rtl::Tagesnummer FensterEnde(rtl::Tagesnummer heute, std::int32_t vorschautage) {
    return heute + vorschautage - 1;
}

// True for a day of the preview window that begins on `heute` and ends on `ende`.
constexpr bool ImFenster(rtl::Tagesnummer heute, rtl::Tagesnummer ende, rtl::Tagesnummer tag) {
    return tag >= heute && tag <= ende;
}

}  // namespace liste
