// Stretches of text as the reading stages of a list hand them on: the bytes every stage
// reads, in which every character up to U+007F is one byte of its own, and for UTF-16 the
// unit behind each byte, from which whatever is printed is taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rtl/Text.h"

namespace liste {

// A stretch of text as the line reader and the entry check read it.
struct TAusschnitt {
    std::string_view Bytes;
    // UTF-16: the unit behind every byte of Bytes; nullptr for text that is its own bytes.
    const char16_t* Einheiten = nullptr;
    // How many bytes before Bytes belong to the same buffer, so that a search may look back
    // into them (as the check of a line's end does, a block at a time).
    std::size_t Davor = 0;

    // The `laenge` units from `anfang` on, which lie within the stretch.
    TAusschnitt Teil(std::size_t anfang, std::size_t laenge) const {
        return {std::string_view(Bytes.data() + anfang, laenge),
                Einheiten ? Einheiten + anfang : nullptr, Davor + anfang};
    }
};

// Stretches of text appended into one buffer, with their units when they came with them. The
// stretches of one file either all carry units or none do.
class TTextpuffer {
  public:
    void Anhaengen(const TAusschnitt& teil) {
        FBytes.append(teil.Bytes);
        if (teil.Einheiten != nullptr) {
            FEinheiten.append(teil.Einheiten, teil.Bytes.size());
            FMitEinheiten = true;
        }
    }
    void Leeren() {
        FBytes.clear();
        FEinheiten.clear();
    }
    bool Leer() const { return FBytes.empty(); }
    std::size_t Laenge() const { return FBytes.size(); }
    // Valid until the next Anhaengen or Leeren.
    TAusschnitt Alles() const { return {FBytes, FMitEinheiten ? FEinheiten.data() : nullptr}; }

  private:
    std::string FBytes;
    rtl::Text FEinheiten;
    bool FMitEinheiten = false;
};

}  // namespace liste
