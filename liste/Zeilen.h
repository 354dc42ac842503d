// The lines of a whole list, decoded: for the companion programs, which read lists and
// address book exports line by line and need their text, not only their bytes.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "Liste.h"
#include "Listenleser.h"

namespace liste {

// Takes a text in pieces and keeps its lines until its end, which decides how they decode.
class TZeilensammlung {
  public:
    explicit TZeilensammlung(const rtl::TAnsiKodierung& ansi) : FLeser(ansi) {}

    // The next piece; its bytes may be changed.
    void Weiter(std::span<char> bytes);

    // The text has ended: hands each line, decoded, to `zeile`, which returns false to stop;
    // blank lines may be left out. A line ends at CR LF, LF or CR. What the reader saw, or
    // nothing when the text cannot be decoded.
    std::optional<TLesebefund> Ende(const std::function<bool(rtl::TextView zeile)>& zeile);

  private:
    bool Behalten(const TAusschnitt& zeile);  // keeps a line that is not blank

    TListenleser FLeser;
    TListe FListe;
};

// The same for bytes at hand.
std::optional<TLesebefund> ZeilenLesen(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                                       const std::function<bool(rtl::TextView zeile)>& zeile);

}  // namespace liste
