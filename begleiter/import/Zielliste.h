// The birthday list the contacts go into: a new one, or one that exists and grows at its end
// in its own encoding and line-end style, never holding anybody twice. Every line it adds is
// one that geburtstag reads back as exactly that name and date (liste/Eintrag.h). The same
// for the list beside it of birthdays without a year, in lines "Name | TT.MM.".
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Kontakt.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace kontakte {

class TZielliste {
  public:
    // What the list holds.
    enum class TArt {
        Geburtstage,  // "Name | TT.MM.JJJJ", as geburtstag reads it
        OhneJahr,     // "Name | TT.MM.", birthdays and other days without a year
    };

    // A new list (or standard output): UTF-8, with a byte-order mark where `marke` says so,
    // lines ended by `zeilenende`.
    TZielliste(rtl::TextView zeilenende, bool marke, TArt art = TArt::Geburtstage);

    enum class TLaden {
        Ok,
        Undekodierbar,  // not decodable as a list
        Fehlerhaft,     // holds a faulty entry (in `fehlerzeile`)
        MitNul,         // holds a NUL, behind which geburtstag would see nothing
    };
    // Takes the bytes of an existing list to append to; `ansi` decodes and encodes a list in
    // the 8-bit code page.
    TLaden Laden(std::string bytes, const rtl::TAnsiKodierung& ansi, rtl::Text& fehlerzeile);

    enum class TAufnahme {
        Neu,               // appended
        SchonDa,           // the same name and date are in the list already
        NichtDarstellbar,  // the list's code page cannot hold the name
    };
    // Appends the entry of a cleaned, non-empty name and a whole date (of the day and month
    // of a date for a list without years), unless it is there.
    TAufnahme Aufnehmen(rtl::TextView name, const TDatum& datum);

    std::size_t NeueCount() const { return FNeue; }

    // The whole list as it is to be written.
    const std::string& GetBytes() const { return FBytes; }

  private:
    bool Kodieren(rtl::TextView text, std::string& ziel) const;
    // The line of the entry, as the list's kind writes it.
    rtl::Text Zeile(rtl::TextView name, const TDatum& datum) const;
    // Notes the line of the list as an entry; false when it is none.
    bool Vorhanden(rtl::TextView zeile);

    TArt FArt;
    std::string FBytes;
    rtl::TKodierung FKodierung = rtl::TKodierung::Utf8;
    rtl::Text FZeilenende;
    bool FOffeneZeile = false;                      // the last line has no line end yet
    std::unordered_map<char16_t, char> FAnsiBytes;  // for a list in the 8-bit code page
    std::unordered_set<rtl::Text> FVorhanden;       // the entry lines, as Zeile gives them
    std::size_t FNeue = 0;
};

}  // namespace kontakte
