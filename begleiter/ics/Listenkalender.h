// The calendar of a birthday list: the list's bytes read as geburtstag reads them, every line
// checked by geburtstag's rules, one event for each person.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kalender.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace ics {

struct TListenkalender {
    enum class TArt {
        Kalender,        // every line was sound: the calendar is in Kalender
        Unlesbar,        // the bytes cannot be decoded
        Eintragsfehler,  // the first faulty line is in Zeile, and there is no calendar
    };
    TArt Art = TArt::Kalender;
    std::string Kalender;
    rtl::Text Zeile;
    // The sound lines of people born after SpaetestesJahr, left out of the calendar.
    std::vector<rtl::Text> Ausgelassen;
    bool OhneJahrFehler = false;
};

// Blank lines are skipped; the first faulty line ends the reading. A line that the calendar
// cannot take is left out, and the others are written all the same. `ohneJahr`, when given,
// is the list of birthdays without a year ("Name | TT.MM."), read after the list in the same
// way; OhneJahrFehler tells then that Unlesbar or Zeile is about it.
TListenkalender ListeUmwandeln(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                               const TKalenderangaben& angaben,
                               std::optional<std::string_view> ohneJahr = std::nullopt);

}  // namespace ics
