// The report of the birthdays in the preview window, and the faulty entry as the run shows it.
#pragma once

#include <cstdint>
#include <string_view>

#include "Pruefung.h"
#include "lib/WkKonsole.h"
#include "plattform/Plattform.h"
#include "rtl/Datumsnamen.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Text.h"

namespace app {

// What the run and its report need besides the file.
struct TBerichtsangaben {
    rtl::TextView Indatei;
    std::int32_t Vorschautage;
    rtl::Tagesnummer Heute;
    const rtl::TDatumsnamen& Namen;
};

// "*" for today's birthday, else nothing.
std::string_view HeuteMarke(bool istHeute);

// "Heute", "In 1 Tag", "In %d Tagen".
rtl::Text TageText(std::int64_t tage);

// "1 Jahr", "%d Jahre".
rtl::Text JahreText(std::int64_t jahre);

// Sounds the alert and prints the line as the faulty entry (liste/Meldung.h).
void FehlerhaftenEintragMelden(rtl::TextView zeile, wk::TKonsole& konsole,
                               plattform::TPlattform& plattform);

// The report in three steps: the header; the line of one entry of the preview window,
// numbered `laufnummer` (from 1), from UTF-16 text or from the bytes of a UTF-8 list, which
// the line then keeps as bytes (with the names of the table in UTF-8); and, when no line was
// printed, the line that nobody has a birthday.
void BerichtskopfSchreiben(const TBerichtsangaben& angaben, wk::TKonsole& konsole);
void BerichtszeileSchreiben(const TGeburtstag<>& eintrag, int laufnummer, const THeute& heute,
                            const rtl::TDatumsnamen& namen, wk::TKonsole& konsole);
void BerichtszeileSchreiben(const TGeburtstag<char>& eintrag, int laufnummer, const THeute& heute,
                            const rtl::TKurznamenUtf8& namen, wk::TKonsole& konsole);
void BerichtsendeSchreiben(int laufnummer, wk::TKonsole& konsole);

}  // namespace app
