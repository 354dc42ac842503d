// The reminder's memory between runs, for --nachholen: the last day it showed a reminder, as
// one ISO date ("2026-12-17") in a small file of the state folder.
#pragma once

#include <optional>
#include <string_view>

#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace erinnern {

// The name of the state file in the state folder.
inline constexpr rtl::TextView Zustandsname = u"erinnern";

// The day the file's bytes name, or nothing when they are no date of that form.
std::optional<rtl::Tagesnummer> ZustandLesen(std::string_view bytes);

// The bytes of the file for the day.
std::string ZustandSchreiben(rtl::Tagesnummer tag);

// The days before today to catch up when the last reminder was shown on `zuletzt`: those
// since then, at most `hoechstens`; none when it was today or a day still to come (a clock
// set back).
std::int32_t NachzuholendeTage(rtl::Tagesnummer zuletzt, rtl::Tagesnummer heute,
                               std::int32_t hoechstens);

}  // namespace erinnern
