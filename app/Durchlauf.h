// The run sequence in one pass over the file: loading, checking every entry and picking the
// entries of the report happen together, piece by piece as the file is read.
//
// The list is never held whole. Only the lines that will be printed are kept, and only they
// are decoded; the others are checked in the file's own bytes (see Eintrag.h). So a list of
// millions of people takes little more memory than one piece of the file and is read at
// about the speed of the disk cache. What is printed, and in which order, is the same as
// loading, checking and reporting one after the other (Laden, EintraegePruefen, Auflisten).
#pragma once

#include "Geburtstagsliste.h"

namespace app {

// Loads, checks and reports the file angaben.Indatei, printing what the run sequence prints
// (except the load failure message, which is the caller's).
TLauf Durchlaufen(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                  wk::TKonsole& konsole);

}  // namespace app
