// The birthday list: loading the input file into a TListe, checking every entry, and the
// report of the birthdays in the preview window.
#pragma once

#include <cstdint>

#include "lib/WkKonsole.h"
#include "plattform/Plattform.h"
#include "rtl/Datumsnamen.h"
#include "rtl/Liste.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace app {

// How the run sequence ended.
enum class TLauf {
    Ladefehler,      // the file could not be read or decoded
    Eintragsfehler,  // a faulty entry was reported
    Bericht,         // the report was printed
};

// Loads the file into the list: byte-order mark, decoding (UTF-8 where the bytes are valid
// UTF-8, else the platform's 8-bit code page), lines, and vertical tabs turned into '|'.
// False when the file cannot be read or decoded; nothing is printed.
bool Laden(const plattform::TPlattform& plattform, rtl::TextView indatei, rtl::TListe& liste);

// Evaluates one entry line. The result is the day number of the next birthday on or after
// `heute` (a 29 February birthday falls on 28 February in other years), or 0 when the line
// holds no valid date of birth. geburtsdatum and geburtsjahr receive the date of birth.
rtl::Tagesnummer EintragAuswerten(rtl::TextView zeile, rtl::Tagesnummer heute,
                                  rtl::Tagesnummer& geburtsdatum, std::int32_t& geburtsjahr);

// True when the line is a sound entry: one '|'-separated name and date of birth.
bool EintragGesund(rtl::TextView zeile, rtl::Tagesnummer heute);

// Sounds the alert and prints the line as the faulty entry.
void FehlerhaftenEintragMelden(rtl::TextView zeile, wk::TKonsole& konsole,
                               plattform::TPlattform& plattform);

// Deletes the blank lines and checks every other line. At the first faulty line, sounds the
// alert, prints it and returns false.
bool EintraegePruefen(rtl::TListe& liste, rtl::Tagesnummer heute, wk::TKonsole& konsole,
                      plattform::TPlattform& plattform);

// "*" for today's birthday, else nothing.
rtl::Text HeuteMarke(bool istHeute);

// "Heute", "In 1 Tag", "In %d Tagen".
rtl::Text TageText(std::int64_t tage);

// "1 Jahr", "%d Jahre".
rtl::Text JahreText(std::int64_t jahre);

// What the report needs besides the list.
struct TBerichtsangaben {
    rtl::TextView Indatei;
    std::int32_t Vorschautage;
    rtl::Tagesnummer Heute;
    const rtl::TDatumsnamen& Namen;
};

// The report in three steps: the header; the line of one entry when its birthday falls into
// the preview window (true then; laufnummer counts the lines printed); and, after the last
// entry, the line that nobody has a birthday when none was printed.
void BerichtskopfSchreiben(const TBerichtsangaben& angaben, wk::TKonsole& konsole);
bool BerichtszeileSchreiben(rtl::TextView zeile, const TBerichtsangaben& angaben, int& laufnummer,
                            wk::TKonsole& konsole);
void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole);

// Prints the header and, in list order, every birthday from today to the last day of the
// preview window, or the line that nobody has a birthday.
void Auflisten(const rtl::TListe& liste, const TBerichtsangaben& angaben, wk::TKonsole& konsole);

// The run sequence step by step over the whole list in memory: Laden, EintraegePruefen and
// Auflisten. Prints what they print (not the load failure message).
TLauf ListeAbarbeiten(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                      wk::TKonsole& konsole);

}  // namespace app
