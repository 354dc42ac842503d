// The text of a birthday list from the bytes of its file: the byte-order mark, the decoding,
// the end at NUL, vertical tabs as '|', and the lines.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Kodierung.h"
#include "Text.h"

namespace rtl {

// How a file's bytes were read.
struct TTextart {
    TKodierung Kodierung = TKodierung::Utf8;
    bool MitMarke = false;  // a byte-order mark was there
};

// Reads the bytes of a whole file: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE;
// without one the bytes are UTF-8 where they are valid UTF-8, else `ansi`. A NUL ends the
// text, a vertical tab becomes '|', a line ends at CR LF, LF or CR. Hands each line, decoded,
// to `zeile`, which returns false to stop; blank lines may be left out. Nothing when the
// bytes cannot be decoded: invalid UTF-8 after a UTF-8 mark, a single byte after a UTF-16
// mark.
std::optional<TTextart> ZeilenLesen(std::string_view bytes, const TAnsiKodierung& ansi,
                                    const std::function<bool(TextView zeile)>& zeile);

}  // namespace rtl
