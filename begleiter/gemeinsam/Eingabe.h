// Reading an input of a companion program: a file, or standard input for "-", through the
// platform; and its lines, decoded by geburtstag's own text source.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "liste/Zeilen.h"
#include "plattform/Plattform.h"
#include "rtl/Text.h"

namespace gemeinsam {

// The name that stands for standard input, and for standard output where a result goes.
inline constexpr rtl::TextView Strich = u"-";

enum class TEingabe {
    Ok,
    Fehlt,     // no such file, or a directory
    Unlesbar,  // could not be read, is held open for writing, or is too large
    KeinText,  // read, but it cannot be decoded (ZeilenEinlesen)
};

// The bytes of the file `name`, or of standard input for "-".
TEingabe EingabeGanzLesen(const plattform::TPlattform& plattform, rtl::TextView name,
                          std::string& bytes);

// Reads the file `name`, or standard input for "-", piece by piece, and hands its lines,
// decoded as geburtstag reads its list, to `zeile` (see liste::TZeilensammlung); no line when
// it cannot be read or decoded.
TEingabe ZeilenEinlesen(const plattform::TPlattform& plattform, rtl::TextView name,
                        const std::function<bool(rtl::TextView zeile)>& zeile);

// The message for an input that could not be read, e.g. `Die Datei "x.vcf" existiert nicht.`
rtl::Text EingabeFehlermeldung(TEingabe fehler, rtl::TextView name);

}  // namespace gemeinsam
