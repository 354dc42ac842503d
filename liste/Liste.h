// TListe: lines of text kept in file order, such as the lines of a report, in one buffer and
// with no heap allocation per line.
#pragma once

#include <cstddef>
#include <vector>

#include "Ausschnitt.h"
#include "rtl/Text.h"

namespace liste {

class TListe {
  public:
    // Keeps a copy of the line.
    void Anhaengen(const TAusschnitt& zeile) {
        FText.Anhaengen(zeile);
        FEnden.push_back(FText.Laenge());
    }

    std::size_t Count() const { return FEnden.size(); }

    // Line `index` (from 0), valid until the next Anhaengen.
    TAusschnitt Zeile(std::size_t index) const {
        const std::size_t anfang = index == 0 ? 0 : FEnden[index - 1];
        return FText.Alles().Teil(anfang, FEnden[index] - anfang);
    }

  private:
    TTextpuffer FText;
    std::vector<std::size_t> FEnden;
};

}  // namespace liste
