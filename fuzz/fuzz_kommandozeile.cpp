// A raw command line, as the Windows build receives it: the splitting rule with double
// quotes and no escape character. The input bytes are the UTF-16 LE units of the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Pruefen.h"
#include "rtl/Kommandozeile.h"

namespace {

using rtl::Text;
using rtl::TextView;

bool Trennt(char16_t c) {
    return c <= u' ';
}

// Each argument written in quotes, separated by spaces: what the splitter has to give back.
Text Zusammensetzen(const std::vector<Text>& argumente) {
    Text zeile;
    for (const Text& argument : argumente) {
        zeile += u"\"";
        zeile += argument;
        zeile += u"\" ";
    }
    return zeile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    Text zeile;
    rtl::Utf16Dekodieren(bytes, false, zeile);

    const std::vector<Text> argumente = rtl::KommandozeileAufteilen(zeile);
    const TextView bisNul = TextView(zeile).substr(0, zeile.find(u'\0'));

    std::size_t zeichen = 0;
    std::vector<Text> nichtLeer;
    for (std::size_t k = 0; k < argumente.size(); ++k) {
        const Text& argument = argumente[k];
        fuzz::Pruefen(argument.find(u'"') == Text::npos, "keine Anfuehrungszeichen im Argument");
        fuzz::Pruefen(argument.find(u'\0') == Text::npos, "kein NUL im Argument");
        // An empty argument comes only from a lone double quote at the very end.
        if (argument.empty()) {
            fuzz::Pruefen(k + 1 == argumente.size() && bisNul.ends_with(u'"'),
                          "leeres Argument nur am Ende");
        } else {
            nichtLeer.push_back(argument);
        }
        zeichen += argument.size();
    }
    fuzz::Pruefen(zeichen <= bisNul.size(), "nicht mehr Zeichen als die Zeile");

    // Without any double quote, the arguments are exactly the runs of non-blank characters.
    if (bisNul.find(u'"') == TextView::npos) {
        std::vector<Text> woerter;
        for (std::size_t i = 0; i < bisNul.size();) {
            while (i < bisNul.size() && Trennt(bisNul[i])) ++i;
            const std::size_t anfang = i;
            while (i < bisNul.size() && !Trennt(bisNul[i])) ++i;
            if (i > anfang) woerter.emplace_back(bisNul.substr(anfang, i - anfang));
        }
        fuzz::Pruefen(woerter == argumente, "ohne Anfuehrungszeichen: die Woerter");
    }

    // Quoting every non-empty argument and splitting again gives the same arguments.
    fuzz::Pruefen(rtl::KommandozeileAufteilen(Zusammensetzen(nichtLeer)) == nichtLeer,
                  "Rundreise ueber Anfuehrungszeichen");
    return 0;
}
