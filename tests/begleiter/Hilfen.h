// What the companions' tests share: text split into lines, as the text source hands them, and
// text as UTF-8 for readable comparisons.
#pragma once

#include <string>
#include <vector>

#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace test {

inline std::vector<rtl::Text> Zeilen(rtl::TextView text) {
    std::vector<rtl::Text> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = std::min(text.find(u'\n', anfang), text.size());
        zeilen.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

inline std::string Utf8(rtl::TextView text) {
    std::string bytes;
    rtl::Utf8Kodieren(text, bytes);
    return bytes;
}

}  // namespace test
