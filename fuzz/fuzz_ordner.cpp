// The walk through a folder of vCards, over a tree that the bytes describe: one entry a line,
// its path split at '/', a folder where the line ends in '/' (every folder on the way is one
// too). Any tree gives a sorted list of distinct *.vcf files below the folder, none hidden,
// none a folder, and the walk ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "begleiter/import/Kontakt.h"
#include "begleiter/import/Ordnerlauf.h"
#include "fuzz/Pruefen.h"
#include "rtl/Kodierung.h"
#include "tests/FakePlattform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    test::TFakePlattform plattform;
    plattform.FVerzeichnisse.insert(u"v");
    for (std::size_t n = 0; !bytes.empty() && n < 2000; ++n) {
        const std::size_t ende = std::min(bytes.find('\n'), bytes.size());
        rtl::Text zeile;
        rtl::Utf8Dekodieren(bytes.substr(0, ende), zeile);
        bytes.remove_prefix(std::min(ende + 1, bytes.size()));
        const bool ordner = zeile.ends_with(u'/');
        rtl::Text pfad = u"v";
        for (std::size_t anfang = 0; anfang < zeile.size();) {
            const std::size_t strich = std::min(zeile.find(u'/', anfang), zeile.size());
            const rtl::TextView teil = rtl::TextView(zeile).substr(anfang, strich - anfang);
            anfang = strich + 1;
            if (teil.empty()) continue;
            pfad += u'/';
            pfad += teil;
            if (strich < zeile.size() || ordner) plattform.FVerzeichnisse.insert(pfad);
        }
        if (!ordner && pfad != u"v" && plattform.FVerzeichnisse.count(pfad) == 0) {
            plattform.FDateien[pfad] = "";
        }
    }
    const auto inhalt = kontakte::OrdnerDurchgehen(plattform, u"v");
    fuzz::Pruefen(inhalt.has_value(), "ein Ordner");
    const std::vector<rtl::Text>& dateien = inhalt->Dateien;
    fuzz::Pruefen(std::is_sorted(dateien.begin(), dateien.end()), "nach Pfad sortiert");
    fuzz::Pruefen(std::adjacent_find(dateien.begin(), dateien.end()) == dateien.end(),
                  "jede Datei einmal");
    for (const rtl::Text& datei : dateien) {
        const rtl::TextView name = rtl::TextView(datei).substr(datei.rfind(u'/') + 1);
        fuzz::Pruefen(datei.starts_with(u"v/"), "unter dem Ordner");
        fuzz::Pruefen(plattform.FDateien.count(datei) == 1, "eine Datei, kein Ordner");
        fuzz::Pruefen(!name.empty() && name.front() != u'.', "nicht versteckt");
        fuzz::Pruefen(
            name.size() > 4 && kontakte::GleichOhneGross(name.substr(name.size() - 4), u".vcf"),
            "eine vCard");
        fuzz::Pruefen(datei.find(u"/.") == rtl::Text::npos, "in keinem versteckten Ordner");
    }
    return 0;
}
