// Splitting a whole command line, as the Windows build receives it, into its arguments.
#pragma once

#include <vector>

#include "Text.h"

namespace rtl {

// The arguments of a raw command line, the program name first. Characters U+0001 to U+0020
// outside double quotes separate arguments; a double quote opens a stretch that runs to the
// next double quote or the end and keeps its blanks; the quotes themselves are dropped and
// there is no escape character. Pairs of double quotes where an argument would begin are
// skipped, so an argument of only two quotes yields nothing.
std::vector<Text> KommandozeileAufteilen(TextView zeile);

}  // namespace rtl
