// WkReplace: the adjustments of the locale's date names at start-up and the rendering of
// dates as "ddd, dd. mmm. yyyy".
#pragma once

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
// The same, appended to `ziel`.
void DatumAnhaengen(rtl::Text& ziel, rtl::Tagesnummer tag, const rtl::TDatumsnamen& namen);

}  // namespace wk
