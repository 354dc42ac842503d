// The content lines of an iCalendar file: text values escaped, long lines folded, every line
// ended with CR LF.
#pragma once

#include <string>
#include <string_view>

#include "rtl/Text.h"

namespace ics {

// Appends text as the UTF-8 of an iCalendar TEXT value: '\', ';' and ',' get a backslash;
// control characters, which a TEXT value may not hold and a calendar would show as garbage,
// become spaces; a lone surrogate becomes U+FFFD.
void TextAnhaengen(rtl::TextView text, std::string& ziel);

// Appends one content line with its CR LF, folded so that no line is longer than 75 octets:
// a longer one goes on in lines that begin with a space. A cut never falls inside a UTF-8
// character, so every line stays valid UTF-8 for readers that decode before unfolding.
void ZeileAnhaengen(std::string_view zeile, std::string& ziel);

}  // namespace ics
