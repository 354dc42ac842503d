#include "Text.h"

#include <cstring>

namespace rtl {

namespace {

// Blocks of eight bytes in which no unit lies below 0x0E, the range of CR and LF, are
// skipped whole; `maske` holds the top bit and `eins` the value 1 of every unit.
template <class Z>
std::size_t ZeilenendeInBloecken(std::basic_string_view<Z> text, std::size_t i, std::uint64_t eins,
                                 std::uint64_t maske) {
    constexpr std::size_t ProBlock = sizeof(std::uint64_t) / sizeof(Z);
    const std::size_t n = text.size();
    while (i < n) {
        if (i + ProBlock <= n) {
            std::uint64_t block;
            std::memcpy(&block, text.data() + i, sizeof block);
            if (((block - 0x0E * eins) & ~block & maske) == 0) {
                i += ProBlock;
                continue;
            }
        }
        if (text[i] == Z('\n') || text[i] == Z('\r')) return i;
        ++i;
    }
    return n;
}

// Blocks of eight bytes whose units are all blanks are skipped whole. Adding `abstand` sets
// the top bit of every unit above U+0020 that has not got it already; `maske` holds the top
// bit of every unit.
template <class Z>
std::size_t LeerInBloecken(std::basic_string_view<Z> text, std::size_t i, std::uint64_t abstand,
                           std::uint64_t maske) {
    constexpr std::size_t ProBlock = sizeof(std::uint64_t) / sizeof(Z);
    const std::size_t n = text.size();
    while (i + ProBlock <= n) {
        std::uint64_t block;
        std::memcpy(&block, text.data() + i, sizeof block);
        if (((block | (block + abstand)) & maske) != 0) break;
        i += ProBlock;
    }
    while (i < n && IstLeerzeichen(text[i])) ++i;
    return i;
}

}  // namespace

std::size_t LeerzeichenUeberspringen(std::string_view text, std::size_t i) {
    return LeerInBloecken(text, i, 0x5F5F5F5F5F5F5F5Full, 0x8080808080808080ull);
}

std::size_t LeerzeichenUeberspringen(std::u16string_view text, std::size_t i) {
    return LeerInBloecken(text, i, 0x7FDF7FDF7FDF7FDFull, 0x8000800080008000ull);
}

std::size_t ZeilenendeSuchen(std::string_view text, std::size_t i) {
    return ZeilenendeInBloecken(text, i, 0x0101010101010101ull, 0x8080808080808080ull);
}

std::size_t ZeilenendeSuchen(std::u16string_view text, std::size_t i) {
    return ZeilenendeInBloecken(text, i, 0x0001000100010001ull, 0x8000800080008000ull);
}

std::size_t WortAnzahl(TextView text, char16_t trenner) {
    return WoerterTeilen(text, trenner, {});
}

TextView Wort(std::size_t k, TextView text, char16_t trenner) {
    std::size_t i = 0;
    TextView wort;
    for (std::size_t gezaehlt = 0; NaechstesWort(text, trenner, i, wort);) {
        if (++gezaehlt == k) return wort;
    }
    return {};
}

void ZahlAnhaengen(Text& ziel, std::int64_t zahl, int mindestens) {
    char16_t ziffern[24];
    int laenge = 0;
    // Work on the unsigned magnitude so that the smallest value has no overflow.
    std::uint64_t betrag = zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : zahl;
    do {
        ziffern[laenge++] = static_cast<char16_t>(u'0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    while (laenge < mindestens && laenge < 20) ziffern[laenge++] = u'0';
    if (zahl < 0) ziel += u'-';
    while (laenge > 0) ziel += ziffern[--laenge];
}

Text Formatieren(TextView muster, std::initializer_list<TArgument> argumente) {
    Text ergebnis;
    ergebnis.reserve(muster.size() + 32);
    auto naechstes = argumente.begin();
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char16_t c = muster[i];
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
            if (naechstes == argumente.end()) continue;
            const TArgument& wert = *naechstes++;
            if (wert.IstZahl()) {
                ZahlAnhaengen(ergebnis, wert.GetZahl());
            } else {
                ergebnis += wert.GetText();
            }
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

}  // namespace rtl
