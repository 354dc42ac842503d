// The birthdays a reminder shows: gathered from the lists, each by its own window, with the
// days to catch up before today; sorted by date, then in the order of the lists and their
// lines; the same person from two lists only once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace erinnern {

// One birthday to show.
struct TTermin {
    rtl::Text Name;
    rtl::Tagesnummer Tag = 0;  // the birthday itself
    std::int32_t Geburtstag = 0;
    std::int32_t Geburtsmonat = 0;
    std::optional<std::int32_t> Geburtsjahr;  // none for a birthday without a year
    rtl::TextView Liste;                      // the list it came from
};

// The days the reminder covers: from `zurueck` days before today (0: none) up to the last
// day of the largest window.
class TTermine {
  public:
    TTermine(rtl::Tagesnummer heute, std::int32_t zurueck) : FHeute(heute), FZurueck(zurueck) {}

    rtl::Tagesnummer GetHeute() const { return FHeute; }

    // Adds the entry when its birthday falls into the days caught up or into the window of
    // `tage` days from today. `liste` must outlive this.
    void Hinzufuegen(rtl::TextView name, std::int32_t tag, std::int32_t monat,
                     std::optional<std::int32_t> jahr, std::int32_t tage, rtl::TextView liste);

    // How many were added, and the removal of all added after the first `anzahl`: what a list
    // gave before its faulty line is not shown.
    std::size_t Anzahl() const { return FTermine.size(); }
    void Verwerfen(std::size_t anzahl) { FTermine.resize(anzahl); }

    // The birthdays in the order they are shown.
    std::vector<TTermin> Sortiert() const;

    // The largest window given.
    std::int32_t GetTage() const { return FTage; }

  private:
    rtl::Tagesnummer FHeute;
    std::int32_t FZurueck;
    std::int32_t FTage = 0;
    std::vector<TTermin> FTermine;
};

// The age reached on the birthday, or nothing for a birthday without a year.
std::optional<std::int32_t> Alter(const TTermin& termin);

}  // namespace erinnern
