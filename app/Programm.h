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

    // The top-level handler's answer to a failure: the alert, an empty line and the failure's
    // kind and message, written out at once; a failure of the output itself is swallowed.
    void FehlerzeileSchreiben(rtl::TextView art, rtl::TextView meldung);

  private:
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
