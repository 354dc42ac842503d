// The main program: start-up order, run state, evaluation of the command line, help text,
// the run sequence, the top-level failure handler and the exit status.
#pragma once

#include <cstdint>

#include "Geburtstagsliste.h"
#include "lib/WkKonsole.h"
#include "plattform/Plattform.h"
#include "rtl/Datumsnamen.h"
#include "rtl/Text.h"

namespace app {

// Exit statuses.
constexpr int ExitOk = 0;            // report or requested help printed
constexpr int ExitFehler = 1;        // input file missing, unreadable or faulty; any failure
constexpr int ExitAufruffehler = 2;  // unknown switch, no input file, too many arguments

// What the evaluation of the command line found.
enum class TAuswertung { Indatei, Hilfe, Aufruffehler, IndateiFehlt };

class TProgramm {
  public:
    TProgramm(plattform::TPlattform& plattform, wk::TKonsole& konsole,
              const rtl::TDatumsnamen& namen)
        : FPlattform(plattform), FKonsole(konsole), FNamen(namen) {}

    // Banner, evaluation and run sequence inside the top-level failure handler; returns the
    // exit status.
    int Hauptprogramm();

    void Initialisieren();
    TAuswertung ParameterPruefen();
    void HilfeAnzeigen(bool fehler);
    TLauf Ausfuehren();

    const rtl::Text& GetIndatei() const { return FIndatei; }
    std::int32_t GetVorschautage() const { return FVorschautage; }

  private:
    void FehlerzeileSchreiben(rtl::TextView art, rtl::TextView meldung);

    plattform::TPlattform& FPlattform;
    wk::TKonsole& FKonsole;
    const rtl::TDatumsnamen& FNamen;
    rtl::Text FIndatei;
    std::int32_t FVorschautage = 0;
};

// The whole process after the platform exists: date names, console set-up, the main
// program with the error mode suppressed, and the final write-out. Returns the exit status.
int Starten(plattform::TPlattform& plattform);

}  // namespace app
