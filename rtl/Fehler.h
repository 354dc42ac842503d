// The program's one general failure kind. Every failure the program or its platform raises
// on purpose is an EFehler; the top-level handler prints its kind name and message.
#pragma once

#include <exception>
#include <string>

#include "Text.h"

namespace rtl {

class EFehler : public std::exception {
  public:
    EFehler(Text art, Text meldung) : FArt(std::move(art)), FMeldung(std::move(meldung)) {}

    const Text& GetArt() const { return FArt; }
    const Text& GetMeldung() const { return FMeldung; }
    const char* what() const noexcept override { return "EFehler"; }

  private:
    Text FArt;
    Text FMeldung;
};

// Writing to standard output failed.
class EEinAusgabeFehler : public EFehler {
  public:
    explicit EEinAusgabeFehler(Text meldung) : EFehler(u"EEinAusgabeFehler", std::move(meldung)) {}
};

}  // namespace rtl
