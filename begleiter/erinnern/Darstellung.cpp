/*
 * Turns birthday reminders (TTermin) into German text and JSON. Wann puts a day difference into
 * words, Zeile builds the line for one reminder, Titel builds a heading for one or for several,
 * and Json writes all reminders as a UTF-8 JSON array. Every function measures from the day number
 * heute: termin.Tag - heute is negative for a birthday that has already passed and is being caught
 * up on. The age always comes from Alter and can be absent, and each output leaves it out or
 * writes null in that case.
 */
#include "Darstellung.h"

#include "rtl/Kodierung.h"

namespace erinnern {

namespace {

// "TT.MM." of the day.
rtl::Text TagUndMonat(rtl::Tagesnummer tag) {
    const std::chrono::year_month_day datum = rtl::DatumAus(tag);
    rtl::Text text;
    // Two digits each, so that the fifth of March gives "05.03.".
    rtl::ZahlAnhaengen(text, static_cast<unsigned>(datum.day()), 2);
    text += u'.';
    rtl::ZahlAnhaengen(text, static_cast<unsigned>(datum.month()), 2);
    text += u'.';
    return text;
}

// Without a year, the ISO form for a date with no year is used: month 3 and day 5 give "--03-05",
// and with 1980 they give "1980-03-05".
rtl::Text IsoDatum(std::optional<std::int32_t> jahr, std::int32_t monat, std::int32_t tag) {
    rtl::Text text;
    if (jahr) {
        rtl::ZahlAnhaengen(text, *jahr, 4);
    } else {
        text += u'-';
    }
    text += u'-';
    rtl::ZahlAnhaengen(text, monat, 2);
    text += u'-';
    rtl::ZahlAnhaengen(text, tag, 2);
    return text;
}

// The text as a JSON string, in UTF-8. Control characters and code units that are no
// character (a lone surrogate of a damaged UTF-16 list) are escaped.
void JsonText(rtl::TextView text, std::string& ziel) {
    ziel += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge;
        // Reads one code point together with its length in code units, so a surrogate pair is
        // copied as one character and i always moves forward.
        const char32_t c = rtl::CodepunktLesen(text, i, laenge);
        const rtl::TextView zeichen = text.substr(i, laenge);
        i += laenge;
        if (c == u'"' || c == u'\\') {
            ziel += '\\';
            ziel += static_cast<char>(c);
        } else if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) {
            static constexpr char Ziffern[] = "0123456789abcdef";
            ziel += "\\u";
            for (int stelle = 12; stelle >= 0; stelle -= 4) ziel += Ziffern[(c >> stelle) & 0xF];
        } else {
            rtl::Utf8Kodieren(zeichen, ziel);
        }
    }
    ziel += '"';
}

// Narrows each code unit to one byte; it is used only for the digits, minus signs and hyphens
// produced in this file, all of which are ASCII.
void Ascii(rtl::TextView text, std::string& ziel) {
    for (const char16_t c : text) ziel += static_cast<char>(c);
}

}  // namespace

rtl::Text Wann(std::int64_t tage) {
    if (tage == 0) return u"heute";
    if (tage == 1) return u"morgen";
    if (tage == -1) return u"gestern";
    // For example, 3 gives "in 3 Tagen" and -2 gives "vor 2 Tagen".
    if (tage > 0) return rtl::Formatieren(u"in %d Tagen", {tage});
    return rtl::Formatieren(u"vor %d Tagen", {-tage});
}

rtl::Text Zeile(const TTermin& termin, rtl::Tagesnummer heute) {
    const std::int64_t tage = termin.Tag - heute;
    rtl::Text zeile = rtl::Formatieren(u"%s: %s", {termin.Name, Wann(tage)});
    // The date is added only when the birthday is not today.
    if (tage != 0) zeile += rtl::Formatieren(u" (%s)", {TagUndMonat(termin.Tag)});
    if (const std::optional<std::int32_t> alter = Alter(termin)) {
        // The singular "Jahr" is used only for an age of 1.
        zeile += rtl::Formatieren(*alter == 1 ? u", %d Jahr" : u", %d Jahre", {*alter});
    }
    return zeile;
}

rtl::Text Titel(const std::vector<TTermin>& termine, rtl::Tagesnummer heute, std::int32_t tage) {
    if (termine.size() == 1) {
        const TTermin& termin = termine.front();
        rtl::Text wann = Wann(termin.Tag - heute);
        // Capitalises by ASCII offset, which works because every text from Wann starts with a
        // lowercase ASCII letter: "heute" becomes "Heute".
        wann[0] = static_cast<char16_t>(wann[0] - u'a' + u'A');
        rtl::Text titel = rtl::Formatieren(
            termin.Tag < heute ? u"%s hatte %s Geburtstag" : u"%s hat %s Geburtstag",
            {wann, termin.Name});
        if (const std::optional<std::int32_t> alter = Alter(termin)) {
            titel += rtl::Formatieren(u" (%d)", {*alter});
        }
        return titel;
    }
    std::int64_t kommend = 0;
    // Each comparison adds 1 for a birthday on or after today; the remaining reminders are those
    // being caught up on.
    for (const TTermin& termin : termine) kommend += termin.Tag >= heute;
    const std::int64_t nachgeholt = static_cast<std::int64_t>(termine.size()) - kommend;
    rtl::Text titel = u"Geburtstage: ";
    if (kommend > 0) {
        // A window of one day is today alone. For example, 3 upcoming and 1 caught-up birthday in
        // a 7-day window give "Geburtstage: 3 in den nächsten 7 Tagen, 1 nachgeholt".
        titel += tage == 1 ? rtl::Formatieren(u"%d heute", {kommend})
                           : rtl::Formatieren(u"%d in den nächsten %d Tagen", {kommend, tage});
        if (nachgeholt > 0) titel += u", ";
    }
    if (nachgeholt > 0) titel += rtl::Formatieren(u"%d nachgeholt", {nachgeholt});
    return titel;
}

std::string Json(const std::vector<TTermin>& termine, rtl::Tagesnummer heute) {
    std::string json = "[";
    // The first object is preceded only by a line break and indent, and every later one by a comma
    // before them.
    const char* trenner = "\n  ";
    for (const TTermin& termin : termine) {
        json += trenner;
        trenner = ",\n  ";
        json += "{\"name\": ";
        JsonText(termin.Name, json);
        json += ", \"geburtsdatum\": \"";
        Ascii(IsoDatum(termin.Geburtsjahr, termin.Geburtsmonat, termin.Geburtstag), json);
        const std::chrono::year_month_day tag = rtl::DatumAus(termin.Tag);
        json += "\", \"geburtstag\": \"";
        Ascii(IsoDatum(static_cast<int>(tag.year()),
                       static_cast<int>(static_cast<unsigned>(tag.month())),
                       static_cast<int>(static_cast<unsigned>(tag.day()))),
              json);
        json += "\", \"tage\": ";
        // The day difference is negative for a birthday that has already passed.
        Ascii(rtl::Formatieren(u"%d", {static_cast<std::int64_t>(termin.Tag - heute)}), json);
        json += ", \"alter\": ";
        const std::optional<std::int32_t> alter = Alter(termin);
        if (alter) {
            Ascii(rtl::Formatieren(u"%d", {*alter}), json);
        } else {
            json += "null";
        }
        json += ", \"liste\": ";
        JsonText(termin.Liste, json);
        json += '}';
    }
    // An empty list gives "[]" on one line, and a filled list closes on its own line.
    json += termine.empty() ? "]\n" : "\n]\n";
    return json;
}

}  // namespace erinnern
