// Conversion between bytes and UTF-16 text: UTF-8, UTF-16 (both byte orders) and
// Windows-1252, the stand-in for an 8-bit system code page.
#pragma once

#include <string>
#include <string_view>

#include "Text.h"

namespace rtl {

// How the bytes of a text are to be read.
enum class TKodierung { Utf8, Utf16LE, Utf16BE, Ansi };

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most
// U+10FFFF).
bool IstGueltigesUtf8(std::string_view bytes);

// The same test for bytes that arrive in pieces, which may split a sequence.
class TUtf8Pruefer {
  public:
    void Weiter(std::string_view bytes);

    // True when every byte so far is well-formed and no sequence is left open.
    bool Gueltig() const { return FGueltig && FOffen == 0; }

  private:
    bool FGueltig = true;
    unsigned char FFolge[4] = {};  // the start of a sequence that the last piece cut off
    std::size_t FOffen = 0;
};

// Appends the decoded text. An ill-formed sequence becomes U+FFFD, one byte at a time.
void Utf8Dekodieren(std::string_view bytes, Text& ziel);

// Appends the decoded text; a final odd byte is ignored.
void Utf16Dekodieren(std::string_view bytes, bool grossEndian, Text& ziel);

// Appends the decoded text. Every byte decodes; the five bytes that Windows-1252 leaves
// undefined become the control characters of the same number.
void Windows1252Dekodieren(std::string_view bytes, Text& ziel);

// Appends the UTF-8 form; a lone surrogate becomes `ersatz`.
void Utf8Kodieren(TextView text, std::string& ziel, char ersatz = '?');

// Appends the UTF-16 form in the given byte order.
void Utf16Kodieren(TextView text, bool grossEndian, std::string& ziel);

// The code point at text[i] (a surrogate pair counts as one) and how many units it takes;
// a lone surrogate is returned as it is.
char32_t CodepunktLesen(TextView text, std::size_t i, std::size_t& laenge);

// Appends a code point as one or two UTF-16 units.
void CodepunktAnhaengen(char32_t codepunkt, Text& ziel);

// The decoding of files without a byte-order mark: the system's 8-bit code page.
class TAnsiKodierung {
  public:
    virtual ~TAnsiKodierung() = default;
    virtual void Dekodieren(std::string_view bytes, Text& ziel) const = 0;

    // True when every byte below 0x80 is its ASCII character and no byte is part of any
    // other character up to U+007F, so that line breaks, blanks and delimiters can be found
    // in the bytes themselves (as in UTF-8). False for code pages of two-byte characters.
    virtual bool AsciiTreu() const { return false; }
};

// Windows-1252 as a TAnsiKodierung.
const TAnsiKodierung& Windows1252();

// The bytes as text: UTF-8 where they are valid UTF-8, else in `ansi`.
Text Utf8OderAnsi(std::string_view bytes, const TAnsiKodierung& ansi);

}  // namespace rtl
