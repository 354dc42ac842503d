#include "Kalender.h"

#include <algorithm>
#include <cstdint>

#include "Inhaltszeile.h"
#include "Zeitstempel.h"
#include "liste/Datumsregeln.h"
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

// Appends the date of birth as the list writes it: TT.MM.JJJJ.
void GeburtAnhaengen(std::chrono::year_month_day geburt, rtl::Text& ziel) {
    rtl::ZahlAnhaengen(ziel, static_cast<unsigned>(geburt.day()), 2);
    ziel += u'.';
    rtl::ZahlAnhaengen(ziel, static_cast<unsigned>(geburt.month()), 2);
    ziel += u'.';
    rtl::ZahlAnhaengen(ziel, static_cast<int>(geburt.year()), 4);
}

}  // namespace

std::string Uid(rtl::TextView name, std::chrono::year_month_day geburt) {
    std::string bytes;
    rtl::Utf8Kodieren(name, bytes);
    std::string uid;
    UidAnhaengen(geburt, Streuwert(bytes), uid);
    return uid;
}

std::string Ausloeser(int tage, std::optional<std::chrono::minutes> uhrzeit) {
    // Minutes from the start of the birthday; a reminder days before is negative.
    const long minuten = -1440L * tage + (uhrzeit ? uhrzeit->count() : 0);
    if (minuten == 0) return "TRIGGER:PT0S";
    const long betrag = minuten < 0 ? -minuten : minuten;
    std::string text = minuten < 0 ? "TRIGGER:-P" : "TRIGGER:P";
    if (betrag >= 1440) text += std::to_string(betrag / 1440) + 'D';
    if (betrag % 1440 != 0) {
        text += 'T';
        if (betrag % 1440 >= 60) text += std::to_string(betrag % 1440 / 60) + 'H';
        if (betrag % 60 != 0) text += std::to_string(betrag % 60) + 'M';
    }
    return text;
}

TKalender::TKalender(const TKalenderangaben& angaben, std::size_t umfang)
    : FMitAlter(angaben.MitAlter), FHeute(angaben.Heute) {
    FText.reserve(umfang);
    Zeile("BEGIN:VCALENDAR");
    Zeile("VERSION:2.0");
    // Without a version: a new release gives the same file for the same list.
    Zeile("PRODID:-//Das geburtstag-Projekt//geburtstag-ics//DE");
    Zeile("CALSCALE:GREGORIAN");
    // No METHOD: a file with one is an iTIP message, which wants an ORGANIZER in every event
    // (libical flags each one without); a plain calendar file needs neither.

    // The name under which the programs that create a calendar of their own for an import
    // show it.
    Zeile("X-WR-CALNAME:Geburtstage");

    ZeileAnhaengen("DTSTAMP:" + ZeitstempelText(angaben.Zeitstempel), FStempelzeile);
    for (const int tage : angaben.Erinnerungen) {
        std::string ende;
        ZeileAnhaengen(Ausloeser(tage, angaben.Uhrzeit), ende);
        ZeileAnhaengen("END:VALARM", ende);
        // The same reminder twice would only ring twice.
        if (std::find(FAlarmenden.begin(), FAlarmenden.end(), ende) == FAlarmenden.end()) {
            FAlarmenden.push_back(std::move(ende));
        }
    }
}

TKalender::TErgebnis TKalender::Hinzufuegen(rtl::TextView name,
                                            std::chrono::year_month_day geburt) {
    if (geburt.year() > SpaetestesJahr) return TErgebnis::Zuspaet;
    FNameUtf8.clear();
    rtl::Utf8Kodieren(name, FNameUtf8);
    const TPerson person{Streuwert(FNameUtf8), rtl::TagesnummerAus(geburt)};
    if (!FPersonen.insert(person).second) return TErgebnis::Doppelt;
    if (FMitAlter) {
        AlterHinzufuegen(name, geburt, person.Streuwert);
        return TErgebnis::Neu;
    }

    FTitel = u"Geburtstag: ";
    FTitel += name;
    FTitel += u" (*";
    rtl::ZahlAnhaengen(FTitel, static_cast<int>(geburt.year()), 4);
    FTitel += u')';

    // Born before the first year every reader takes: the series begins on the first birthday
    // in that year, a 29 February in the first leap year.
    std::chrono::year_month_day beginn = geburt;
    if (geburt.year() < FruehesterBeginn) {
        std::chrono::year jahr = FruehesterBeginn;
        while (IstSchalttag(geburt) && !jahr.is_leap()) ++jahr;
        beginn = jahr / geburt.month() / geburt.day();
    }
    // The series does not begin on the date of birth: the description says which it is.
    if (beginn != geburt) {
        FBeschreibung = u"geboren am ";
        GeburtAnhaengen(geburt, FBeschreibung);
    }
    FUid.clear();
    UidAnhaengen(geburt, person.Streuwert, FUid);
    Ereignis(FUid, beginn, true, IstSchalttag(geburt), beginn != geburt);
    return TErgebnis::Neu;
}

TKalender::TErgebnis TKalender::OhneJahrHinzufuegen(rtl::TextView name,
                                                    std::chrono::month_day tag) {
    FNameUtf8.clear();
    rtl::Utf8Kodieren(name, FNameUtf8);
    // A person without a year is told apart from every dated one by a number below the day
    // number of any date of birth (1 January of the year 1 is about -700 000).
    const TPerson person{
        Streuwert(FNameUtf8),
        -1'000'000 - static_cast<std::int32_t>(static_cast<unsigned>(tag.month()) * 100 +
                                               static_cast<unsigned>(tag.day()))};
    if (!FPersonen.insert(person).second) return TErgebnis::Doppelt;
    std::chrono::year jahr = FruehesterBeginn;
    while (!jahr.is_leap()) ++jahr;
    const std::chrono::year_month_day beginn = jahr / tag;
    FTitel = u"Geburtstag: ";
    FTitel += name;
    // The UID in the form vCard gives a date without a year: --MMTT (the JJJJMMTT of the
    // series' first day without its year).
    FUid = "--";
    DatumAnhaengen(beginn, FUid);
    FUid.erase(2, 4);
    FUid += '-';
    HexAnhaengen(person.Streuwert, FUid);
    FUid += "@geburtstag.example.org";
    Ereignis(FUid, beginn, true, IstSchalttag(beginn), false);
    return TErgebnis::Neu;
}

void TKalender::AlterHinzufuegen(rtl::TextView name, std::chrono::year_month_day geburt,
                                 std::uint64_t streuwert) {
    FBeschreibung = u"geboren am ";
    GeburtAnhaengen(geburt, FBeschreibung);
    // The first birthday is the one a year after the day of birth; the rules of the birthday
    // report give the next one on or after a day, and the age reached.
    rtl::Tagesnummer ab = std::max(rtl::TagesnummerAus(FHeute), rtl::TagesnummerAus(geburt) + 1);
    for (int i = 0; i < *FMitAlter; ++i) {
        const rtl::Tagesnummer geburtstag = liste::NaechsterGeburtstag(
            ab, static_cast<unsigned>(geburt.month()), static_cast<unsigned>(geburt.day()));
        const std::chrono::year_month_day datum = rtl::DatumAus(geburtstag);
        FTitel = name;
        FTitel += u" wird ";
        rtl::ZahlAnhaengen(FTitel, liste::AlterAm(geburtstag, static_cast<int>(geburt.year())));
        FUid.clear();
        UidAnhaengen(geburt, streuwert, FUid);
        // One UID for each year of a person: a later run updates the events it made before.
        FUid.insert(FUid.find('@'), '-' + std::to_string(static_cast<int>(datum.year())));
        Ereignis(FUid, datum, false, false, true);
        ab = geburtstag + 1;
    }
}

void TKalender::Ereignis(std::string_view uid, std::chrono::year_month_day beginn, bool jaehrlich,
                         bool schalttag, bool mitBeschreibung) {
    FText += "BEGIN:VEVENT\r\n";
    FZeile = "UID:";
    FZeile += uid;
    Zeile(FZeile);
    FText += FStempelzeile;
    FZeile = "DTSTART;VALUE=DATE:";
    DatumAnhaengen(beginn, FZeile);
    Zeile(FZeile);
    // An all-day event lasts a day without DTEND too, but some programs import it as an
    // event of no length.
    FZeile = "DTEND;VALUE=DATE:";
    DatumAnhaengen(
        std::chrono::year_month_day{std::chrono::sys_days{beginn} + std::chrono::days{1}}, FZeile);
    Zeile(FZeile);
    // 29 February falls on the last day of February in the years without it, as in the
    // birthday report; a plain yearly rule would skip those years.
    if (jaehrlich) {
        FText +=
            schalttag ? "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n" : "RRULE:FREQ=YEARLY\r\n";
    }
    TextZeile("SUMMARY:", FTitel);
    if (mitBeschreibung) TextZeile("DESCRIPTION:", FBeschreibung);
    // A birthday does not make anybody busy.
    FText += "TRANSP:TRANSPARENT\r\n";
    for (const std::string& alarmende : FAlarmenden) {
        FText += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        TextZeile("DESCRIPTION:", FTitel);
        FText += alarmende;
    }
    FText += "END:VEVENT\r\n";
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
