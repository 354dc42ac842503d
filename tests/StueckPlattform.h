// The in-memory platform of the tests, handing a file over in pieces of a fixed size, as a
// pipe, a slow disk or the real platform's read buffer do.
#pragma once

#include <algorithm>
#include <string>

#include "FakePlattform.h"

namespace test {

class TStueckPlattform : public TFakePlattform {
  public:
    std::size_t FStueck = 0;  // 0: the whole file in one piece

    plattform::TLesen DateiStueckweiseLesen(
        rtl::TextView pfad,
        const std::function<void(std::span<char>)>& verbraucher) const override {
        std::string bytes;
        const plattform::TLesen ergebnis = DateiLesen(pfad, bytes);
        if (ergebnis != plattform::TLesen::Ok) return ergebnis;
        const std::size_t stueck = FStueck == 0 ? bytes.size() : FStueck;
        for (std::size_t i = 0; i < bytes.size(); i += stueck) {
            verbraucher(std::span<char>(bytes).subspan(i, std::min(stueck, bytes.size() - i)));
        }
        return ergebnis;
    }
};

}  // namespace test
