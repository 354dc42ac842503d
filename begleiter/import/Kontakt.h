// A contact as the address book exports give it, reduced to what a birthday list needs: the
// name and the birthday, with what became of the birthday; and the date forms the exports
// write.
#pragma once

#include <cstdint>

#include "rtl/Text.h"

namespace kontakte {

// What a contact's birthday turned out to be.
enum class TBefund {
    Ok,              // a whole, valid date of birth
    OhneGeburtstag,  // the contact has none
    OhneJahr,        // day and month only
    Unmoeglich,      // a date that does not exist (30 February, year 0 or beyond 9999)
    Unlesbar,        // a form that is no date
};

struct TDatum {
    TBefund Befund = TBefund::OhneGeburtstag;
    std::int32_t Tag = 0;
    std::int32_t Monat = 0;
    std::int32_t Jahr = 0;
};

struct TKontakt {
    rtl::Text Name;  // as the export gives it, not yet cleaned for the list
    TDatum Geburtstag;
    rtl::Text Wert;  // the birthday as it stood, for messages
};

// True when the texts are the same but for the case of ASCII letters, as names in exports
// and vCard keywords are compared.
bool GleichOhneGross(rtl::TextView a, rtl::TextView b);

// ISO 8601 as vCards and Google write it: 1979-01-03, 19790103, either with a time after
// 'T' (1979-01-03T00:00:00Z), and without a year --0103 or --01-03. Year 0000 stands for
// "no year" with some exporters.
TDatum IsoDatumLesen(rtl::TextView wert);

// TT.MM.JJJJ (day and month with one or two digits, the year with four), as German exports
// write it; Outlook's "0.0.00" is no birthday.
TDatum PunktDatumLesen(rtl::TextView wert);

// MM/TT/JJJJ, as English exports write it; Outlook's "0/0/00" is no birthday.
TDatum SchraegstrichDatumLesen(rtl::TextView wert);

// A birthday without a year: day and month as they are, if that day exists in some year.
TDatum OhneJahr(std::int32_t tag, std::int32_t monat);

// The date from numbers known to be day, month and year (year 0: none), as separate columns
// give them; the parts as they stood, each empty when missing.
TDatum TeileLesen(rtl::TextView tag, rtl::TextView monat, rtl::TextView jahr);

}  // namespace kontakte
