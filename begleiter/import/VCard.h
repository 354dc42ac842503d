// Contacts from vCards, 2.1, 3.0 and 4.0 alike: folded lines, quoted-printable values with
// their CHARSET, escaped text, groups and nested cards. The name comes from FN, else from N;
// the birthday from BDAY in every form the exporters write (see IsoDatumLesen), including
// Apple's X-APPLE-OMIT-YEAR for a birthday without a year.
#pragma once

#include <span>
#include <vector>

#include "Kontakt.h"

namespace kontakte {

// True when the first line that is not blank opens a vCard.
bool IstVCard(std::span<const rtl::Text> zeilen);

// Every card of the decoded lines, in order.
std::vector<TKontakt> VCardLesen(std::span<const rtl::Text> zeilen);

}  // namespace kontakte
