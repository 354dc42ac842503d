// Writing a companion program's result: to standard output as exact bytes, or into a file
// that is replaced as a whole, so that a failure never leaves it half written.
#pragma once

#include <string_view>

#include "Begleiter.h"

namespace gemeinsam {

// Writes the bytes to standard output when `ziel` is "-", else replaces the file `ziel` with
// them. A file that may not be replaced, and a failure to replace it, are reported (with the
// system's reason) and give false; a failure of standard output throws
// rtl::EEinAusgabeFehler, as all output does.
bool ErgebnisSchreiben(TBegleiter& begleiter, rtl::TextView ziel, std::string_view bytes);

}  // namespace gemeinsam
