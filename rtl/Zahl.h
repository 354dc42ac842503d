// Integer conversion with a default, as used for the preview days and the parts of a date.
#pragma once

#include <cstdint>

#include "Text.h"

namespace rtl {

namespace zahl {

// The value of a hexadecimal digit, or -1.
constexpr int HexWert(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// The digits from position i on as a hexadecimal 32-bit pattern, negated when asked.
template <class Z>
std::int32_t Hexadezimal(std::basic_string_view<Z> text, std::size_t i, bool negativ,
                         std::int32_t vorgabe) {
    std::uint32_t muster = 0;
    int signifikant = 0;
    for (; i < text.size(); ++i) {
        const int ziffer = HexWert(Einheit(text[i]));
        if (ziffer < 0) return vorgabe;
        if (signifikant > 0 || ziffer != 0) ++signifikant;
        if (signifikant > 8) return vorgabe;
        muster = (muster << 4) | static_cast<std::uint32_t>(ziffer);
    }
    if (negativ) muster = 0u - muster;
    return static_cast<std::int32_t>(muster);
}

// The digits from position i on as a decimal value in the range of a signed 32-bit integer.
template <class Z>
std::int32_t Dezimal(std::basic_string_view<Z> text, std::size_t i, bool negativ,
                     std::int32_t vorgabe) {
    // The magnitude may reach 2147483648 for the smallest negative value.
    const std::uint64_t grenze = negativ ? 2147483648ull : 2147483647ull;
    std::uint64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const char32_t c = Einheit(text[i]);
        if (c < '0' || c > '9') return vorgabe;
        betrag = betrag * 10 + (c - '0');
        if (betrag > grenze) return vorgabe;
    }
    return negativ ? static_cast<std::int32_t>(0 - betrag) : static_cast<std::int32_t>(betrag);
}

}  // namespace zahl

// The value of text, or `vorgabe` when text is not a number: optional leading spaces
// (U+0020 only), an optional sign, then decimal digits (-2147483648 to 2147483647) or a
// hexadecimal prefix ('$', 'x', 'X', "0x", "0X") with at most eight significant hexadecimal
// digits, whose 32-bit pattern is read as a signed value. Nothing may follow the digits.
// Works on UTF-16 text and on the bytes of UTF-8 or an 8-bit code page alike, since every
// character it accepts is ASCII.
template <class Z>
std::int32_t ZahlMitVorgabe(std::basic_string_view<Z> text, std::int32_t vorgabe) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto zeichen = [&](std::size_t k) { return Einheit(text[k]); };
    // The common case first: a few decimal digits and nothing else.
    if (n > 0 && n <= 9) {
        std::int32_t wert = 0;
        while (i < n && zeichen(i) - '0' <= 9)
            wert = wert * 10 + static_cast<std::int32_t>(zeichen(i++) - '0');
        if (i == n) return wert;
        i = 0;
    }
    while (i < n && zeichen(i) == ' ') ++i;
    bool negativ = false;
    if (i < n && (zeichen(i) == '+' || zeichen(i) == '-')) {
        negativ = zeichen(i) == '-';
        ++i;
    }
    std::size_t praefix = 0;
    if (i < n && (zeichen(i) == '$' || zeichen(i) == 'x' || zeichen(i) == 'X')) {
        praefix = 1;
    } else if (i + 1 < n && zeichen(i) == '0' && (zeichen(i + 1) == 'x' || zeichen(i + 1) == 'X')) {
        praefix = 2;
    }
    i += praefix;
    if (i == n) return vorgabe;
    return praefix > 0 ? zahl::Hexadezimal(text, i, negativ, vorgabe)
                       : zahl::Dezimal(text, i, negativ, vorgabe);
}
inline std::int32_t ZahlMitVorgabe(TextView text, std::int32_t vorgabe) {
    return ZahlMitVorgabe<char16_t>(text, vorgabe);
}

}  // namespace rtl
