// A contact as the address book exports give it, reduced to what a birthday list needs: the
// name and the birthday, with what became of the birthday, the day of death and the other
// dates of the card; and the date forms the exports write.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rtl/Text.h"

namespace kontakte {

// What a contact's birthday turned out to be.
enum class TBefund {
    Ok,              // a whole, valid date of birth
    OhneGeburtstag,  // the contact has none
    OhneJahr,        // day and month only
    Unmoeglich,      // a date that does not exist (30 February, year 0 or beyond 9999)
    Unlesbar,        // a form that is no date
    Widerspruch,     // day and month in an order the file contradicts itself on
};

// The year iOS stores for a birthday without one. A sync that drops its X-APPLE-OMIT-YEAR
// leaves it standing as if it were true; Nextcloud, too, takes it for "no year".
inline constexpr std::int32_t ApfelsJahrOhneJahr = 1604;

struct TDatum {
    TBefund Befund = TBefund::OhneGeburtstag;
    std::int32_t Tag = 0;
    std::int32_t Monat = 0;
    std::int32_t Jahr = 0;
};

// A date of the card beside the birthday: a wedding day (ANNIVERSARY) or one of Apple's
// labelled dates (X-ABDATE with X-ABLABEL).
struct TJahrestag {
    rtl::Text Bezeichnung;  // what the day is, such as "Hochzeit", to go before the name
    TDatum Datum;
    rtl::Text Wert;  // as it stood, for messages
};

struct TKontakt {
    rtl::Text Name;  // as the export gives it, not yet cleaned for the list
    TDatum Geburtstag;
    rtl::Text Wert;  // the birthday as it stood, for messages
    // The day of death (DEATHDATE), when the card has one: a date, or else the value as it
    // stands (it may be text, "circa 1800").
    std::optional<TDatum> Todestag;
    rtl::Text TodWert;
    std::vector<TJahrestag> Jahrestage;
};

// True when the texts are the same but for the case of ASCII letters, as names in exports
// and vCard keywords are compared.
bool GleichOhneGross(rtl::TextView a, rtl::TextView b);

// ISO 8601 as vCards and Google write it: 1979-01-03, 19790103, either with a time after
// 'T' (1979-01-03T00:00:00Z), and without a year --0103 or --01-03. Year 0000 stands for
// "no year" with some exporters, 1604 with iOS (in every date form).
TDatum IsoDatumLesen(rtl::TextView wert);

// TT.MM.JJJJ (day and month with one or two digits, the year with four), as German exports
// write it; Outlook's "0.0.00" is no birthday.
TDatum PunktDatumLesen(rtl::TextView wert);

// MM/TT/JJJJ (`monatZuerst`) or TT/MM/JJJJ, as Outlook writes it under an English or a
// British regional setting; Outlook's "0/0/00" is no birthday.
TDatum SchraegstrichDatumLesen(rtl::TextView wert, bool monatZuerst = true);

// What a date of the form A/B/JJJJ shows of the order of its day and month: a first number
// above 12 that it is day first, a second one above 12 that it is month first; nothing when
// both fit either way, or neither does.
enum class TFolge { Offen, TagZuerst, MonatZuerst };
TFolge SchraegstrichFolge(rtl::TextView wert);

// True when the date of the form A/B/JJJJ reads differently day first and month first.
bool SchraegstrichMehrdeutig(rtl::TextView wert);

// A birthday without a year: day and month as they are, if that day exists in some year.
TDatum OhneJahr(std::int32_t tag, std::int32_t monat);

// The date from numbers known to be day, month and year (year 0: none), as separate columns
// give them; the parts as they stood, each empty when missing.
TDatum TeileLesen(rtl::TextView tag, rtl::TextView monat, rtl::TextView jahr);

}  // namespace kontakte
