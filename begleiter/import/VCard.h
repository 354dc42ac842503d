// Contacts from vCards, 2.1, 3.0 and 4.0 alike: folded lines, quoted-printable values with
// their CHARSET, escaped text, groups and nested cards. The name comes from FN, else from N;
// the birthday from BDAY in every form the exporters write (see IsoDatumLesen), including
// Apple's X-APPLE-OMIT-YEAR for a birthday without a year.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Kontakt.h"

namespace kontakte {

// True when the line (the first one of a file that is not blank) opens a vCard.
bool IstVCard(rtl::TextView ersteZeile);

// Reads cards from decoded lines handed over one after the other.
class TVCardLeser {
  public:
    TVCardLeser();
    ~TVCardLeser();
    TVCardLeser(const TVCardLeser&) = delete;
    TVCardLeser& operator=(const TVCardLeser&) = delete;

    void Zeile(rtl::TextView zeile);

    // Every card of the lines, in order; the reader starts afresh.
    std::vector<TKontakt> Ende();

  private:
    struct TZustand;
    std::unique_ptr<TZustand> FZustand;
};

// Every card of the decoded lines, in order.
std::vector<TKontakt> VCardLesen(std::span<const rtl::Text> zeilen);

}  // namespace kontakte
