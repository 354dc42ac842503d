// The iCalendar file (RFC 5545) of a birthday list: one yearly all-day event per person,
// written so that calendar programs import it as birthdays and a second import of the same
// list updates the events instead of adding them again.
#pragma once

#include <chrono>
#include <cstdint>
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
    // `umfang`: how many bytes the whole calendar will roughly take, so that it is laid out
    // once rather than copied as it grows.
    explicit TKalender(const TKalenderangaben& angaben, std::size_t umfang = 0);

    // Adds the yearly event of a person: a trimmed name that is not empty and a valid date of
    // birth (years 1 to 9999). A person whose name and date of birth were added before is the
    // same person and the same UID: nothing is added then, and the result is false.
    bool Hinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt);

    // Ends the calendar and hands over its bytes.
    std::string Abschliessen();

  private:
    // What makes the UID: the date of birth and the hash of the name.
    struct TPerson {
        std::uint64_t Streuwert;
        std::int32_t Geburt;
        bool operator==(const TPerson&) const = default;
    };
    struct TPersonStreuung {
        std::size_t operator()(const TPerson& person) const {
            return static_cast<std::size_t>(person.Streuwert ^
                                            static_cast<std::uint64_t>(person.Geburt));
        }
    };

    void Zeile(std::string_view zeile);
    void TextZeile(std::string_view eigenschaft, rtl::TextView text);

    std::string FStempelzeile;  // the same DTSTAMP line in every event
    std::string FAlarmende;     // TRIGGER and the end of the VALARM, or nothing without one
    std::string FText;
    // Reused for every event, so that an event allocates nothing.
    std::string FZeile;
    std::string FNameUtf8;
    rtl::Text FTitel;
    std::unordered_set<TPerson, TPersonStreuung> FPersonen;
};

}  // namespace ics
