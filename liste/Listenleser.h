// The one way a list file is read: the file's pieces in, whole lines out.
//
// The reader chains the stages — the text source (Textquelle.h: byte-order mark, decoding,
// the end at NUL, vertical tabs as '|') and the line reader (Zeilenleser.h: pieces into
// lines) — and ends them in the one right order. Its receiver sees only whole lines, in the
// form the entry check reads (Ausschnitt.h); lines it keeps it has decoded once the file has
// ended. At the end the reader tells what it saw of the file: how it was encoded, whether a
// NUL ended the text, the form of the first line break and whether the last line was left
// open.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Ausschnitt.h"
#include "Textquelle.h"
#include "Zeilenleser.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace liste {

// The form of a line break.
enum class TZeilenende { Keines, Lf, CrLf, Cr };

// What the reader saw of a file it could decode.
struct TLesebefund {
    TTextart Art;
    bool EndeAnNul = false;  // a NUL ended the text; what followed it was not read
    TZeilenende ErstesZeilenende = TZeilenende::Keines;  // of the text the lines came from
    bool LetzteZeileOffen = false;                       // the text ends without a break
};

class TListenleser {
  public:
    explicit TListenleser(const rtl::TAnsiKodierung& ansi) : FQuelle(ansi) {}

    // Takes the next piece of the file, whose bytes may be changed, and hands every line that
    // ends in it to `zeile`, which returns false when it wants no more. The line is valid
    // only during the call.
    template <class F>
    void Weiter(std::span<char> stueck, F&& zeile) {
        FQuelle.Weiter(stueck, [&](const TAusschnitt& text) { return TextWeiter(text, zeile); });
    }

    // The file has ended: hands on the lines that were kept back, the last one also without
    // a break. What was seen, or nothing when the file cannot be decoded (invalid UTF-8
    // after a UTF-8 mark, a single byte after a UTF-16 mark).
    template <class F>
    std::optional<TLesebefund> Ende(F&& zeile) {
        FQuelle.Ende([&](const TAusschnitt& text) { return TextWeiter(text, zeile); });
        FZeilen.Ende(zeile);
        return Befund();
    }

    // After Ende: the text of a line that was handed on, decoded.
    void Dekodieren(const TAusschnitt& zeile, rtl::Text& ziel) const {
        FQuelle.Dekodieren(zeile, ziel);
    }

  private:
    template <class F>
    [[gnu::always_inline]] bool TextWeiter(const TAusschnitt& text, F& zeile) {
        Beobachten(text.Bytes);
        return FZeilen.Weiter(text, zeile);
    }

    // Notes the first line break and the last byte of the text.
    void Beobachten(std::string_view text);
    std::optional<TLesebefund> Befund() const;

    TTextquelle FQuelle;
    TZeilenleser FZeilen;
    TZeilenende FErstesEnde = TZeilenende::Keines;
    bool FCrAmEnde = false;  // the first break is a CR that ended a piece of text
    char FLetztes = '\0';    // the last byte of the text so far
};

}  // namespace liste
