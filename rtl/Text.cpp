/*
 * Text routines that need code beyond the header: skipping blanks in bytes, word access built on
 * NaechstesWort, and template filling.
 */
#include "Text.h"

#include <bit>

#include "Bytesuche.h"

namespace rtl {

std::size_t LeerzeichenUeberspringen(std::string_view text, std::size_t i) {
    const std::size_t n = text.size();
    for (; i + 16 <= n; i += 16) {
        // The lowest set bit of the marks gives the offset of the first non-blank byte in the
        // block. A tail shorter than 16 bytes is tested byte by byte below.
        const std::uint32_t marken = NichtLeerMarken16(text.data() + i);
        if (marken != 0) return i + static_cast<std::size_t>(std::countr_zero(marken));
    }
    while (i < n && IstLeerzeichen(text[i])) ++i;
    return i;
}

std::size_t WortAnzahl(TextView text, char16_t trenner) {
    // The empty span stores nothing, so this only counts.
    return WoerterTeilen(text, trenner, {});
}

// With text "a,,b" and ',' as the delimiter, k = 2 gives "b". k = 0 never matches, because the
// count is at least 1 when it is compared.
TextView Wort(std::size_t k, TextView text, char16_t trenner) {
    std::size_t i = 0;
    TextView wort;
    for (std::size_t gezaehlt = 0; NaechstesWort(text, trenner, i, wort);) {
        if (++gezaehlt == k) return wort;
    }
    return {};
}

Text Formatieren(TextView muster, std::initializer_list<TFormatwert> argumente) {
    Text ergebnis;
    ergebnis.reserve(muster.size() + 32);
    auto naechstes = argumente.begin();
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char16_t c = muster[i];
        // A '%' as the last character is copied as it is.
        if (c != u'%' || i + 1 == muster.size()) {
            ergebnis += c;
            continue;
        }
        const char16_t art = muster[i + 1];
        if (art == u'%') {
            ergebnis += u'%';
            ++i;
        } else if (art == u's' || art == u'd') {
            ++i;
            // A missing argument renders as nothing, but the "%s" or "%d" is still consumed. For
            // example, "%d%%" with 5 gives "5%".
            if (naechstes == argumente.end()) continue;
            const TFormatwert& wert = *naechstes++;
            if (wert.IstZahl()) {
                ZahlAnhaengen(ergebnis, wert.GetZahl());
            } else {
                ergebnis += wert.GetText();
            }
        } else {
            // Any other letter keeps the '%', and the letter itself is copied on the next pass.
            ergebnis += c;
        }
    }
    return ergebnis;
}

Text Sichtbar(TextView text) {
    Text sichtbar(text);
    for (char16_t& z : sichtbar) {
        if (z < 0x20 || (z >= 0x7F && z <= 0x9F)) z = u' ';
    }
    return sichtbar;
}

}  // namespace rtl
