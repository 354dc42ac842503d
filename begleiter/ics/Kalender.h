// The iCalendar file (RFC 5545) of a birthday list: one yearly all-day event per person,
// written so that calendar programs import it as birthdays and a second import of the same
// list updates the events instead of adding them again.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_set>

#include "rtl/Text.h"

namespace ics {

// What is the same for every event of a calendar.
struct TKalenderangaben {
    std::chrono::sys_seconds Zeitstempel;  // DTSTAMP, the moment the calendar is made
    std::optional<int> Erinnerung;         // a reminder that many days ahead (0 and up)
};

// The event's UID: the date of birth and a hash of the name, so that the same person gets the
// same UID on every run and on every platform.
std::string Uid(rtl::TextView name, std::chrono::year_month_day geburt);

// A calendar being written: the head first, then the events in the order they are added.
class TKalender {
  public:
    explicit TKalender(const TKalenderangaben& angaben);

    // Adds the yearly event of a person: a trimmed name that is not empty and a valid date of
    // birth (years 1 to 9999). A person whose name and date of birth were added before is the
    // same person and the same UID: nothing is added then, and the result is false.
    bool Hinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt);

    // Ends the calendar and hands over its bytes.
    std::string Abschliessen();

  private:
    void Zeile(std::string_view zeile);
    void TextZeile(std::string_view eigenschaft, rtl::TextView text);

    TKalenderangaben FAngaben;
    std::string FZeitstempel;
    std::string FText;
    std::string FZeile;  // reused for every line, so that a line allocates nothing
    std::unordered_set<std::string> FUids;
};

}  // namespace ics
