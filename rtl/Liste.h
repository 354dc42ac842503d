// TListe: lines of text kept in file order, such as the lines of a report, in one buffer and
// with no heap allocation per line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Text.h"
#include "Textquelle.h"

namespace rtl {

class TListe {
  public:
    // Keeps a copy of the line.
    void Anhaengen(const TAusschnitt& zeile) {
        FBytes.append(zeile.Bytes);
        if (zeile.Einheiten != nullptr) {
            FEinheiten.append(zeile.Einheiten, zeile.Bytes.size());
            FMitEinheiten = true;
        }
        FEnden.push_back(FBytes.size());
    }

    std::size_t Count() const { return FEnden.size(); }

    // Line `index` (from 0), valid until the next Anhaengen.
    TAusschnitt Zeile(std::size_t index) const {
        const std::size_t anfang = index == 0 ? 0 : FEnden[index - 1];
        return TAusschnitt{FBytes, FMitEinheiten ? FEinheiten.data() : nullptr}.Teil(
            anfang, FEnden[index] - anfang);
    }

  private:
    std::string FBytes;
    Text FEinheiten;  // the units behind the bytes, when the lines came with them
    bool FMitEinheiten = false;
    std::vector<std::size_t> FEnden;
};

}  // namespace rtl
