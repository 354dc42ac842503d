/*
 * Splits a command line into arguments at runs of units up to the space, control characters
 * included. Double quotes group text, blanks too, and are dropped; a quote left open runs to the
 * end of the line.
 */
#include "Kommandozeile.h"

namespace rtl {

std::vector<Text> KommandozeileAufteilen(TextView zeile) {
    std::vector<Text> argumente;
    // The command line ends at its first NUL, if it has one.
    zeile = zeile.substr(0, zeile.find(u'\0'));
    const std::size_t n = zeile.size();
    std::size_t i = 0;
    auto trennt = [](char16_t c) { return c <= u' '; };
    while (true) {
        while (true) {
            while (i < n && trennt(zeile[i])) ++i;
            // A lone pair of quotes between separators counts as a separator, so `a "" b` gives
            // two arguments, not an empty one.
            if (i + 1 < n && zeile[i] == u'"' && zeile[i + 1] == u'"') {
                i += 2;
            } else {
                break;
            }
        }
        if (i == n) break;
        Text argument;
        // Quoted and unquoted parts join into one argument: a"b c"d gives `ab cd`.
        while (i < n && !trennt(zeile[i])) {
            if (zeile[i] == u'"') {
                ++i;
                while (i < n && zeile[i] != u'"') argument += zeile[i++];
                if (i < n) ++i;
            } else {
                argument += zeile[i++];
            }
        }
        argumente.push_back(std::move(argument));
    }
    return argumente;
}

}  // namespace rtl
