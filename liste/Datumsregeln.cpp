/*
 * Turns a day and month of birth into day numbers and ages. GeburtstagIm finds the month's first
 * day and leaves 29 February to GeburtstagImMonat, NaechsterGeburtstag picks this year's or next
 * year's, and AlterAn counts from that choice.
 */
#include "Datumsregeln.h"

namespace liste {

rtl::Tagesnummer GeburtstagIm(std::chrono::year jahr, unsigned monat, unsigned tag) {
    return GeburtstagImMonat(rtl::TagesnummerAus(jahr / std::chrono::month{monat} / 1),
                             jahr.is_leap(), monat, tag);
}

rtl::Tagesnummer NaechsterGeburtstag(rtl::Tagesnummer ab, unsigned monat, unsigned tag) {
    const std::chrono::year jahr = rtl::DatumAus(ab).year();
    return NaechsterAus(ab, GeburtstagIm(jahr, monat, tag),
                        GeburtstagIm(jahr + std::chrono::years{1}, monat, tag));
}

std::int32_t AlterAm(rtl::Tagesnummer geburtstag, std::int32_t geburtsjahr) {
    return static_cast<std::int32_t>(rtl::DatumAus(geburtstag).year()) - geburtsjahr;
}

std::int32_t AlterAn(rtl::Tagesnummer tag, unsigned monat, unsigned geburtstag,
                     std::int32_t geburtsjahr) {
    const rtl::Tagesnummer naechster = NaechsterGeburtstag(tag, monat, geburtstag);
    // One is taken off unless the birthday is the day itself. For a birth on 10 March 1990, on 5
    // March 2024 the next birthday is 10 March 2024, so 34 − 1 = 33.
    return AlterAm(naechster, geburtsjahr) - (naechster == tag ? 0 : 1);
}

}  // namespace liste
