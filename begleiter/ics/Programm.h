// geburtstag-ics: the birthday list as an iCalendar file, for calendar programs to import.
#pragma once

#include "plattform/Plattform.h"

namespace ics {

// The whole program on the platform: reads the list, checks it, writes the calendar.
// `quellzeit` is the value of SOURCE_DATE_EPOCH, or null when it is not set. Returns the exit
// status.
int Starten(plattform::TPlattform& plattform, const char* quellzeit);

}  // namespace ics
