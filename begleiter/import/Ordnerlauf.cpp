/*
 * Walks a folder and the folders below it through the platform's folder listing, collecting each
 * file whose name ends in .vcf and each folder that could not be listed. OrdnerDurchgehen lists
 * the top folder once and hands that listing to Aufnehmen, which recurses into each subfolder with
 * the depth raised by one. Both results are sorted at the end, so their order does not depend on
 * the order the listing gives.
 */
#include "Ordnerlauf.h"

#include <algorithm>

#include "Kontakt.h"

namespace kontakte {

namespace {

bool IstVcf(rtl::TextView name) {
    // The length must exceed four, so a bare ".vcf" never counts; "a.vcf" does.
    return name.size() > 4 && GleichOhneGross(name.substr(name.size() - 4), u".vcf");
}

using TEintraege = std::vector<plattform::TPlattform::TOrdnereintrag>;

// Takes the vCards among the entries of the folder `pfad`, and those of its folders.
void Aufnehmen(const plattform::TPlattform& plattform, rtl::TextView pfad,
               const std::optional<TEintraege>& eintraege, int fehler, int tiefe,
               TOrdnerinhalt& inhalt) {
    // A listing that failed records the folder with the error code the caller got.
    if (!eintraege) {
        inhalt.Unlesbar.emplace_back(rtl::Text(pfad), fehler);
        return;
    }
    using TArt = plattform::TPlattform::TOrdnereintrag::TArt;
    for (const auto& eintrag : *eintraege) {
        const rtl::TextView name = eintrag.Name;
        if (name.empty() || name.front() == u'.') continue;
        if (eintrag.Art == TArt::Ordner) {
            // The top folder is depth 0, so a folder found at depth 32 is recorded with code 0
            // instead of being read.
            if (tiefe >= Tiefe) {
                inhalt.Unlesbar.emplace_back(eintrag.Pfad, 0);
                continue;
            }
            int unterFehler = 0;
            const std::optional<TEintraege> unter =
                plattform.OrdnerLesen(eintrag.Pfad, unterFehler);
            // Gone since it was listed: then it holds nothing.
            if (unter || unterFehler != 0) {
                Aufnehmen(plattform, eintrag.Pfad, unter, unterFehler, tiefe + 1, inhalt);
            }
        } else if (eintrag.Art == TArt::Datei && IstVcf(name)) {
            inhalt.Dateien.push_back(eintrag.Pfad);
        }
    }
}

}  // namespace

std::optional<TOrdnerinhalt> OrdnerDurchgehen(const plattform::TPlattform& plattform,
                                              rtl::TextView pfad) {
    int fehler = 0;
    const std::optional<TEintraege> eintraege = plattform.OrdnerLesen(pfad, fehler);
    // Only "no listing and no error" yields nothing; a top folder that fails with an error still
    // gives a result naming it in Unlesbar.
    if (!eintraege && fehler == 0) return std::nullopt;
    TOrdnerinhalt inhalt;
    Aufnehmen(plattform, pfad, eintraege, fehler, 0, inhalt);
    std::sort(inhalt.Dateien.begin(), inhalt.Dateien.end());
    std::sort(inhalt.Unlesbar.begin(), inhalt.Unlesbar.end());
    return inhalt;
}

}  // namespace kontakte
