// Contacts from CSV, as Google, Outlook and Thunderbird export them and as Excel saves
// "Unicode-Text": RFC 4180 quoting (a quoted field may hold the delimiter, "" and line
// breaks), the delimiter ',', ';' or TAB found from the header (or Excel's "sep=" line), and
// the columns found by their German or English names:
//   date:  "Birthday" / "Geburtstag", "Geburtsdatum"; or Thunderbird's "Birth Year",
//          "Birth Month", "Birth Day" / "Geburtsjahr", "Geburtsmonat", "Geburtstag"
//   name:  "Display Name" / "Anzeigename", else "Name", else "First Name" / "Vorname"
//          (also "Given Name"), "Middle Name" / "Weitere Vornamen", "Last Name" / "Nachname"
//          (also "Family Name") together.
// Dates are TT.MM.JJJJ, JJJJ-MM-TT (and the other ISO forms), and MM/TT/JJJJ where the date
// column's name is English.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Kontakt.h"

namespace kontakte {

struct TCsvErgebnis {
    bool MitGeburtstagsspalte = false;  // the header names a date column; else no contacts
    std::vector<TKontakt> Kontakte;
    // A quoted field that never closed took in the rest of the file: its first line.
    std::optional<rtl::Text> OffenesFeld;
};

// Reads records from decoded lines handed over one after the other, the header first.
class TCsvLeser {
  public:
    TCsvLeser();
    ~TCsvLeser();
    TCsvLeser(const TCsvLeser&) = delete;
    TCsvLeser& operator=(const TCsvLeser&) = delete;

    void Zeile(rtl::TextView zeile);

    // The contacts of the lines, in order; the reader starts afresh.
    TCsvErgebnis Ende();

  private:
    struct TZustand;
    std::unique_ptr<TZustand> FZustand;
};

// The contacts of the decoded lines, header first, in order.
TCsvErgebnis CsvLesen(std::span<const rtl::Text> zeilen);

}  // namespace kontakte
