// The lines of a whole text, decoded, as a birthday list is read: for the programs beside
// geburtstag, which read lists and address book exports line by line.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "Liste.h"
#include "Textquelle.h"
#include "Zeilenleser.h"

namespace rtl {

// Takes a text in pieces and keeps its lines until its end, which decides how they decode.
class TZeilensammlung {
  public:
    explicit TZeilensammlung(const TAnsiKodierung& ansi) : FQuelle(ansi) {}

    // The next piece; its bytes may be changed.
    void Weiter(std::span<char> bytes);

    // The text has ended: hands each line, decoded, to `zeile`, which returns false to stop;
    // blank lines may be left out. A line ends at CR LF, LF or CR. Nothing when the text
    // cannot be decoded.
    std::optional<TTextart> Ende(const std::function<bool(TextView zeile)>& zeile);

  private:
    bool Behalten(const TAusschnitt& zeile);  // keeps a line that is not blank
    bool Aufteilen(const TAusschnitt& text);  // splits text into lines

    TTextquelle FQuelle;
    TZeilenleser FLeser;
    TListe FListe;
};

// The same for bytes at hand.
std::optional<TTextart> ZeilenLesen(std::string_view bytes, const TAnsiKodierung& ansi,
                                    const std::function<bool(TextView zeile)>& zeile);

}  // namespace rtl
