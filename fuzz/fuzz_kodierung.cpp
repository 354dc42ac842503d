// Bytes through every decoder, with the round trips that hold: UTF-8 of well-formed text,
// UTF-16 LE and BE of any text, and a plain validator to compare the fast UTF-8 test with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/Pruefen.h"
#include "rtl/Kodierung.h"

namespace {

using rtl::Text;

// The well-formed UTF-8 byte sequences, checked one byte at a time (Unicode, table 3-7).
bool Utf8Vergleich(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // The index is tested before the byte is read, so a sequence cut off at the end of the input
    // fails instead of reading past it.
    auto zwischen = [&](std::size_t k, unsigned unten, unsigned oben) {
        return k < n && p[k] >= unten && p[k] <= oben;
    };
    for (std::size_t i = 0; i < n;) {
        const unsigned b = p[i];
        std::size_t laenge = 0;
        if (b <= 0x7F) {
            laenge = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // C0 and C1 are excluded as lead bytes because they could only start overlong forms of
            // ASCII.
            laenge = zwischen(i + 1, 0x80, 0xBF) ? 2 : 0;
        } else if (b == 0xE0) {
            // After E0 the second byte must be at least A0; lower values would encode a code point
            // below U+0800, which fits in two bytes.
            laenge = zwischen(i + 1, 0xA0, 0xBF) && zwischen(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            laenge = zwischen(i + 1, 0x80, 0xBF) && zwischen(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (b == 0xED) {
            // After ED the second byte stops at 9F, which keeps out U+D800 to U+DFFF. For example,
            // ED A0 80 would encode U+D800 and is rejected.
            laenge = zwischen(i + 1, 0x80, 0x9F) && zwischen(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (b == 0xF0) {
            // After F0 the second byte must be 90 or above, so four bytes never encode a code
            // point below U+10000.
            laenge = zwischen(i + 1, 0x90, 0xBF) && zwischen(i + 2, 0x80, 0xBF) &&
                             zwischen(i + 3, 0x80, 0xBF)
                         ? 4
                         : 0;
        } else if (b >= 0xF1 && b <= 0xF3) {
            laenge = zwischen(i + 1, 0x80, 0xBF) && zwischen(i + 2, 0x80, 0xBF) &&
                             zwischen(i + 3, 0x80, 0xBF)
                         ? 4
                         : 0;
        } else if (b == 0xF4) {
            // After F4 only 80 to 8F may follow, which keeps the result at or below U+10FFFF.
            laenge = zwischen(i + 1, 0x80, 0x8F) && zwischen(i + 2, 0x80, 0xBF) &&
                             zwischen(i + 3, 0x80, 0xBF)
                         ? 4
                         : 0;
        }
        // Lead bytes not matched above (80 to C1, F5 to FF) and any failed continuation byte leave
        // laenge at 0.
        if (laenge == 0) return false;
        i += laenge;
    }
    return true;
}

// Any code point that CodepunktLesen returns in D800 to DFFF counts as lone. Stepping by laenge
// moves past a pair in one go.
bool HatEinzelnesSurrogat(const Text& text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge;
        const char32_t c = rtl::CodepunktLesen(text, i, laenge);
        if (c >= 0xD800 && c <= 0xDFFF) return true;
        i += laenge;
    }
    return false;
}

void Utf8Pruefen(std::string_view bytes) {
    const bool gueltig = rtl::IstGueltigesUtf8(bytes);
    fuzz::Pruefen(gueltig == Utf8Vergleich(bytes), "UTF-8-Test wie der Vergleich");
    // Dekodieren has to append, not replace. The six marker units must survive and are then cut
    // off, so the checks below see only the decoded part.
    Text text(u"vorher");
    rtl::Utf8Dekodieren(bytes, text);
    fuzz::Pruefen(text.starts_with(u"vorher"), "Dekodieren haengt an");
    text.erase(0, 6);
    // Sequences of 1, 2 and 3 bytes give one unit each and 4 bytes give two, so valid input stays
    // within one unit per byte. This check holds invalid bytes to the same bound.
    fuzz::Pruefen(text.size() <= bytes.size(), "nie mehr Einheiten als Bytes");
    fuzz::Pruefen(!HatEinzelnesSurrogat(text), "UTF-8 ergibt keine einzelnen Surrogate");
    std::string zurueck;
    rtl::Utf8Kodieren(text, zurueck);
    fuzz::Pruefen(rtl::IstGueltigesUtf8(zurueck), "Kodiertes ist gueltiges UTF-8");
    // Only valid input is required to come back byte for byte.
    if (gueltig) fuzz::Pruefen(zurueck == bytes, "Rundreise UTF-8");
}

void Utf16Pruefen(std::string_view bytes, bool grossEndian) {
    Text text;
    rtl::Utf16Dekodieren(bytes, grossEndian, text);
    // An odd last byte is dropped, so 5 bytes give 2 units.
    fuzz::Pruefen(text.size() == bytes.size() / 2, "eine Einheit je zwei Bytes");
    std::string zurueck;
    rtl::Utf16Kodieren(text, grossEndian, zurueck);
    // Clearing the low bit of the size compares only the even prefix: 5 bytes become 4.
    fuzz::Pruefen(zurueck == bytes.substr(0, bytes.size() & ~std::size_t{1}), "Rundreise UTF-16");

    // Any UTF-16 text to UTF-8 and back: the same, apart from lone surrogates, which become '?'.
    std::string utf8;
    rtl::Utf8Kodieren(text, utf8);
    fuzz::Pruefen(rtl::IstGueltigesUtf8(utf8), "UTF-8 aus UTF-16 ist gueltig");
    Text wieder;
    rtl::Utf8Dekodieren(utf8, wieder);
    if (!HatEinzelnesSurrogat(text)) fuzz::Pruefen(wieder == text, "Rundreise UTF-16 ueber UTF-8");

    // Code points read and appended again give the same units.
    Text einzeln;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge;
        rtl::CodepunktAnhaengen(rtl::CodepunktLesen(text, i, laenge), einzeln);
        // laenge may only be 1 or 2, which also guarantees the loop advances.
        fuzz::Pruefen(laenge == 1 || laenge == 2, "Codepunkt aus einer oder zwei Einheiten");
        i += laenge;
    }
    fuzz::Pruefen(einzeln == text, "Rundreise Codepunkte");
}

void Windows1252Pruefen(std::string_view bytes) {
    Text text;
    rtl::Windows1252Dekodieren(bytes, text);
    fuzz::Pruefen(text.size() == bytes.size(), "ein Zeichen je Byte");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only bytes outside 80 to 9F have a fixed expected value. Inside that range the only
        // check is that each byte maps to a real character, neither U+FFFD nor a surrogate.
        if (b < 0x80 || b >= 0xA0) fuzz::Pruefen(text[i] == b, "ausserhalb 80-9F wie Latin-1");
        fuzz::Pruefen(text[i] != 0xFFFD && (text[i] < 0xD800 || text[i] > 0xDFFF),
                      "jedes Byte ein echtes Zeichen");
    }
    Text ansi;
    // The codec object returned by rtl::Windows1252() must decode exactly like the free function.
    rtl::Windows1252().Dekodieren(bytes, ansi);
    fuzz::Pruefen(ansi == text, "Ansi wie Windows-1252");
}

}  // namespace

// Every input runs through all four checks, with UTF-16 in both byte orders; the return value is
// always 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Utf8Pruefen(bytes);
    Utf16Pruefen(bytes, false);
    Utf16Pruefen(bytes, true);
    Windows1252Pruefen(bytes);
    return 0;
}
