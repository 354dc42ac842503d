// The searches of Bytesuche.h for processors with AVX2: built for it function by function,
// and taken only where HatAvx2 says the processor and the system can run them.
#include "Bytesuche.h"

#ifdef GEBURTSTAG_AVX2
#include <immintrin.h>

#include <cstring>

// Inline helpers of the AVX2 functions.
#define AVX2 __attribute__((target("avx2"), always_inline)) inline

namespace rtl {

namespace {

// For each byte, whether it is 0xC2 to 0xDF, the first byte of a two-byte sequence: those
// bytes plus 0xBE are 0x80 to 0x9D, -128 to -99 as signed bytes, and no others are.
AVX2 __m256i ErsteBytes(__m256i bytes) {
    return _mm256_cmpgt_epi8(_mm256_set1_epi8(-98),
                             _mm256_add_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xBE))));
}

// For each byte, the mark of the byte before it, where the one before the first is the last
// of `zuvor`.
AVX2 __m256i VorigeMarken(__m256i marken, __m256i zuvor) {
    return _mm256_alignr_epi8(marken, _mm256_permute2x128_si256(zuvor, marken, 0x21), 15);
}

// The bytes that break the rule of ASCII and two-byte sequences, in the top bit of each,
// given the first bytes among them and before each: every continuation byte (0x80 to 0xBF,
// -128 to -65) must follow a first byte and every first byte be followed by one; no other
// byte above 0x7F may occur (a byte's own top bit, left where it is neither).
AVX2 __m256i Zweibytefehler(__m256i bytes, __m256i erste, __m256i davor) {
    const __m256i folge = _mm256_cmpgt_epi8(_mm256_set1_epi8(-64), bytes);
    const __m256i andere = _mm256_xor_si256(bytes, _mm256_or_si256(erste, folge));
    return _mm256_or_si256(_mm256_xor_si256(folge, davor), andere);
}

// A bit for each of the 64 bytes in `vorn` and `hinten` (bit k for byte k) that is c.
AVX2 std::uint64_t Marken64(__m256i vorn, __m256i hinten, char c) {
    const __m256i zeichen = _mm256_set1_epi8(c);
    const auto v =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(vorn, zeichen)));
    const auto h =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hinten, zeichen)));
    return static_cast<std::uint64_t>(h) << 32 | v;
}

// The break marks of the 64 bytes at p, the next block for `sammler`.
AVX2 std::uint64_t Bruchmarken64(const char* p, TBruchsammler& sammler) {
    const __m256i vorn = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hinten = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return sammler.Block(Marken64(vorn, hinten, '\n'), Marken64(vorn, hinten, '\r'));
}

}  // namespace

bool HatAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

__attribute__((target("avx2"))) std::size_t Utf8ZweibyteLaufAvx2(const char* p, std::size_t i,
                                                                 std::size_t n) {
    // The same test as Utf8ZweibyteLaufSse2, on the two halves of a block at a time.
    __m256i vorher =
        _mm256_setzero_si256();  // the first bytes of two-byte sequences in the last block passed
    const __m256i oben = _mm256_set1_epi8(-128);  // the top bit of each byte
    while (i + 64 <= n) {
        const __m256i vorn = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i hinten = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
        const __m256i ersteVorn = ErsteBytes(vorn);
        const __m256i ersteHinten = ErsteBytes(hinten);
        const __m256i fehler = _mm256_or_si256(
            Zweibytefehler(vorn, ersteVorn, VorigeMarken(ersteVorn, vorher)),
            Zweibytefehler(hinten, ersteHinten, VorigeMarken(ersteHinten, ersteVorn)));
        if (!_mm256_testz_si256(fehler, oben)) break;
        vorher = ersteHinten;
        i += 64;
    }
    // A run that ends inside a letter ends at its first byte.
    return i - (static_cast<std::uint32_t>(_mm256_movemask_epi8(vorher)) >> 31);
}

__attribute__((target("avx2"))) TBruchform ZeilenbruchmarkenAvx2(std::string_view text,
                                                                 std::uint64_t* marken) {
    const std::size_t n = text.size();
    TBruchsammler sammler;
    std::size_t anfang = 0;
    for (; anfang + 64 <= n; anfang += 64) *marken++ = Bruchmarken64(text.data() + anfang, sammler);
    if (anfang < n) {
        // The last, short block: searched in a copy, so that nothing beyond the end is read.
        alignas(32) char rest[64] = {};
        std::memcpy(rest, text.data() + anfang, n - anfang);
        *marken = Bruchmarken64(rest, sammler);
    }
    return sammler.Form();
}

__attribute__((target("avx2"))) void Utf16LesenAvx2(const char* bytes, std::size_t anzahl,
                                                    bool gross, char16_t* einheiten, char* schmal) {
    // The two bytes of each unit swapped, for big-endian pairs.
    const __m256i tausch = _mm256_setr_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14, 1,
                                            0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14);
    const __m256i ff = _mm256_set1_epi16(0xFF);
    std::size_t k = 0;
    for (; k + 32 <= anzahl; k += 32) {
        __m256i vorn = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 2 * k));
        __m256i hinten = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 2 * k + 32));
        if (gross) {
            vorn = _mm256_shuffle_epi8(vorn, tausch);
            hinten = _mm256_shuffle_epi8(hinten, tausch);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(einheiten + k), vorn);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(einheiten + k + 16), hinten);
        // Packing works within the halves of a register: the quarters come out as the first
        // half of `vorn`, of `hinten`, then the second halves, and are put back in order.
        const __m256i gepackt =
            _mm256_packus_epi16(_mm256_min_epu16(vorn, ff), _mm256_min_epu16(hinten, ff));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(schmal + k),
                            _mm256_permute4x64_epi64(gepackt, 0xD8));
    }
    Utf16LesenSse2(bytes + 2 * k, anzahl - k, gross, einheiten + k, schmal + k);
}

}  // namespace rtl

#endif
