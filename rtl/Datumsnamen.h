// The table of day and month names that dates are rendered with.
#pragma once

#include <array>

#include "Text.h"

namespace rtl {

struct TDatumsnamen {
    std::array<Text, 7> KurzeTage;     // Sunday first
    std::array<Text, 12> KurzeMonate;  // January first
    std::array<Text, 12> LangeMonate;  // January first
};

// The names used where the platform supplies none.
TDatumsnamen DeutscheDatumsnamen();

}  // namespace rtl
