// The frame every companion program runs in: its command line with --help (on Windows also
// "/?" and "/H") and --version, messages on standard error, the exit status, and the final
// write-out of standard output.
//
// Messages are German, one line each, "PROGRAMM: Meldung", in the character set of the
// locale; the exit statuses are geburtstag's own: 0 all done, 1 something failed or was left
// out, 2 a wrong command line.
#pragma once

#include <functional>
#include <span>

#include "Befehlszeile.h"
#include "plattform/Plattform.h"
#include "rtl/Text.h"

namespace gemeinsam {

// What a program tells the frame about itself.
struct TProgrammangaben {
    rtl::TextView Name;  // as in messages and --version, e.g. "geburtstag-import"
    // The whole text of --help, lines ended by '\n'.
    rtl::TextView Hilfe;
    // Its options; -h/--help and --version come on top.
    std::span<const TOption> Optionen;
};

class TBegleiter {
  public:
    TBegleiter(plattform::TPlattform& plattform, const TProgrammangaben& angaben)
        : FPlattform(plattform), FAngaben(angaben) {}

    plattform::TPlattform& GetPlattform() { return FPlattform; }
    const plattform::TPlattform& GetPlattform() const { return FPlattform; }

    // One line on standard error: the program name, ": " and the message.
    void Melden(rtl::TextView meldung);

    // One message of several parts, joined by ", " and broken after a comma where a line
    // would pass 79 columns; the lines after the first are indented under the message.
    void Aufzaehlen(std::span<const rtl::Text> teile);

    // Reports a wrong command line with the hint to --help; returns the exit status for it.
    int Aufruffehler(rtl::TextView meldung);

    // Text for people on standard output, its '\n' written as this system's line end.
    void TextAusgeben(rtl::TextView text);

  private:
    plattform::TPlattform& FPlattform;
    const TProgrammangaben& FAngaben;
};

// The program's work on a command line read without fault; returns the exit status.
using TAusfuehrung = std::function<int(TBegleiter& begleiter, const TBefehlszeile& befehlszeile)>;

// Reads the command line, answers --help and --version, reports a wrong one, otherwise runs
// `ausfuehren`; any failure it throws is reported and gives status 1. At the end, whatever
// standard output still buffers is written out; if it cannot be, the status is 1. Returns
// the exit status.
int Starten(plattform::TPlattform& plattform, const TProgrammangaben& angaben,
            const TAusfuehrung& ausfuehren);

}  // namespace gemeinsam
