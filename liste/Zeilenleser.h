// The line reader: text in pieces in, whole lines out.
//
// A line ends at CR LF, LF or CR; a break after the last line adds no empty line. Where a
// piece ends inside a line, or between the CR and the LF of one break, the reader keeps what
// it needs, so its receiver only ever sees whole lines. Runs of blank lines are skipped in
// one go; a blank line may still reach the receiver, which must take it as blank. The line
// ends of a piece are searched in whole blocks (rtl/Bytesuche.h), not line by line.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "Ausschnitt.h"
#include "rtl/Bytesuche.h"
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
        FBruchmarken.Setzen(bytes);
        rtl::TZeilenbrueche brueche(FBruchmarken, i);
        if (!FRest.Leer()) {
            // The line the last piece cut off.
            const std::size_t ende = brueche.Naechster();
            FRest.Anhaengen(text.Teil(i, ende - i));
            if (ende == n) return true;
            const bool weiter = zeile(FRest.Alles());
            FRest.Leeren();
            if (!weiter) return Anhalten();
            if (!NachDemBruch(bytes, ende, i)) return true;
        }
        // The lines within the piece, in a function of their own, where what they need stays
        // at hand; UTF-8 and the code pages have no units behind their bytes, and a piece
        // of one form of break needs no look at the bytes of each.
        switch (FBruchmarken.Form()) {
            case rtl::TBruchform::NurLf:
                return ZeilenNachArt<rtl::TBruchform::NurLf>(bytes, text.Einheiten, i, brueche,
                                                             zeile);
            case rtl::TBruchform::NurCrLf:
                return ZeilenNachArt<rtl::TBruchform::NurCrLf>(bytes, text.Einheiten, i, brueche,
                                                               zeile);
            case rtl::TBruchform::Gemischt:
                break;
        }
        return ZeilenNachArt<rtl::TBruchform::Gemischt>(bytes, text.Einheiten, i, brueche, zeile);
    }

    // The text has ended; a last line without a break counts as well.
    template <class F>
    void Ende(F&& zeile) {
        if (!FRest.Leer() && !FAngehalten) zeile(FRest.Alles());
        FRest.Leeren();
    }

  private:
    template <rtl::TBruchform Form, class F>
    [[gnu::always_inline]] bool ZeilenNachArt(std::string_view bytes, const char16_t* einheiten,
                                              std::size_t i, rtl::TZeilenbrueche brueche,
                                              F& zeile) {
        return einheiten == nullptr
                   ? Zeilen<Form, std::nullptr_t>(bytes, nullptr, i, brueche, zeile)
                   : Zeilen<Form, const char16_t*>(bytes, einheiten, i, brueche, zeile);
    }

    template <rtl::TBruchform Form, class E, class F>
    [[gnu::noinline]] bool Zeilen(std::string_view bytes, E einheiten, std::size_t i,
                                  rtl::TZeilenbrueche brueche, F zeile) {
        const std::size_t n = bytes.size();
        auto teil = [&](std::size_t anfang, std::size_t laenge) {
            if constexpr (std::is_null_pointer_v<E>) {
                return TAusschnitt{std::string_view(bytes.data() + anfang, laenge), nullptr,
                                   anfang};
            } else {
                return TAusschnitt{std::string_view(bytes.data() + anfang, laenge),
                                   einheiten + anfang, anfang};
            }
        };
        // The line from i on to the receiver, and i past its break: false when the piece or
        // the receiver ends with it, and then what Zeilen returns in `ergebnis`.
        bool ergebnis = true;
        auto weiter = [&]() __attribute__((always_inline)) {
            const std::size_t ende = brueche.Naechster();
            if (ende == n) {
                FRest.Anhaengen(teil(i, n - i));
                return false;
            }
            if (!zeile(teil(i, ende - i))) {
                ergebnis = Anhalten();
                return false;
            }
            if constexpr (Form == rtl::TBruchform::NurLf) {
                i = ende + 1;
            } else if constexpr (Form == rtl::TBruchform::NurCrLf) {
                i = ende + 2;  // each CR has its LF in the piece
            } else {
                return NachDemBruch(bytes, ende, i);
            }
            return true;
        };
        while (i < n) {
            // A line that begins with a blank may be one of a run of blank lines. Every
            // other line is handed on in a branch of its own, where the compiler knows its
            // first byte to be no blank and spares an inlined receiver its own look at it.
            if (rtl::IstLeerzeichen(bytes[i])) [[unlikely]] {
                const std::size_t anfang = LeereZeilenUeberspringen(bytes, i);
                if (anfang == n) return true;
                if (anfang != i) {
                    i = anfang;
                    brueche.Ab(i);
                }
                if (!weiter()) return ergebnis;
            } else if (!weiter()) {
                return ergebnis;
            }
        }
        return true;
    }

    // A run of blanks and breaks from i on holds nothing but blank lines, up to the last
    // break in it, where the next line begins: where that is, or the piece's length when the
    // run reaches its end. Out of line, as most lines begin with their name.
    [[gnu::noinline]] std::size_t LeereZeilenUeberspringen(std::string_view bytes, std::size_t i) {
        const std::size_t n = bytes.size();
        std::size_t anfang = rtl::LeerzeichenUeberspringen(bytes, i);
        while (anfang > i && bytes[anfang - 1] != '\n' && bytes[anfang - 1] != '\r') --anfang;
        if (anfang == n) FCrOffen = bytes[n - 1] == '\r';
        return anfang;
    }

    // Moves i past the break at `ende`; false when the piece ends with it. CR LF is one
    // break, even when the piece ends between the two.
    [[gnu::always_inline]] bool NachDemBruch(std::string_view bytes, std::size_t ende,
                                             std::size_t& i) {
        if (ende + 1 == bytes.size()) {
            FCrOffen = bytes[ende] == '\r';
            return false;
        }
        i = ende + 1 + (bytes[ende] == '\r' && bytes[ende + 1] == '\n');
        return true;
    }

    bool Anhalten() {
        FAngehalten = true;
        return false;
    }

    rtl::TBruchmarken FBruchmarken;  // the line breaks of the piece at hand
    TTextpuffer FRest;               // the start of a line that the last piece cut off
    bool FCrOffen = false;           // the last piece ended in CR, whose LF may open the next
    bool FAngehalten = false;
};

}  // namespace liste
