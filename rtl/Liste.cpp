/*
 * Reads a whole text's bytes into one buffer and records each line as a byte span (start and
 * length) into it, so a line is decoded only when it is asked for. Fuellen picks the splitter by
 * encoding; both cut the buffer at the first NUL, and Lesen and Zeile then decode a span through
 * the stored encoding. ZeichenErsetzen edits the bytes in place without moving any span, and
 * Loeschen drops spans only. The list keeps a pointer to the ANSI encoding it was filled with, so
 * that object must outlive every later Lesen.
 */
#include "Liste.h"

#include <cstring>
#include <stdexcept>

namespace rtl {

namespace {

// Offsets and lengths are stored as 32-bit values, so no buffer may be longer than this.
constexpr std::size_t GroessteLaenge = 0xFFFFFFFFu;

}  // namespace

// The length check comes before any member changes, so a text that is too long leaves the list as
// it was.
void TListe::Fuellen(std::string bytes, TKodierung kodierung, const TAnsiKodierung& ansi) {
    if (bytes.size() > GroessteLaenge) throw std::length_error("TListe: Text zu lang");
    FBytes = std::move(bytes);
    FKodierung = kodierung;
    FAnsi = &ansi;
    FZeilen.clear();
    if (kodierung == TKodierung::Utf16LE || kodierung == TKodierung::Utf16BE) {
        Utf16Zerlegen(kodierung == TKodierung::Utf16BE);
    } else {
        EinzelbyteZerlegen();
    }
}

void TListe::EinzelbyteZerlegen() {
    // In UTF-8 and in the 8-bit code pages, NUL, CR and LF are single bytes that occur in no
    // other character.
    if (const void* nul = std::memchr(FBytes.data(), 0, FBytes.size())) {
        // For "ab\0cd" the buffer keeps just "ab", and no line can reach past the NUL.
        FBytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - FBytes.data()));
    }
    const char* const daten = FBytes.data();
    const std::size_t n = FBytes.size();
    FZeilen.reserve(n / 32 + 1);
    std::size_t anfang = 0;
    auto zeileEnde = [&](std::size_t ende) {
        FZeilen.push_back(
            {static_cast<std::uint32_t>(anfang), static_cast<std::uint32_t>(ende - anfang)});
    };
    // With no CR anywhere, every break is a single LF. "a\nb" gives the spans (0,1) and (2,1).
    // "a\n" gives only (0,1), since the loop ends when anfang reaches n, and an empty buffer gives
    // no lines.
    if (std::memchr(daten, '\r', n) == nullptr) {
        // Only LF breaks: the fast search of the C library finds them.
        while (anfang < n) {
            const auto* lf =
                static_cast<const char*>(std::memchr(daten + anfang, '\n', n - anfang));
            const std::size_t ende = lf ? static_cast<std::size_t>(lf - daten) : n;
            zeileEnde(ende);
            anfang = ende + 1;
        }
        return;
    }
    std::size_t i = 0;
    while ((i = ZeilenendeSuchen(std::string_view(daten, n), i)) < n) {
        zeileEnde(i);
        // CR LF counts as one break, while a lone CR or LF counts as one each. In "a\r\nb\rc"
        // there are breaks at 1 (step 2 to 3) and at 4 (step 1 to 5).
        i += (daten[i] == '\r' && i + 1 < n && daten[i + 1] == '\n') ? 2 : 1;
        anfang = i;
    }
    // Last line without a break, such as "c" at (5,1) above.
    if (anfang < n) zeileEnde(n);
}

// Works in 16-bit units and stores spans in bytes (twice the unit index); an odd trailing byte is
// never read.
void TListe::Utf16Zerlegen(bool grossEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(FBytes.data());
    const std::size_t einheiten = FBytes.size() / 2;
    // hoch is the position of the high byte in each pair. For little-endian, bytes 41 00 give the
    // unit 0x0041.
    const int hoch = grossEndian ? 0 : 1;
    auto einheit = [&](std::size_t k) -> char16_t {
        return static_cast<char16_t>((p[2 * k + hoch] << 8) | p[2 * k + 1 - hoch]);
    };
    std::size_t anfang = 0;
    std::size_t k = 0;
    auto zeileEnde = [&](std::size_t ende) {
        FZeilen.push_back({static_cast<std::uint32_t>(2 * anfang),
                           static_cast<std::uint32_t>(2 * (ende - anfang))});
    };
    for (; k < einheiten; ++k) {
        const char16_t c = einheit(k);
        if (c == 0) break;
        if (c == u'\n') {
            zeileEnde(k);
            anfang = k + 1;
        } else if (c == u'\r') {
            zeileEnde(k);
            if (k + 1 < einheiten && einheit(k + 1) == u'\n') ++k;
            anfang = k + 1;
        }
    }
    if (anfang < k) zeileEnde(k);
    // Cuts the buffer at the NUL unit, or drops an odd last byte when there is no NUL.
    FBytes.resize(2 * k);
}

// index must be below the number of lines; it is not checked. ziel is cleared first, so one buffer
// can serve line after line.
void TListe::Lesen(std::size_t index, Text& ziel) const {
    const TSpanne spanne = FZeilen[index];
    const std::string_view bytes(FBytes.data() + spanne.Anfang, spanne.Laenge);
    ziel.clear();
    switch (FKodierung) {
        case TKodierung::Utf8:
            Utf8Dekodieren(bytes, ziel);
            break;
        case TKodierung::Utf16LE:
        case TKodierung::Utf16BE:
            Utf16Dekodieren(bytes, FKodierung == TKodierung::Utf16BE, ziel);
            break;
        case TKodierung::Ansi:
            FAnsi->Dekodieren(bytes, ziel);
            break;
    }
}

Text TListe::Zeile(std::size_t index) const {
    Text ergebnis;
    Lesen(index, ergebnis);
    return ergebnis;
}

// Matches only characters whose code fits in one byte. For UTF-16 a unit matches when its low byte
// equals alt and its high byte is 0, so little-endian 0B 00 becomes 7C 00 for '\v' to '|'. Spans
// stay valid because no length changes.
void TListe::ZeichenErsetzen(char16_t alt, char16_t neu) {
    if (FKodierung == TKodierung::Utf16LE || FKodierung == TKodierung::Utf16BE) {
        const std::size_t tief = FKodierung == TKodierung::Utf16LE ? 0 : 1;
        for (std::size_t i = 0; i + 1 < FBytes.size(); i += 2) {
            if (FBytes[i + tief] == static_cast<char>(alt) && FBytes[i + 1 - tief] == 0) {
                FBytes[i + tief] = static_cast<char>(neu);
            }
        }
        return;
    }
    char* p = FBytes.data();
    char* const ende = p + FBytes.size();
    // Each search starts just past the byte last replaced.
    while ((p = static_cast<char*>(std::memchr(p, static_cast<char>(alt), ende - p))) != nullptr) {
        *p++ = static_cast<char>(neu);
    }
}

// Only the spans go; the bytes stay, so the other lines keep their offsets. index + anzahl must
// not exceed the number of lines.
void TListe::Loeschen(std::size_t index, std::size_t anzahl) {
    FZeilen.erase(FZeilen.begin() + static_cast<std::ptrdiff_t>(index),
                  FZeilen.begin() + static_cast<std::ptrdiff_t>(index + anzahl));
}

}  // namespace rtl
