// Integer conversion with a default, as used for the preview days and the parts of a date.
#pragma once

#include <cstdint>

#include "Text.h"

namespace rtl {

// The value of text, or `vorgabe` when text is not a number: optional leading spaces
// (U+0020 only), an optional sign, then decimal digits (-2147483648 to 2147483647) or a
// hexadecimal prefix ('$', 'x', 'X', "0x", "0X") with at most eight significant hexadecimal
// digits, whose 32-bit pattern is read as a signed value. Nothing may follow the digits.
std::int32_t ZahlMitVorgabe(TextView text, std::int32_t vorgabe);

}  // namespace rtl
