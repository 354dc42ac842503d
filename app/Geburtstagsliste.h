// The birthday list: the run sequence from the file's bytes to the report, in one pass.
//
// The file is read in pieces (plattform/Plattform.h) and split into lines by the list
// reader (liste/Listenleser.h). Each line is checked (Pruefung.h): blank lines are skipped,
// the first faulty line ends the run, and the lines whose birthday falls into the preview
// window are kept (liste/Liste.h). Only they are decoded, for the report (Bericht.h), once
// the file has ended. So a list of millions of people takes little more memory than one
// piece of the file.
#pragma once

#include "Bericht.h"
#include "lib/WkKonsole.h"
#include "plattform/Plattform.h"

namespace app {

// How the run sequence ended.
enum class TLauf {
    Ladefehler,      // the file could not be read or decoded
    Eintragsfehler,  // a faulty entry was reported
    Bericht,         // the report was printed
};

// Reads, checks and reports the file angaben.Indatei, printing the faulty entry or the report
// (the load failure message is the caller's).
TLauf ListeAbarbeiten(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                      wk::TKonsole& konsole);

}  // namespace app
