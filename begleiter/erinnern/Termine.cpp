#include "Termine.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "liste/Datumsregeln.h"

namespace erinnern {

void TTermine::Hinzufuegen(rtl::TextView name, std::int32_t tag, std::int32_t monat,
                           std::optional<std::int32_t> jahr, std::int32_t tage,
                           rtl::TextView liste) {
    FTage = std::max(FTage, tage);
    // One window from the first day caught up to the last of this list's own, by the rules
    // every program shares: the next birthday on or after the day the window begins.
    const rtl::Tagesnummer anfang = FHeute - FZurueck;
    const rtl::Tagesnummer geburtstag = liste::NaechsterGeburtstag(
        anfang, static_cast<unsigned>(monat), static_cast<unsigned>(tag));
    if (!liste::ImFenster(anfang, liste::FensterEnde(FHeute, tage), geburtstag)) return;
    FTermine.push_back({rtl::Text(name), geburtstag, tag, monat, jahr, liste});
}

std::vector<TTermin> TTermine::Sortiert() const {
    std::vector<TTermin> termine = FTermine;
    std::stable_sort(termine.begin(), termine.end(),
                     [](const TTermin& a, const TTermin& b) { return a.Tag < b.Tag; });
    // The same person, born on the same day, in two lists (or twice in one) is shown once,
    // where it comes first.
    std::set<std::tuple<rtl::Text, std::int32_t, std::int32_t, std::int32_t>> gesehen;
    std::vector<TTermin> einmal;
    for (TTermin& termin : termine) {
        if (gesehen
                .emplace(termin.Name, termin.Geburtstag, termin.Geburtsmonat,
                         termin.Geburtsjahr.value_or(0))
                .second) {
            einmal.push_back(std::move(termin));
        }
    }
    return einmal;
}

std::optional<std::int32_t> Alter(const TTermin& termin) {
    if (!termin.Geburtsjahr) return std::nullopt;
    return liste::AlterAm(termin.Tag, *termin.Geburtsjahr);
}

}  // namespace erinnern
