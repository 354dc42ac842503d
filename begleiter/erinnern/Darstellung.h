// What the reminder says: the summary and the lines of a notification (also printed as text),
// and the birthdays as JSON for scripts.
#pragma once

#include <string>
#include <vector>

#include "Termine.h"

namespace erinnern {

// "heute", "morgen", "in 3 Tagen", "gestern", "vor 2 Tagen": the birthday seen from today.
rtl::Text Wann(std::int64_t tage);

// One person: "Anna Bäcker: heute, 47 Jahre", "Leo: in 3 Tagen (20.12.), 1 Jahr"; without
// a year, no age.
rtl::Text Zeile(const TTermin& termin, rtl::Tagesnummer heute);

// The summary: for one person "Heute hat Anna Bäcker Geburtstag (47)", for several
// "Geburtstage: 3 in den nächsten 6 Tagen", with ", 1 nachgeholt" for days caught up.
// `termine` is not empty; `tage` is the largest window.
rtl::Text Titel(const std::vector<TTermin>& termine, rtl::Tagesnummer heute, std::int32_t tage);

// The birthdays as a JSON array of objects (UTF-8, one object a line): name, geburtsdatum
// (ISO 8601: "1979-12-17", "--12-17" without a year), geburtstag, tage (negative for days
// caught up), alter (null without a year), liste.
std::string Json(const std::vector<TTermin>& termine, rtl::Tagesnummer heute);

}  // namespace erinnern
