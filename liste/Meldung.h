// The message every program gives for a faulty entry of a birthday list.
#pragma once

#include "rtl/Text.h"

namespace liste {

// "Fehlerhafter Eintrag: "…"" with the line as it stands.
rtl::Text FehlerhafterEintrag(rtl::TextView zeile);

}  // namespace liste
