// WkReplace: the adjustments of the locale's date names at start-up and the rendering of
// dates as "ddd, dd. mmm. yyyy".
#pragma once

#include <chrono>

#include "plattform/Plattform.h"
#include "rtl/Datumsnamen.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace wk {

// Removes one final '.' from every abbreviated day name ("Mo." becomes "Mo").
void TagesnamenKuerzen(rtl::TDatumsnamen& namen);

// Abbreviated month names "JAN" and "MRZ" (in any case) become "Jän" and "Mär"; the first
// full month name "JANUAR" (in any case) becomes "Jänner".
void MonatsnamenErsetzen(rtl::TDatumsnamen& namen, const plattform::TPlattform& plattform);

// The date rendered as "ddd, dd. mmm. yyyy" with the names of the table.
rtl::Text DatumText(rtl::Tagesnummer tag, const rtl::TDatumsnamen& namen);

// The same, appended to `ziel`: UTF-16 text with the names of rtl::TDatumsnamen, or UTF-8
// bytes with those of rtl::TKurznamenUtf8.
template <class S, class N>
void DatumAnhaengen(S& ziel, rtl::Tagesnummer tag, const N& namen) {
    const std::chrono::year_month_day datum = rtl::DatumAus(tag);
    ziel += namen.KurzeTage[rtl::Wochentag(tag)];
    rtl::AsciiAnhaengen(ziel, ", ");
    rtl::ZahlAnhaengen(ziel, static_cast<unsigned>(datum.day()), 2);
    rtl::AsciiAnhaengen(ziel, ". ");
    ziel += namen.KurzeMonate[static_cast<unsigned>(datum.month()) - 1];
    rtl::AsciiAnhaengen(ziel, ". ");
    rtl::ZahlAnhaengen(ziel, static_cast<int>(datum.year()), 4);
}

}  // namespace wk
