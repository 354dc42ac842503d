// Dates and moments in the forms of iCalendar, and the moment a calendar is made as its
// DTSTAMP shows it: from the clock, or from SOURCE_DATE_EPOCH so that the same list gives the
// same file byte for byte.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ics {

// The value of SOURCE_DATE_EPOCH: decimal seconds since 1970-01-01 00:00:00 UTC, digits only,
// up to the last second of the year 9999 (the last a DTSTAMP can show). Nothing for any other
// text.
std::optional<std::chrono::sys_seconds> QuellzeitLesen(std::string_view wert);

// Appends the date in the iCalendar form JJJJMMTT; the year must be 1 to 9999.
void DatumAnhaengen(std::chrono::year_month_day datum, std::string& ziel);

// The moment as a UTC date-time of iCalendar: JJJJMMTTThhmmssZ. The year must be 1 to 9999.
std::string ZeitstempelText(std::chrono::sys_seconds zeit);

}  // namespace ics
