// The line reader: text in pieces in, whole lines out.
//
// A line ends at CR LF, LF or CR; a break after the last line adds no empty line. Where a
// piece ends inside a line, or between the CR and the LF of one break, the reader keeps what
// it needs, so its receiver only ever sees whole lines. Runs of blank lines are skipped in
// one go; a blank line may still reach the receiver, which must take it as blank.
#pragma once

#include <cstddef>
#include <string_view>

#include "Ausschnitt.h"
#include "rtl/Text.h"

namespace liste {

class TZeilenleser {
  public:
    // Hands every line that ends in `text` to `zeile`, which returns false to stop. False
    // once it has stopped.
    template <class F>
    [[gnu::always_inline]] bool Weiter(const TAusschnitt& text, F&& zeile) {
        if (FAngehalten) return false;
        const std::string_view bytes = text.Bytes;
        const std::size_t n = bytes.size();
        std::size_t i = 0;
        if (FCrOffen && n > 0) {
            FCrOffen = false;
            if (bytes[0] == '\n') i = 1;
        }
        while (i < n) {
            if (FRest.Leer() && rtl::IstLeerzeichen(bytes[i])) {
                // A run of blanks and breaks holds nothing but blank lines, up to the last
                // break in it, where the next line begins.
                std::size_t anfang = rtl::LeerzeichenUeberspringen(bytes, i);
                while (anfang > i && bytes[anfang - 1] != '\n' && bytes[anfang - 1] != '\r') {
                    --anfang;
                }
                if (anfang == n) {
                    FCrOffen = bytes[n - 1] == '\r';
                    return true;
                }
                i = anfang;
            }
            const std::size_t ende = rtl::ZeilenendeSuchen(bytes, i);
            if (ende == n) {
                FRest.Anhaengen(text.Teil(i, n - i));
                return true;
            }
            bool weiter;
            if (FRest.Leer()) {
                weiter = zeile(text.Teil(i, ende - i));
            } else {
                FRest.Anhaengen(text.Teil(i, ende - i));
                weiter = zeile(FRest.Alles());
                FRest.Leeren();
            }
            if (!weiter) {
                FAngehalten = true;
                return false;
            }
            if (bytes[ende] == '\r') {
                // CR LF is one break, even when the piece ends between the two.
                if (ende + 1 == n) {
                    FCrOffen = true;
                    return true;
                }
                i = ende + (bytes[ende + 1] == '\n' ? 2 : 1);
            } else {
                i = ende + 1;
            }
        }
        return true;
    }

    // The text has ended; a last line without a break counts as well.
    template <class F>
    void Ende(F&& zeile) {
        if (!FRest.Leer() && !FAngehalten) zeile(FRest.Alles());
        FRest.Leeren();
    }

  private:
    TTextpuffer FRest;      // the start of a line that the last piece cut off
    bool FCrOffen = false;  // the last piece ended in CR, whose LF may open the next
    bool FAngehalten = false;
};

}  // namespace liste
