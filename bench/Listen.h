// Birthday lists of any size for the benchmarks, the same bytes on every run.
//
// Dates of birth are spread evenly over 1930 to 2020, but 29 February is left out so that
// every list is sound on every day of the year and a run always goes on to the report. About
// a third of the names hold letters beyond ASCII, all of them within Windows-1252, so that
// the variants carry the same entries and give the same report.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

enum class TVariante {
    Utf8,    // UTF-8 with byte-order mark, CR LF
    Utf16,   // UTF-16 little-endian with byte-order mark, CR LF
    Cp1252,  // Windows-1252 without byte-order mark, CR LF
    Leer,    // as Utf8, with nine blank lines after every entry
};

// The variant of the name ("utf8", "utf16", "cp1252", "leer").
std::optional<TVariante> VarianteAus(std::string_view name);

// Writes the list of `anzahl` people, piece by piece: schreiben receives the bytes in order.
template <class F>
void ListeErzeugen(std::size_t anzahl, TVariante variante, F&& schreiben);

// The whole list at once, for lists that fit in memory.
std::string Liste(std::size_t anzahl, TVariante variante);

// Appends the entries from number `erster` on (each with its CR LF, no byte-order mark).
void EintraegeAnhaengen(std::size_t erster, std::size_t anzahl, TVariante variante,
                        std::string& ziel);

// The byte-order mark of the variant.
std::string_view Marke(TVariante variante);

template <class F>
void ListeErzeugen(std::size_t anzahl, TVariante variante, F&& schreiben) {
    std::string puffer(Marke(variante));
    constexpr std::size_t Block = 20000;
    for (std::size_t erster = 0; erster < anzahl; erster += Block) {
        EintraegeAnhaengen(erster, std::min(Block, anzahl - erster), variante, puffer);
        schreiben(std::string_view(puffer));
        puffer.clear();
    }
    if (!puffer.empty()) schreiben(std::string_view(puffer));
}

}  // namespace bench
