// What every fuzz target shares: a check that stops the run with a readable reason, and a
// look at the shape of everything the program printed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace fuzz {

// Stops the run as a finding when the property does not hold; libFuzzer keeps the input.
inline void Pruefen(bool gilt, const char* eigenschaft) {
    if (gilt) return;
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", eigenschaft);
    std::abort();
}

// Text as UTF-8 for a message.
inline std::string AlsUtf8(rtl::TextView text) {
    std::string bytes;
    rtl::Utf8Kodieren(text, bytes);
    return bytes;
}

// Every printed line ends in CR LF, and no CR or LF stands anywhere else.
inline bool NurGanzeZeilen(rtl::TextView ausgabe) {
    for (std::size_t i = 0; i < ausgabe.size(); ++i) {
        if (ausgabe[i] == u'\r' && (i + 1 == ausgabe.size() || ausgabe[i + 1] != u'\n')) {
            return false;
        }
        if (ausgabe[i] == u'\n' && (i == 0 || ausgabe[i - 1] != u'\r')) return false;
    }
    return ausgabe.empty() || ausgabe.ends_with(u"\r\n");
}

// The banner that begins every run of the fake platform's program "geburtstag".
inline constexpr rtl::TextView Kopf =
    u"\r\ngeburtstag V1.01 (D10.3)\r\n"
    u"    Das geburtstag-Projekt, Copyright 2025-2026\r\n"
    u"    E-Mail: geburtstag@example.org, Internet: https://example.org/geburtstag/\r\n\r\n";

}  // namespace fuzz
