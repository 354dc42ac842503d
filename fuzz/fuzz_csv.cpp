// The bytes of a CSV export: decoding, the parser, and the way of its contacts into a list
// (see Kontakte.h), which here is also the input itself where it loads as a list. Any input
// gives contacts or none, never a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "begleiter/import/Csv.h"
#include "fuzz/Kontakte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<rtl::Text> zeilen = fuzz::Zeilen(bytes);
    const kontakte::TCsvErgebnis ergebnis = kontakte::CsvLesen(zeilen);
    if (!ergebnis.MitGeburtstagsspalte)
        fuzz::Pruefen(ergebnis.Kontakte.empty(), "ohne Spalte nichts");
    fuzz::KontaktePruefen(ergebnis.Kontakte, bytes);
    return 0;
}
