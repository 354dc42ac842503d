#include "Kodierung.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "Bytesuche.h"

namespace rtl {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> Cp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the well-formed UTF-8 sequence at p (1 to 4), or 0 when it is ill-formed.
std::size_t Utf8Folge(const unsigned char* p, std::size_t rest, char32_t& codepunkt) {
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        codepunkt = b0;
        return 1;
    }
    auto folge = [&](std::size_t k) { return k < rest && (p[k] & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (!folge(1)) return 0;
        codepunkt = (char32_t(b0 & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!folge(1) || !folge(2)) return 0;
        codepunkt = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        if (codepunkt < 0x800 || (codepunkt >= 0xD800 && codepunkt <= 0xDFFF)) return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!folge(1) || !folge(2) || !folge(3)) return 0;
        codepunkt = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
                    (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        if (codepunkt < 0x10000 || codepunkt > 0x10FFFF) return 0;
        return 4;
    }
    return 0;
}

// The length a sequence with this first byte must have; 1 for a byte that cannot begin one.
std::size_t Utf8Laenge(unsigned char b0) {
    if (b0 >= 0xC2 && b0 <= 0xDF) return 2;
    if (b0 >= 0xE0 && b0 <= 0xEF) return 3;
    if (b0 >= 0xF0 && b0 <= 0xF4) return 4;
    return 1;
}

// The position of the first byte from i on that is not ASCII, or n. Names are mostly ASCII,
// so it is skipped sixteen bytes at a time, the rest of a piece eight at a time.
inline std::size_t AsciiUeberspringen(const unsigned char* p, std::size_t i, std::size_t n) {
    const char* const z = reinterpret_cast<const char*>(p);
    while (i + 16 <= n) {
        const std::uint32_t hoch = NichtAsciiMarken16(z + i);
        if (hoch != 0) return i + static_cast<std::size_t>(std::countr_zero(hoch));
        i += 16;
    }
    if (i + 8 <= n) {
        std::uint64_t block;
        std::memcpy(&block, p + i, sizeof block);
        const std::uint64_t hoch = block & 0x8080808080808080ull;
        if (hoch != 0) {
            return i + static_cast<std::size_t>(std::endian::native == std::endian::little
                                                    ? std::countr_zero(hoch)
                                                    : std::countl_zero(hoch)) /
                           8;
        }
        i += 8;
    }
    while (i < n && p[i] < 0x80) ++i;
    return i;
}

class TWindows1252 final : public TAnsiKodierung {
  public:
    void Dekodieren(std::string_view bytes, Text& ziel) const override {
        Windows1252Dekodieren(bytes, ziel);
    }
    bool AsciiTreu() const override { return true; }
};

}  // namespace

bool IstGueltigesUtf8(std::string_view bytes) {
    TUtf8Pruefer pruefer;
    pruefer.Weiter(bytes);
    return pruefer.Gueltig();
}

void TUtf8Pruefer::Weiter(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    char32_t codepunkt;
    if (FOffen > 0 && FGueltig) {
        // Complete the sequence the last piece cut off, as far as this piece allows.
        const std::size_t soll = Utf8Laenge(FFolge[0]);
        while (FOffen < soll && i < n) FFolge[FOffen++] = p[i++];
        if (FOffen < soll) return;
        FGueltig = Utf8Folge(FFolge, FOffen, codepunkt) == soll;
        FOffen = 0;
    }
    const char* const z = bytes.data();
    std::size_t lauf = 0;  // where the next look at whole blocks may begin
    while (FGueltig && i < n) {
        if (i >= lauf) {
            // Runs of ASCII and two-byte letters are judged in whole blocks; what follows
            // them, up to a block's length, letter by letter.
            i = Utf8ZweibyteLauf(z, i, n);
            lauf = i + 64;
        }
        i = AsciiUeberspringen(p, i, n);
        if (i == n) break;
        if (p[i] >= 0xC2 && p[i] <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            i += 2;  // the two-byte letters of most European names
            continue;
        }
        const std::size_t soll = Utf8Laenge(p[i]);
        if (soll > 1 && n - i < soll) {
            // Cut off by the end of the piece: judged when the next piece arrives.
            while (i < n) FFolge[FOffen++] = p[i++];
            return;
        }
        const std::size_t laenge = Utf8Folge(p + i, n - i, codepunkt);
        FGueltig = laenge != 0;
        i += laenge;
    }
}

void Utf8Dekodieren(std::string_view bytes, Text& ziel) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const std::size_t alt = ziel.size();
    // Never more units than bytes: size once, then write through a pointer.
    ziel.resize(alt + n);
    char16_t* aus = ziel.data() + alt;
    std::size_t i = 0;
    while (i < n) {
        // ASCII sixteen bytes at a time where it comes in such runs, as most names do.
        if (i + 16 <= n && AsciiWeiten16(bytes.data() + i, aus)) {
            i += 16;
            aus += 16;
            continue;
        }
        if (p[i] < 0x80) {
            *aus++ = p[i++];
            continue;
        }
        char32_t codepunkt;
        const std::size_t laenge = Utf8Folge(p + i, n - i, codepunkt);
        if (laenge == 0) {
            *aus++ = 0xFFFD;
            ++i;
        } else if (codepunkt >= 0x10000) {
            codepunkt -= 0x10000;
            *aus++ = static_cast<char16_t>(0xD800 + (codepunkt >> 10));
            *aus++ = static_cast<char16_t>(0xDC00 + (codepunkt & 0x3FF));
            i += laenge;
        } else {
            *aus++ = static_cast<char16_t>(codepunkt);
            i += laenge;
        }
    }
    ziel.resize(static_cast<std::size_t>(aus - ziel.data()));
}

void Utf16Dekodieren(std::string_view bytes, bool grossEndian, Text& ziel) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t einheiten = bytes.size() / 2;
    const std::size_t alt = ziel.size();
    ziel.resize(alt + einheiten);
    char16_t* aus = ziel.data() + alt;
    const int hoch = grossEndian ? 0 : 1;
    for (std::size_t k = 0; k < einheiten; ++k) {
        aus[k] = static_cast<char16_t>((p[2 * k + hoch] << 8) | p[2 * k + 1 - hoch]);
    }
}

void Windows1252Dekodieren(std::string_view bytes, Text& ziel) {
    const std::size_t alt = ziel.size();
    ziel.resize(alt + bytes.size());
    char16_t* aus = ziel.data() + alt;
    for (const char zeichen : bytes) {
        const auto b = static_cast<unsigned char>(zeichen);
        *aus++ = (b >= 0x80 && b < 0xA0) ? Cp1252Hoch[b - 0x80] : b;
    }
}

char32_t CodepunktLesen(TextView text, std::size_t i, std::size_t& laenge) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
        laenge = 2;
        return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    laenge = 1;
    return c;
}

void CodepunktAnhaengen(char32_t codepunkt, Text& ziel) {
    if (codepunkt >= 0x10000) {
        codepunkt -= 0x10000;
        ziel += static_cast<char16_t>(0xD800 + (codepunkt >> 10));
        ziel += static_cast<char16_t>(0xDC00 + (codepunkt & 0x3FF));
    } else {
        ziel += static_cast<char16_t>(codepunkt);
    }
}

void Utf8Kodieren(TextView text, std::string& ziel, char ersatz) {
    // Never more than three bytes for a unit (a pair of surrogates gives four for two): size
    // once, then write through a pointer.
    const std::size_t alt = ziel.size();
    ziel.resize(alt + 3 * text.size());
    char* aus = ziel.data() + alt;
    auto byte = [&aus](char32_t wert) { *aus++ = static_cast<char>(wert); };
    for (std::size_t i = 0; i < text.size();) {
        // ASCII eight units at a time where it comes in such runs, as most lines do.
        if (i + 8 <= text.size() && AsciiSchmaelern8(text.data() + i, aus)) {
            i += 8;
            aus += 8;
            continue;
        }
        if (text[i] < 0x80) {
            byte(text[i++]);
            continue;
        }
        std::size_t laenge;
        const char32_t c = CodepunktLesen(text, i, laenge);
        i += laenge;
        if (c < 0x800) {
            byte(0xC0 | (c >> 6));
            byte(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            *aus++ = ersatz;
        } else if (c < 0x10000) {
            byte(0xE0 | (c >> 12));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | (c >> 18));
            byte(0x80 | ((c >> 12) & 0x3F));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }
    ziel.resize(static_cast<std::size_t>(aus - ziel.data()));
}

void Utf16Kodieren(TextView text, bool grossEndian, std::string& ziel) {
    for (const char16_t c : text) {
        const char hoch = static_cast<char>(c >> 8);
        const char tief = static_cast<char>(c & 0xFF);
        ziel += grossEndian ? hoch : tief;
        ziel += grossEndian ? tief : hoch;
    }
}

const TAnsiKodierung& Windows1252() {
    static const TWindows1252 kodierung;
    return kodierung;
}

Text Utf8OderAnsi(std::string_view bytes, const TAnsiKodierung& ansi) {
    Text text;
    if (IstGueltigesUtf8(bytes)) {
        Utf8Dekodieren(bytes, text);
    } else {
        ansi.Dekodieren(bytes, text);
    }
    return text;
}

}  // namespace rtl
