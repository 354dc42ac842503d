// Searches in bytes many at a time: marks of whole blocks, one bit a byte, from which a
// caller takes positions with a count of zeros instead of testing byte by byte.
//
// On x86-64 (GCC, Clang, MinGW and MSVC alike) the blocks are compared with SSE2, which
// every such processor has; elsewhere the same marks come from a plain loop, so that every
// build gives the same results.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define GEBURTSTAG_SSE2 1
#endif

// GCC and Clang (also as MinGW) build functions for AVX2 beside the rest, which a run takes
// where the processor has it (HatAvx2); every other build keeps to SSE2.
#if defined(GEBURTSTAG_SSE2) && defined(__GNUC__) && defined(__x86_64__)
#define GEBURTSTAG_AVX2 1
#endif

namespace rtl {

// A bit for each of the 16 bytes at p (bit k for p[k]) whose top bit is set: the bytes
// that are not ASCII.
inline std::uint32_t NichtAsciiMarken16(const char* p) {
#ifdef GEBURTSTAG_SSE2
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(block));
#else
    std::uint32_t marken = 0;
    for (int k = 0; k < 16; ++k) {
        marken |= std::uint32_t{static_cast<unsigned char>(p[k]) >= 0x80} << k;
    }
    return marken;
#endif
}

// A bit for each of the 16 bytes at p (bit k for p[k]) that is above 0x20: no blank.
inline std::uint32_t NichtLeerMarken16(const char* p) {
#ifdef GEBURTSTAG_SSE2
    // Compared as signed bytes after flipping the top bit, which orders them as unsigned.
    const __m128i oben = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i block = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), oben);
    const __m128i grenze = _mm_set1_epi8(static_cast<char>(0x20 ^ 0x80));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(block, grenze)));
#else
    std::uint32_t marken = 0;
    for (int k = 0; k < 16; ++k) {
        marken |= std::uint32_t{static_cast<unsigned char>(p[k]) > 0x20} << k;
    }
    return marken;
#endif
}

#ifdef GEBURTSTAG_AVX2
// True when the processor and the system running the program have AVX2 (BytesucheAvx2.cpp).
bool HatAvx2();

// Utf8ZweibyteLauf for processors with AVX2, 32 bytes at a time.
std::size_t Utf8ZweibyteLaufAvx2(const char* p, std::size_t i, std::size_t n);
#endif

// The end of the run from i on of whole blocks of 64 bytes that hold nothing but ASCII and
// well-formed two-byte sequences (first byte 0xC2 to 0xDF, then one of 0x80 to 0xBF): the
// characters of most European names. i must be where a character begins, and so is the end
// of the run; a block with any other byte ends it, and is left to a closer look. In SSE2;
// without it, no block is passed.
inline std::size_t Utf8ZweibyteLaufSse2(const char* p, std::size_t i, std::size_t n) {
#ifdef GEBURTSTAG_SSE2
    // Compared as signed bytes: 0x80 to 0xBF are -128 to -65; 0xC2 to 0xDF plus 0xBE are
    // -128 to -99, which no other byte plus 0xBE is.
    const __m128i null = _mm_setzero_si128();
    __m128i vorher = null;  // the first bytes of two-byte sequences in the last block passed
    while (i + 64 <= n) {
        __m128i fehler = null;
        __m128i zuletzt = vorher;
        for (std::size_t k = 0; k < 4; ++k) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16 * k));
            const __m128i folge = _mm_cmplt_epi8(block, _mm_set1_epi8(-64));
            const __m128i erstes = _mm_cmplt_epi8(
                _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0xBE))), _mm_set1_epi8(-98));
            // Every continuation byte must follow a first byte and every first byte be
            // followed by one; no other byte above 0x7F may occur (its own top bit, left
            // where it is neither). Only the top bit of each byte of `fehler` counts.
            const __m128i davor =
                _mm_or_si128(_mm_slli_si128(erstes, 1), _mm_srli_si128(zuletzt, 15));
            const __m128i andere = _mm_xor_si128(block, _mm_or_si128(erstes, folge));
            fehler = _mm_or_si128(fehler, _mm_or_si128(_mm_xor_si128(folge, davor), andere));
            zuletzt = erstes;
        }
        if (_mm_movemask_epi8(fehler) != 0) break;
        vorher = zuletzt;
        i += 64;
    }
    // A run that ends inside a letter ends at its first byte.
    return i - static_cast<std::size_t>((_mm_movemask_epi8(vorher) >> 15) & 1);
#else
    (void)p;
    (void)n;
    return i;
#endif
}

// Utf8ZweibyteLaufSse2, with AVX2 where the processor has it.
inline std::size_t Utf8ZweibyteLauf(const char* p, std::size_t i, std::size_t n) {
#ifdef GEBURTSTAG_AVX2
    if (HatAvx2()) return Utf8ZweibyteLaufAvx2(p, i, n);
#endif
    return Utf8ZweibyteLaufSse2(p, i, n);
}

// A bit for each of the 16 bytes at p (bit k for p[k]) that is c.
inline std::uint32_t Marken16(const char* p, char c) {
#ifdef GEBURTSTAG_SSE2
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
#else
    std::uint32_t marken = 0;
    for (int k = 0; k < 16; ++k) marken |= std::uint32_t{p[k] == c} << k;
    return marken;
#endif
}

// A bit for each of the 16 bytes at p (bit k for p[k]) that lies in its range of a pattern:
// from `von[k]` to `von[k] + spanne[k]`, as unsigned bytes (a range that does not pass 0xFF).
// A byte whose range is all 256 values matches whatever stands there.
inline std::uint32_t MusterMarken16(const char* p, const unsigned char (&von)[16],
                                    const unsigned char (&spanne)[16]) {
#ifdef GEBURTSTAG_SSE2
    // p[k] - von[k] is at most spanne[k] just for the bytes of the range; what lies above
    // remains after taking spanne[k] away with saturation.
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ab = _mm_sub_epi8(block, _mm_loadu_si128(reinterpret_cast<const __m128i*>(von)));
    const __m128i ueber =
        _mm_subs_epu8(ab, _mm_loadu_si128(reinterpret_cast<const __m128i*>(spanne)));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(ueber, _mm_setzero_si128())));
#else
    std::uint32_t marken = 0;
    for (int k = 0; k < 16; ++k) {
        const auto ab = static_cast<unsigned char>(static_cast<unsigned char>(p[k]) - von[k]);
        marken |= std::uint32_t{ab <= spanne[k]} << k;
    }
    return marken;
#endif
}

// Whether byte c occurs among the first `laenge` bytes of text; 16 bytes are compared at a
// time where they lie within text.
inline bool KommtVor(char c, std::string_view text, std::size_t laenge) {
    std::size_t k = 0;
    if (laenge <= 32 && text.size() >= 16) {
        // The length of a name: the first 16 bytes and the last 16 before `laenge`, which
        // overlap, or the first 16 bytes twice. Chosen without a jump, as the length of one
        // name tells nothing about the next.
        const std::size_t hinten = laenge > 16 ? laenge - 16 : 0;
        const std::uint32_t gueltig = laenge < 16 ? (std::uint32_t{1} << laenge) - 1 : 0xFFFF;
        return ((Marken16(text.data(), c) | Marken16(text.data() + hinten, c)) & gueltig) != 0;
    }
    for (; k < laenge && k + 16 <= text.size(); k += 16) {
        std::uint32_t treffer = Marken16(text.data() + k, c);
        if (laenge - k < 16) treffer &= (std::uint32_t{1} << (laenge - k)) - 1;
        if (treffer != 0) return true;
    }
    return k < laenge && text.substr(k, laenge - k).find(c) != std::string_view::npos;
}

// A bit for each of the 64 bytes at p (bit k for p[k]) that is an LF, in `lf`, and that is
// a CR, in `cr`.
inline void Zeilenendemarken64(const char* p, std::uint64_t& lf, std::uint64_t& cr) {
    lf = 0;
    cr = 0;
#ifdef GEBURTSTAG_SSE2
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i crs = _mm_set1_epi8('\r');
    for (std::size_t k = 0; k < 4; ++k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto bits = [k](__m128i treffer) {
            return static_cast<std::uint64_t>(
                       static_cast<std::uint32_t>(_mm_movemask_epi8(treffer)))
                   << (16 * k);
        };
        lf |= bits(_mm_cmpeq_epi8(block, lfs));
        cr |= bits(_mm_cmpeq_epi8(block, crs));
    }
#else
    for (int k = 0; k < 64; ++k) {
        lf |= std::uint64_t{p[k] == '\n'} << k;
        cr |= std::uint64_t{p[k] == '\r'} << k;
    }
#endif
}

// What the breaks of a stretch are besides their places: only LF, only CR LF (each CR with
// its LF in the stretch), or any other mix, which also holds where there is no break.
enum class TBruchform : std::uint8_t { Gemischt, NurLf, NurCrLf };

// Turns the LF and CR marks of one block after another into break marks: each CR, and each
// LF that does not follow a CR; and notes the form of the breaks.
class TBruchsammler {
  public:
    std::uint64_t Block(std::uint64_t lf, std::uint64_t cr) {
        const std::uint64_t nachCr = (cr << 1) | FCrDavor;
        FAbweichung |= lf ^ nachCr;
        FCr |= cr;
        FCrDavor = cr >> 63;
        return cr | (lf & ~nachCr);
    }
    TBruchform Form() const {
        if (FCr == 0) return TBruchform::NurLf;
        return (FAbweichung | FCrDavor) == 0 ? TBruchform::NurCrLf : TBruchform::Gemischt;
    }

  private:
    std::uint64_t FCrDavor = 0;     // the last block ended in CR
    std::uint64_t FAbweichung = 0;  // an LF without its CR or a CR without its LF
    std::uint64_t FCr = 0;
};

#ifdef GEBURTSTAG_AVX2
// Zeilenbruchmarken for processors with AVX2, 32 bytes at a time.
TBruchform ZeilenbruchmarkenAvx2(std::string_view text, std::uint64_t* marken);
#endif

// The line breaks of a stretch of bytes as marks, a word for each block of 64 bytes (bit k
// of word w for byte 64w + k), (size + 63) / 64 words into `marken`: each CR, and each LF
// that does not follow a CR, so that CR LF is one break at its CR. An LF at the start is a
// break; whether a CR stood before the stretch is the caller's to know. Returns the form of
// the breaks.
inline TBruchform ZeilenbruchmarkenSse2(std::string_view text, std::uint64_t* marken) {
    const std::size_t n = text.size();
    TBruchsammler sammler;
    std::uint64_t lf;
    std::uint64_t cr;
    std::size_t anfang = 0;
    for (; anfang + 64 <= n; anfang += 64) {
        Zeilenendemarken64(text.data() + anfang, lf, cr);
        *marken++ = sammler.Block(lf, cr);
    }
    if (anfang < n) {
        // The last, short block: searched in a copy, so that nothing beyond the end is read.
        char rest[64] = {};
        std::memcpy(rest, text.data() + anfang, n - anfang);
        Zeilenendemarken64(rest, lf, cr);
        *marken = sammler.Block(lf, cr);
    }
    return sammler.Form();
}

// Zeilenbruchmarken in SSE2, or AVX2 where the processor has it.
inline TBruchform Zeilenbruchmarken(std::string_view text, std::uint64_t* marken) {
#ifdef GEBURTSTAG_AVX2
    if (HatAvx2()) return ZeilenbruchmarkenAvx2(text, marken);
#endif
    return ZeilenbruchmarkenSse2(text, marken);
}

#ifdef GEBURTSTAG_SSE2
// The smaller of each of eight units and 0xFF: the unit where nothing is left of it after
// taking 0xFF away with saturation, else 0xFF.
inline __m128i HoechstensFF(__m128i einheiten) {
    const __m128i grenze = _mm_set1_epi16(0xFF);
    const __m128i klein = _mm_cmpeq_epi16(_mm_subs_epu16(einheiten, grenze), _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(klein, einheiten), _mm_andnot_si128(klein, grenze));
}
#endif

// The 16 bytes at `ein` as 16 UTF-16 units at `aus` when they are all ASCII; false, and
// nothing written, when one is not.
inline bool AsciiWeiten16(const char* ein, char16_t* aus) {
#ifdef GEBURTSTAG_SSE2
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ein));
    if (_mm_movemask_epi8(block) != 0) return false;
    const __m128i null = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(aus), _mm_unpacklo_epi8(block, null));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(aus + 8), _mm_unpackhi_epi8(block, null));
    return true;
#else
    for (int k = 0; k < 16; ++k) {
        if (static_cast<unsigned char>(ein[k]) >= 0x80) return false;
    }
    for (int k = 0; k < 16; ++k) aus[k] = static_cast<unsigned char>(ein[k]);
    return true;
#endif
}

// The 8 UTF-16 units at `ein` as 8 bytes at `aus` when they are all ASCII; false, and
// nothing written, when one is not.
inline bool AsciiSchmaelern8(const char16_t* ein, char* aus) {
#ifdef GEBURTSTAG_SSE2
    const __m128i einheiten = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ein));
    const __m128i hoch = _mm_and_si128(einheiten, _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(hoch, _mm_setzero_si128())) != 0xFFFF) return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(aus), _mm_packus_epi16(einheiten, einheiten));
    return true;
#else
    for (int k = 0; k < 8; ++k) {
        if (ein[k] >= 0x80) return false;
    }
    for (int k = 0; k < 8; ++k) aus[k] = static_cast<char>(ein[k]);
    return true;
#endif
}

// Narrows UTF-16 units to bytes: a unit below 0x100 to the byte of the same value, every
// other unit to 0xFF.
inline void Utf16Schmaelern(const char16_t* ein, std::size_t anzahl, char* aus) {
    std::size_t k = 0;
#ifdef GEBURTSTAG_SSE2
    for (; k + 16 <= anzahl; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ein + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ein + k + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aus + k),
                         _mm_packus_epi16(HoechstensFF(a), HoechstensFF(b)));
    }
#endif
    for (; k < anzahl; ++k) aus[k] = static_cast<char>(ein[k] < 0x100 ? ein[k] : 0xFF);
}

// The UTF-16 units of `anzahl` pairs of bytes (big-endian when `gross`, else little-endian)
// into `einheiten`, and the same units narrowed as Utf16Schmaelern does into `schmal`: one
// pass over the bytes for both.
inline void Utf16LesenSse2(const char* bytes, std::size_t anzahl, bool gross, char16_t* einheiten,
                           char* schmal) {
    std::size_t k = 0;
#ifdef GEBURTSTAG_SSE2
    auto laden = [&](std::size_t ab) {
        const __m128i paare = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * ab));
        // Big-endian pairs have their bytes swapped within each unit.
        return gross ? _mm_or_si128(_mm_slli_epi16(paare, 8), _mm_srli_epi16(paare, 8)) : paare;
    };
    for (; k + 16 <= anzahl; k += 16) {
        const __m128i a = laden(k);
        const __m128i b = laden(k + 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(einheiten + k), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(einheiten + k + 8), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(schmal + k),
                         _mm_packus_epi16(HoechstensFF(a), HoechstensFF(b)));
    }
#endif
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const int hoch = gross ? 0 : 1;
    for (; k < anzahl; ++k) {
        const auto einheit = static_cast<char16_t>((p[2 * k + hoch] << 8) | p[2 * k + 1 - hoch]);
        einheiten[k] = einheit;
        schmal[k] = static_cast<char>(einheit < 0x100 ? einheit : 0xFF);
    }
}

#ifdef GEBURTSTAG_AVX2
// Utf16Lesen for processors with AVX2, 32 units at a time.
void Utf16LesenAvx2(const char* bytes, std::size_t anzahl, bool gross, char16_t* einheiten,
                    char* schmal);
#endif

// Utf16LesenSse2, with AVX2 where the processor has it.
inline void Utf16Lesen(const char* bytes, std::size_t anzahl, bool gross, char16_t* einheiten,
                       char* schmal) {
#ifdef GEBURTSTAG_AVX2
    if (HatAvx2()) return Utf16LesenAvx2(bytes, anzahl, gross, einheiten, schmal);
#endif
    Utf16LesenSse2(bytes, anzahl, gross, einheiten, schmal);
}

// The break marks of a stretch of bytes (Zeilenbruchmarken), kept for TZeilenbrueche; one
// object serves stretch after stretch.
class TBruchmarken {
  public:
    void Setzen(std::string_view text) {
        const std::size_t n = text.size();
        FWoerter.resize(n / 64 + 2);
        FForm = Zeilenbruchmarken(text, FWoerter.data());
        // A mark at the stretch's end, where the search for the next break stops; a
        // stretch of whole blocks has a word of its own for it. One empty word behind,
        // which TZeilenbrueche may look at ahead.
        if (n % 64 == 0) FWoerter[n / 64] = 0;
        FWoerter[n / 64] |= std::uint64_t{1} << (n % 64);
        FWoerter[n / 64 + 1] = 0;
    }
    // The marks of each block of 64 bytes, bit k for the block's byte k, and one more at the
    // stretch's end.
    const std::uint64_t* Woerter() const { return FWoerter.data(); }
    TBruchform Form() const { return FForm; }

  private:
    std::vector<std::uint64_t> FWoerter;
    TBruchform FForm = TBruchform::Gemischt;
};

// The line breaks of a stretch of bytes in their order, each once: a CR, an LF, or CR LF,
// which counts as one break at its CR. The stretch is searched once, in whole blocks, ahead
// of the lines (TBruchmarken), and each break is then taken from its word of marks; lines of
// a list are short, so this costs far less than a search that starts anew at every line.
class TZeilenbrueche {
  public:
    // The breaks from `ab` on. An LF right after a CR belongs to the CR's break, also where
    // the CR lies before `ab`.
    TZeilenbrueche(const TBruchmarken& marken, std::size_t ab) : FWoerter(marken.Woerter()) {
        Ab(ab);
    }

    // The position of the next break, or the length of the stretch when none is left (and
    // then no more calls).
    std::size_t Naechster() {
        // Whether a line ends in the block of the last one or in the next is as the data
        // fall, which the processor cannot foresee: the next block's marks stand ready and
        // are taken without a jump. Only a block with no break at all (a line longer than
        // a block) takes the loop; the mark at the stretch's end stops it.
        const std::uint64_t weiter = 0 - std::uint64_t{FMarken == 0};
        FMarken |= FNaechste & weiter;
        FBlock += 64 & weiter;
        FNaechste = FWoerter[FBlock / 64 + 1];
        while (__builtin_expect(FMarken == 0, 0)) {
            FBlock += 64;
            FMarken = FWoerter[FBlock / 64];
            FNaechste = FWoerter[FBlock / 64 + 1];
        }
        const std::size_t bruch = FBlock + static_cast<unsigned>(std::countr_zero(FMarken));
        FMarken &= FMarken - 1;
        return bruch;
    }

    // Goes on with the breaks from `ab` on, which lies ahead of the last break taken and
    // not beyond the stretch's end.
    void Ab(std::size_t ab) {
        FBlock = ab & ~std::size_t{63};
        FMarken = FWoerter[FBlock / 64] & (~std::uint64_t{0} << (ab - FBlock));
        FNaechste = FWoerter[FBlock / 64 + 1];
    }

  private:
    const std::uint64_t* FWoerter;
    std::size_t FBlock = 0;       // the block whose marks FMarken holds
    std::uint64_t FMarken = 0;    // the breaks of that block not yet taken
    std::uint64_t FNaechste = 0;  // the marks of the block after it
};

}  // namespace rtl
