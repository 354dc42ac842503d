#include "Kalender.h"

#include <cstdint>

#include "Inhaltszeile.h"
#include "Zeitstempel.h"
#include "rtl/Kodierung.h"
#include "rtl/Tagesnummer.h"

namespace ics {

namespace {

// FNV-1a, 64 bits: small, defined to the bit, the same on every platform.
std::uint64_t Streuwert(std::string_view bytes) {
    std::uint64_t wert = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        wert ^= static_cast<unsigned char>(c);
        wert *= 0x100000001b3ull;
    }
    return wert;
}

void HexAnhaengen(std::uint64_t wert, std::string& ziel) {
    constexpr std::string_view Ziffern = "0123456789abcdef";
    for (int stelle = 60; stelle >= 0; stelle -= 4) ziel += Ziffern[(wert >> stelle) & 0xF];
}

bool IstSchalttag(std::chrono::year_month_day datum) {
    return datum.month() == std::chrono::February && datum.day() == std::chrono::day{29};
}

// Appends the UID for the date of birth and the hash of the name.
void UidAnhaengen(std::chrono::year_month_day geburt, std::uint64_t streuwert, std::string& ziel) {
    DatumAnhaengen(geburt, ziel);
    ziel += '-';
    HexAnhaengen(streuwert, ziel);
    ziel += "@geburtstag.example.org";
}

}  // namespace

std::string Uid(rtl::TextView name, std::chrono::year_month_day geburt) {
    std::string bytes;
    rtl::Utf8Kodieren(name, bytes);
    std::string uid;
    UidAnhaengen(geburt, Streuwert(bytes), uid);
    return uid;
}

TKalender::TKalender(const TKalenderangaben& angaben, std::size_t umfang) {
    FText.reserve(umfang);
    Zeile("BEGIN:VCALENDAR");
    Zeile("VERSION:2.0");
    // Without a version: a new release gives the same file for the same list.
    Zeile("PRODID:-//Das geburtstag-Projekt//geburtstag-ics//DE");
    Zeile("CALSCALE:GREGORIAN");
    // A published calendar: programs offer to import it rather than to answer an invitation.
    Zeile("METHOD:PUBLISH");
    // The name under which the programs that create a calendar of their own for an import
    // show it.
    Zeile("X-WR-CALNAME:Geburtstage");

    ZeileAnhaengen("DTSTAMP:" + ZeitstempelText(angaben.Zeitstempel), FStempelzeile);
    if (angaben.Erinnerung) {
        ZeileAnhaengen(*angaben.Erinnerung == 0
                           ? std::string("TRIGGER:PT0S")
                           : "TRIGGER:-P" + std::to_string(*angaben.Erinnerung) + "D",
                       FAlarmende);
        ZeileAnhaengen("END:VALARM", FAlarmende);
    }
}

bool TKalender::Hinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt) {
    FNameUtf8.clear();
    rtl::Utf8Kodieren(name, FNameUtf8);
    const TPerson person{Streuwert(FNameUtf8), rtl::TagesnummerAus(geburt)};
    if (!FPersonen.insert(person).second) return false;

    FTitel = u"Geburtstag: ";
    FTitel += name;
    FTitel += u" (*";
    rtl::ZahlAnhaengen(FTitel, static_cast<int>(geburt.year()), 4);
    FTitel += u')';

    FText += "BEGIN:VEVENT\r\n";
    FZeile = "UID:";
    UidAnhaengen(geburt, person.Streuwert, FZeile);
    Zeile(FZeile);
    FText += FStempelzeile;
    FZeile = "DTSTART;VALUE=DATE:";
    DatumAnhaengen(geburt, FZeile);
    Zeile(FZeile);
    // An all-day event lasts a day without DTEND too, but some programs import it as an
    // event of no length; the last day of the year 9999 has no day after it to name.
    const std::chrono::year_month_day folgetag{std::chrono::sys_days{geburt} +
                                               std::chrono::days{1}};
    if (folgetag.year() <= std::chrono::year{9999}) {
        FZeile = "DTEND;VALUE=DATE:";
        DatumAnhaengen(folgetag, FZeile);
        Zeile(FZeile);
    }
    // 29 February falls on the last day of February in the years without it, as in the
    // birthday report; a plain yearly rule would skip those years.
    FText += IstSchalttag(geburt) ? "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"
                                  : "RRULE:FREQ=YEARLY\r\n";
    TextZeile("SUMMARY:", FTitel);
    // A birthday does not make anybody busy.
    FText += "TRANSP:TRANSPARENT\r\n";
    if (!FAlarmende.empty()) {
        FText += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        TextZeile("DESCRIPTION:", FTitel);
        FText += FAlarmende;
    }
    FText += "END:VEVENT\r\n";
    return true;
}

std::string TKalender::Abschliessen() {
    Zeile("END:VCALENDAR");
    FPersonen.clear();
    return std::move(FText);
}

void TKalender::Zeile(std::string_view zeile) {
    ZeileAnhaengen(zeile, FText);
}

void TKalender::TextZeile(std::string_view eigenschaft, rtl::TextView text) {
    FZeile = eigenschaft;
    TextAnhaengen(text, FZeile);
    Zeile(FZeile);
}

}  // namespace ics
