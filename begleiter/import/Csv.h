// Contacts from CSV, as Google, Outlook and Thunderbird export them and as Excel saves
// "Unicode-Text": RFC 4180 quoting (a quoted field may hold the delimiter, "" and line
// breaks), the delimiter ',', ';' or TAB found from the header (or Excel's "sep=" line), and
// the columns found by their German or English names:
//   date:  "Birthday" / "Geburtstag", "Geburtsdatum"; or Thunderbird's "Birth Year",
//          "Birth Month", "Birth Day" / "Geburtsjahr", "Geburtsmonat", "Geburtstag"
//   name:  "Display Name" / "Anzeigename", else "Name", else "First Name" / "Vorname"
//          (also "Given Name"), "Middle Name" / "Weitere Vornamen", "Last Name" / "Nachname"
//          (also "Family Name") together.
//   wedding day: Outlook's "Anniversary" / "Jahrestag", as a date beside the birthday.
// Dates are TT.MM.JJJJ, JJJJ-MM-TT (and the other ISO forms), and A/B/JJJJ in the order the
// file proves: a first number above 12 anywhere proves day first, a second one month first
// (Outlook writes the order of its regional setting, whatever the language of its column
// names). Where nothing proves it, an English date column is month first, and a German one
// has no such dates; where both orders are proved, no date whose reading depends on the
// order is taken.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Kontakt.h"

namespace kontakte {

// Where the order of day and month in dates A/B/JJJJ came from.
enum class TFolgenquelle {
    Keine,        // the file has no date whose reading depends on it
    Vorgabe,      // given by the caller
    Bewiesen,     // proved by the file
    Angenommen,   // from the language of the date column
    Widerspruch,  // the file proves both orders: such dates are Widerspruch
};

struct TCsvErgebnis {
    bool MitGeburtstagsspalte = false;  // the header names a date column; else no contacts
    std::vector<TKontakt> Kontakte;
    TFolgenquelle Folgenquelle = TFolgenquelle::Keine;
    bool MonatZuerst = false;  // the order the dates were read in, unless Keine or Widerspruch
    // Where the file contradicts itself: a date of each side, as it stood.
    rtl::Text BeweisTagZuerst;
    rtl::Text BeweisMonatZuerst;
    // A quoted field that never closed took in the rest of the file: its first line.
    std::optional<rtl::Text> OffenesFeld;
};

// Reads records from decoded lines handed over one after the other, the header first.
class TCsvLeser {
  public:
    // `monatZuerst` sets the order of day and month in dates A/B/JJJJ instead of the file.
    explicit TCsvLeser(std::optional<bool> monatZuerst = std::nullopt);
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
