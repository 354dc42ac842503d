// geburtstag-erinnern: the daily reminder of the birthdays in one or more lists, as a desktop
// notification, as text or as JSON; silent when nobody is due.
#pragma once

#include "plattform/Plattform.h"
#include "plattform/Sitzung.h"

namespace erinnern {

// The whole program on the platform and the session. Returns the exit status.
int Starten(plattform::TPlattform& plattform, plattform::TSitzung& sitzung);

}  // namespace erinnern
