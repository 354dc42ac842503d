// TListe: the ordered, mutable list of text lines that holds a birthday file.
//
// The list keeps the file's bytes once and each line as a span of them; a line is decoded
// when it is read. That keeps a huge file at about its own size in memory and needs no heap
// allocation per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Kodierung.h"
#include "Text.h"

namespace rtl {

class TListe {
  public:
    // Replaces the content with the lines of `bytes` (without byte-order mark) in the given
    // encoding: a line ends at CR LF, LF or CR; a break after the last line adds no empty
    // line; a NUL character ends the text. `ansi` decodes TKodierung::Ansi and must outlive
    // the list.
    void Fuellen(std::string bytes, TKodierung kodierung, const TAnsiKodierung& ansi);

    std::size_t Count() const { return FZeilen.size(); }

    // Decodes line `index` (from 0) into ziel, replacing what ziel held.
    void Lesen(std::size_t index, Text& ziel) const;

    // Line `index` as a new text.
    Text Zeile(std::size_t index) const;

    // Replaces every occurrence of the character `alt` in every line by `neu`. Both must be
    // ASCII characters other than CR, LF and NUL, which every supported encoding holds as one
    // unit of their own, so line spans stay as they are.
    void ZeichenErsetzen(char16_t alt, char16_t neu);

    // Deletes `anzahl` lines from `index` on.
    void Loeschen(std::size_t index, std::size_t anzahl = 1);

    // Makes line `nach` a copy of line `von`, for deleting many lines in one pass.
    void Kopieren(std::size_t von, std::size_t nach) { FZeilen[nach] = FZeilen[von]; }

  private:
    struct TSpanne {
        std::uint32_t Anfang;
        std::uint32_t Laenge;
    };

    void EinzelbyteZerlegen();
    void Utf16Zerlegen(bool grossEndian);

    std::string FBytes;
    TKodierung FKodierung = TKodierung::Utf8;
    const TAnsiKodierung* FAnsi = nullptr;
    std::vector<TSpanne> FZeilen;
};

}  // namespace rtl
