// The iCalendar file (RFC 5545) of a birthday list: one yearly all-day event per person,
// written so that calendar programs import it as birthdays and a second import of the same
// list updates the events instead of adding them again.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "rtl/Text.h"

namespace ics {

// The latest year of birth a calendar takes: libical cannot repeat an event that begins after
// 2582, and such a list entry has no birthday in any calendar a person looks at.
inline constexpr std::chrono::year SpaetestesJahr{2582};

// The earliest year a yearly event begins in. Readers built on older date libraries reject
// earlier dates or give up on expanding them (Sabre VObject on years below 1000, for one),
// and one such event can stop the import of the whole file; an earlier year of birth stays in
// the title and the description.
inline constexpr std::chrono::year FruehesterBeginn{1900};

// What is the same for every event of a calendar.
struct TKalenderangaben {
    std::chrono::sys_seconds Zeitstempel;         // DTSTAMP, the moment the calendar is made
    std::vector<int> Erinnerungen;                // reminders that many days ahead (0 and up)
    std::optional<std::chrono::minutes> Uhrzeit;  // the time of day of the reminders
    // With the age: instead of a series, one event for each of the person's next that many
    // birthdays on or after Heute (1 to 50), the age reached in the title.
    std::optional<int> MitAlter;
    std::chrono::year_month_day Heute{};
};

// The event's UID: the date of birth and a hash of the name, so that the same person gets the
// same UID on every run and on every platform.
std::string Uid(rtl::TextView name, std::chrono::year_month_day geburt);

// The TRIGGER of a reminder `tage` days before an all-day event, at `uhrzeit` after that
// day's midnight (none: at midnight), as a duration relative to the event's start:
// 7 days before at 09:00 is "-P6DT15H".
std::string Ausloeser(int tage, std::optional<std::chrono::minutes> uhrzeit);

// A calendar being written: the head first, then the events in the order they are added.
class TKalender {
  public:
    enum class TErgebnis {
        Neu,      // the event was added
        Doppelt,  // the same name and date of birth were added before: the same UID
        Zuspaet,  // born after SpaetestesJahr: no event
    };

    // `umfang`: how many bytes the whole calendar will roughly take, so that it is laid out
    // once rather than copied as it grows.
    explicit TKalender(const TKalenderangaben& angaben, std::size_t umfang = 0);

    // Adds the yearly event of a person: a trimmed name that is not empty and a valid date of
    // birth (years 1 to 9999). A person born before FruehesterBeginn gets the event from the
    // first birthday in that year on. With the age, the events of the next birthdays instead,
    // each with a UID of the person and the year.
    TErgebnis Hinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt);

    // Adds the yearly event of a birthday whose year is not known: day and month of a date
    // that exists in a leap year. The title has no year and no age, with or without the age;
    // the series begins in a leap year so that a 29 February is not lost.
    TErgebnis OhneJahrHinzufuegen(rtl::TextView name, std::chrono::month_day tag);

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

    void Ereignis(std::string_view uid, std::chrono::year_month_day beginn, bool jaehrlich,
                  bool schalttag, bool mitBeschreibung);
    void AlterHinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt,
                          std::uint64_t streuwert);
    void Zeile(std::string_view zeile);
    void TextZeile(std::string_view eigenschaft, rtl::TextView text);

    std::string FStempelzeile;  // the same DTSTAMP line in every event
    // TRIGGER and the end of each VALARM, which follow its DESCRIPTION.
    std::vector<std::string> FAlarmenden;
    std::string FText;
    std::optional<int> FMitAlter;
    std::chrono::year_month_day FHeute;
    // Reused for every event, so that an event allocates nothing.
    std::string FZeile;
    std::string FUid;
    std::string FNameUtf8;
    rtl::Text FTitel;
    rtl::Text FBeschreibung;
    std::unordered_set<TPerson, TPersonStreuung> FPersonen;
};

}  // namespace ics
