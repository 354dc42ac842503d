// geburtstag-import: the birthdays of address book exports (vCard or CSV) into a birthday
// list, on standard output or appended to a list file.
#pragma once

#include "plattform/Plattform.h"

namespace kontakte {

// The whole run; returns the exit status.
int Importieren(plattform::TPlattform& plattform);

}  // namespace kontakte
