/*
 * Parses a 32-bit integer from UTF-16 text in three steps: spaces and sign, then an optional
 * hexadecimal prefix, then digits. Any deviation returns the default.
 */
#include "Zahl.h"

namespace rtl {

namespace {

int HexWert(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::int32_t ZahlMitVorgabe(TextView text, std::int32_t vorgabe) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == u' ') ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A text of only spaces, a sign or a prefix has no digits, so it gives the default.
    if (i == n) return vorgabe;

    if (hex) {
        std::uint32_t muster = 0;
        int signifikant = 0;
        for (; i < n; ++i) {
            const int ziffer = HexWert(text[i]);
            if (ziffer < 0) return vorgabe;
            // Leading zeros are not significant, so "0x000000001" is accepted, while nine
            // significant digits give the default.
            if (signifikant > 0 || ziffer != 0) ++signifikant;
            if (signifikant > 8) return vorgabe;
            muster = (muster << 4) | static_cast<std::uint32_t>(ziffer);
        }
        // Negation wraps in 32 bits: "-$1" gives 0xFFFFFFFF, which is -1, and so does "$FFFFFFFF".
        if (negativ) muster = 0u - muster;
        return static_cast<std::int32_t>(muster);
    }

    // The magnitude may reach 2147483648 for the smallest negative value.
    const std::uint64_t grenze = negativ ? 2147483648ull : 2147483647ull;
    std::uint64_t betrag = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') return vorgabe;
        betrag = betrag * 10 + (c - u'0');
        // The check at each digit keeps the 64-bit value small. "-2147483648" is accepted, while
        // "2147483648" gives the default.
        if (betrag > grenze) return vorgabe;
    }
    return negativ ? static_cast<std::int32_t>(0 - betrag) : static_cast<std::int32_t>(betrag);
}

}  // namespace rtl
