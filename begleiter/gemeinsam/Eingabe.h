// Reading an input of a companion program: a file, or standard input for "-", through the
// platform; and its lines, decoded as geburtstag reads its list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plattform/Plattform.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace gemeinsam {

// The name that stands for standard input, and for standard output where a result goes.
inline constexpr rtl::TextView Strich = u"-";

enum class TEingabe {
    Ok,
    Fehlt,     // no such file, or a directory
    Unlesbar,  // could not be read, is held open for writing, or is too large
};

// The bytes of the file `name`, or of standard input for "-".
TEingabe EingabeLesen(const plattform::TPlattform& plattform, rtl::TextView name,
                      std::string& bytes);

// The message for an input that could not be read, e.g. `Die Datei "x.vcf" existiert nicht.`
rtl::Text EingabeFehlermeldung(TEingabe fehler, rtl::TextView name);

// How a text was stored: its encoding, and whether a byte-order mark came first.
struct TTextart {
    rtl::TKodierung Kodierung = rtl::TKodierung::Utf8;
    bool MitMarke = false;
};

// Decodes a whole file's bytes as the birthday list is read (byte-order mark, UTF-8 where
// valid, else `ansi`, UTF-16, a NUL ends the text, a vertical tab becomes '|', line ends
// CR LF, LF or CR) and hands each line to `zeile`, which returns false to stop. Nothing when
// the bytes cannot be decoded.
std::optional<TTextart> ZeilenLesen(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                                    const std::function<bool(rtl::TextView zeile)>& zeile);

}  // namespace gemeinsam
