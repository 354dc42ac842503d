// The text of a birthday list from the bytes of its file, piece by piece as they are read:
// the byte-order mark, the choice of decoding, the end at NUL and vertical tabs as '|'.
//
// The text is handed on in the form the line reader and the entry check read, in which
// every character up to U+007F is one byte of its own and no other byte is below 0x80.
// UTF-8 and the code pages that keep ASCII (AsciiTreu) are that already, and go on in their
// own bytes. UTF-16 goes on narrowed unit by unit (a unit below 0x80 as the byte of the same
// value, every other unit as one byte of 0x80 or above) together with its units, from which
// whatever is printed is taken. A code page of two-byte characters may hide '|' or a line
// break inside a character; a file without byte-order mark that may be in such a code page
// is kept whole and decoded at its end.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Ausschnitt.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace liste {

// How a file's bytes were read.
struct TTextart {
    rtl::TKodierung Kodierung = rtl::TKodierung::Utf8;
    bool MitMarke = false;  // a byte-order mark was there
};

class TTextquelle {
  public:
    explicit TTextquelle(const rtl::TAnsiKodierung& ansi) : FAnsi(ansi) {}

    // Takes the next piece of the file, whose bytes may be changed, and hands the text in it
    // to `text`, which returns false when it wants no more. A piece may hold no text.
    template <class F>
    void Weiter(std::span<char> bytes, F&& text) {
        Abgeben(Umwandeln(bytes), text);
    }

    // The file has ended: hands on what was kept back.
    template <class F>
    void Ende(F&& text) {
        Abgeben(Abschliessen(), text);
    }

    // After Ende: how the file was read, or nothing when it cannot be decoded (invalid UTF-8
    // after a UTF-8 mark, a single byte after a UTF-16 mark).
    std::optional<TTextart> GetArt() const;

    // True once a NUL has ended the text.
    bool EndeAnNul() const { return FTextEnde; }

    // After Ende: the text of a stretch that was handed on, decoded.
    void Dekodieren(const TAusschnitt& ausschnitt, rtl::Text& ziel) const;

  private:
    enum class TStand { Kopf, Bytes, Ganz, Utf16 };

    template <class F>
    void Abgeben(const TAusschnitt& ausschnitt, F& text) {
        if (!FAngehalten && !ausschnitt.Bytes.empty()) FAngehalten = !text(ausschnitt);
    }

    TAusschnitt Umwandeln(std::span<char> bytes);
    TAusschnitt Abschliessen();
    // The encoding from the head, the bytes after its mark into FGanz: the mark's length.
    std::size_t KopfAuswerten();
    // The text after the byte-order mark, as the head's state says.
    TAusschnitt KopfUebernehmen(std::span<char> text);
    TAusschnitt BytesUebernehmen(std::span<char> bytes);
    TAusschnitt Utf16Uebernehmen(std::span<const char> bytes);
    // The units in FEinheiten, narrowed into FSchmal and handed on.
    TAusschnitt EinheitenUebernehmen(std::size_t anzahl);
    // The first `anzahl` units of FEinheiten and FSchmal, up to a NUL, vertical tabs as '|'.
    TAusschnitt SchmalAbgeben(std::size_t anzahl);

    const rtl::TAnsiKodierung& FAnsi;
    TStand FStand = TStand::Kopf;
    TTextart FArt;
    std::array<char, 3> FKopf{};  // the first bytes, until they tell the byte-order mark
    std::size_t FKopfLaenge = 0;
    std::size_t FGroesse = 0;
    rtl::TUtf8Pruefer FUtf8;
    bool FTextEnde = false;    // a NUL has ended the text
    bool FAngehalten = false;  // the receiver wants no more
    std::string FGanz;         // the whole file, while it may be in a two-byte code page
    int FUngerade = -1;        // UTF-16: the byte the last piece left over
    rtl::Text FEinheiten;      // UTF-16: the units of one piece
    std::string FSchmal;       // UTF-16: the same, narrowed
};

}  // namespace liste
