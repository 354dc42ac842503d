// What many tests share: files cut into pieces of every size that matters, UTF-16 files,
// text split into lines, and text as UTF-8 for readable comparisons.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace test {

// Piece sizes for reading a file: whole (0), a byte at a time, sizes that split the two
// bytes of a UTF-16 unit, the three of a byte-order mark or the CR LF of a break, and one
// larger than most test files.
inline constexpr std::size_t Stueckgroessen[] = {0, 1, 2, 3, 5, 7, 64};

// Hands the bytes to `verbraucher` in pieces of `stueck` bytes (0: all at once), each a
// piece of a copy that the receiver may change, as a read does. With `fehlerNach`, stops
// before piece number fehlerNach (from 0), or at the end of fewer pieces, and returns
// false; true when every piece was handed on.
template <class F>
bool InStuecken(std::string bytes, std::size_t stueck, std::optional<std::size_t> fehlerNach,
                F&& verbraucher) {
    const std::size_t n = stueck == 0 ? std::max<std::size_t>(bytes.size(), 1) : stueck;
    std::size_t stuecke = 0;
    for (std::size_t i = 0; i < bytes.size(); i += n, ++stuecke) {
        if (fehlerNach && stuecke == *fehlerNach) return false;
        verbraucher(std::span<char>(bytes).subspan(i, std::min(n, bytes.size() - i)));
    }
    return !fehlerNach;
}

// The text in UTF-16 of either byte order, behind its byte-order mark.
inline std::string Utf16(std::u16string_view text, bool grossEndian) {
    std::string bytes = grossEndian ? "\xFE\xFF" : "\xFF\xFE";
    rtl::Utf16Kodieren(text, grossEndian, bytes);
    return bytes;
}

// The lines of a text whose lines end in '\n'.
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
