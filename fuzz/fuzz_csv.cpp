// The bytes of a CSV export: decoding, the parser, and the way of its contacts into a list
// (see Kontakte.h), which here is also the input itself where it loads as a list. Any input
// gives contacts or none, never a crash or a hang. The order of day and month is read from
// the file, and once more as --datumsfolge gives it: the same contacts either way.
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
    for (const bool monatZuerst : {false, true}) {
        kontakte::TCsvLeser leser(monatZuerst);
        for (const rtl::Text& zeile : zeilen) leser.Zeile(zeile);
        const kontakte::TCsvErgebnis vorgegeben = leser.Ende();
        fuzz::Pruefen(vorgegeben.Kontakte.size() == ergebnis.Kontakte.size(),
                      "dieselben Kontakte in jeder Datumsfolge");
        fuzz::Pruefen(vorgegeben.Folgenquelle == kontakte::TFolgenquelle::Vorgabe ||
                          vorgegeben.Kontakte.empty(),
                      "die Vorgabe gilt");
        fuzz::KontaktePruefen(vorgegeben.Kontakte, {});
    }
    return 0;
}
