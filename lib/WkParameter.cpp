/*
 * Splits command-line text into words at '|' and sorts each word into file names and switches.
 * Inside a word, each switch character starts a new piece, and every piece is trimmed, with blank
 * pieces dropped. Text before the first switch character counts as a file name, and every later
 * piece counts as a switch. Arguments marked Ganz skip all splitting and go into the file names
 * unchanged.
 */
#include "WkParameter.h"

namespace wk {

namespace {

void WoerterAnhaengen(rtl::TextView text, std::vector<plattform::TArgument>& woerter) {
    const std::size_t anzahl = rtl::WortAnzahl(text, u'|');
    // Wort counts words from 1, so k runs from 1 up to and including the count.
    for (std::size_t k = 1; k <= anzahl; ++k) {
        woerter.push_back({rtl::Text(rtl::Wort(k, text, u'|')), false});
    }
}

}  // namespace

std::vector<plattform::TArgument> ParameterListe(rtl::TextView text) {
    std::vector<plattform::TArgument> woerter;
    WoerterAnhaengen(text, woerter);
    return woerter;
}

std::vector<plattform::TArgument> ParameterListe(const plattform::TPlattform& plattform) {
    std::vector<plattform::TArgument> woerter;
    for (const plattform::TArgument& argument : plattform.Argumente()) {
        if (argument.Ganz) {
            woerter.push_back(argument);
        } else {
            WoerterAnhaengen(rtl::Trimmen(argument.Text), woerter);
        }
    }
    return woerter;
}

TParamClass::TParamClass(const plattform::TPlattform& plattform,
                         std::vector<plattform::TArgument> parameters,
                         const TCharSet& parameterzeichen, bool parameterInGbS)
    : FPlattform(plattform) {
    // An empty list always means "read the platform's command line"; a caller cannot pass an
    // explicitly empty set of arguments.
    if (parameters.empty()) parameters = ParameterListe(plattform);
    Aufteilen(parameters, parameterzeichen, parameterInGbS);
}

rtl::Text TParamClass::Element(const std::vector<rtl::Text>& liste, int index) {
    // Index 0, negative indices and indices past the end all give an empty text rather than an
    // error.
    if (index < 1 || index > static_cast<int>(liste.size())) return {};
    return liste[static_cast<std::size_t>(index - 1)];
}

void TParamClass::Aufteilen(const std::vector<plattform::TArgument>& woerter,
                            const TCharSet& parameterzeichen, bool parameterInGbS) {
    // Both lists are cleared first, so each call reflects only the words passed to it.
    FDateien.clear();
    FParameter.clear();
    for (const plattform::TArgument& wort : woerter) {
        if (wort.Ganz) {
            FDateien.push_back(wort.Text);
            continue;
        }
        rtl::Text teil;
        bool istSchalter = false;
        auto abschliessen = [&] {
            rtl::Text stueck(rtl::Trimmen(teil));
            teil.clear();
            if (stueck.empty()) return;
            if (!istSchalter) {
                FDateien.push_back(std::move(stueck));
                return;
            }
            // With '/' as switch character and this flag set, the word "liste.txt/v 30" gives the
            // file "liste.txt" and the switch "/V 30". A lone switch character has no second
            // letter to raise.
            if (parameterInGbS && stueck.size() > 1) {
                stueck.replace(1, 1,
                               FPlattform.Grossbuchstaben(rtl::TextView(stueck).substr(1, 1)));
            }
            FParameter.push_back(std::move(stueck));
        };
        for (const char16_t c : wort.Text) {
            // The size check keeps characters above 255 away from bitset::test, which would throw
            // std::out_of_range for them.
            if (c < parameterzeichen.size() && parameterzeichen.test(c)) {
                abschliessen();
                istSchalter = true;
            }
            teil += c;
        }
        abschliessen();
    }
}

}  // namespace wk
