// The table of day and month names that dates are rendered with.
#pragma once

#include <array>
#include <string>

#include "Text.h"

namespace rtl {

struct TDatumsnamen {
    std::array<Text, 7> KurzeTage;     // Sunday first
    std::array<Text, 12> KurzeMonate;  // January first
    std::array<Text, 12> LangeMonate;  // January first
};

// The names used where the platform supplies none.
TDatumsnamen DeutscheDatumsnamen();

// The short names of a table in UTF-8, for dates written as bytes.
struct TKurznamenUtf8 {
    std::array<std::string, 7> KurzeTage;
    std::array<std::string, 12> KurzeMonate;
};
TKurznamenUtf8 KurznamenUtf8(const TDatumsnamen& namen);

}  // namespace rtl
