#include "begleiter/ics/Kalender.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

const sys_seconds Zeitpunkt{seconds{1743595200}};  // 2025-04-02 12:00:00 UTC

constexpr std::string_view Kopf =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Das geburtstag-Projekt//geburtstag-ics//DE\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "METHOD:PUBLISH\r\n"
    "X-WR-CALNAME:Geburtstage\r\n";

std::string Kalender(std::initializer_list<std::pair<rtl::TextView, year_month_day>> personen,
                     std::optional<int> erinnerung = std::nullopt) {
    ics::TKalender kalender({Zeitpunkt, erinnerung});
    for (const auto& [name, geburt] : personen) kalender.Hinzufuegen(name, geburt);
    return kalender.Abschliessen();
}

TEST(Kalender, EinGanzerKalender) {
    EXPECT_EQ(Kalender({{u"Anna Bäcker", 1979y / January / 3}}, 3),
              std::string(Kopf) +
                  "BEGIN:VEVENT\r\n"
                  "UID:19790103-c9b1bba2e9ed6993@geburtstag.example.org\r\n"
                  "DTSTAMP:20250402T120000Z\r\n"
                  "DTSTART;VALUE=DATE:19790103\r\n"
                  "DTEND;VALUE=DATE:19790104\r\n"
                  "RRULE:FREQ=YEARLY\r\n"
                  "SUMMARY:Geburtstag: Anna B\u00e4cker (*1979)\r\n"
                  "TRANSP:TRANSPARENT\r\n"
                  "BEGIN:VALARM\r\n"
                  "ACTION:DISPLAY\r\n"
                  "DESCRIPTION:Geburtstag: Anna B\u00e4cker (*1979)\r\n"
                  "TRIGGER:-P3D\r\n"
                  "END:VALARM\r\n"
                  "END:VEVENT\r\n"
                  "END:VCALENDAR\r\n");
}

TEST(Kalender, LeereListeGibtKalenderOhneEreignisse) {
    EXPECT_EQ(Kalender({}), std::string(Kopf) + "END:VCALENDAR\r\n");
}

// The lines of the one event of a calendar for one person, between BEGIN and END:VEVENT.
std::string Ereignis(rtl::TextView name, year_month_day geburt,
                     std::optional<int> erinnerung = std::nullopt) {
    const std::string text = Kalender({{name, geburt}}, erinnerung);
    const std::size_t anfang = text.find("BEGIN:VEVENT\r\n") + 14;
    return text.substr(anfang, text.find("END:VEVENT\r\n") - anfang);
}

TEST(Kalender, DatumRegelUndErinnerung) {
    struct {
        year_month_day Geburt;
        std::optional<int> Erinnerung;
        std::string_view Enthalten;  // consecutive lines the event holds
    } const faelle[] = {
        // 29 February: on the last day of February in the years without it.
        {2000y / February / 29,
         {},
         "DTSTART;VALUE=DATE:20000229\r\nDTEND;VALUE=DATE:20000301\r\n"
         "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"},
        {1999y / February / 28, {}, "DTEND;VALUE=DATE:19990301\r\nRRULE:FREQ=YEARLY\r\n"},
        {1990y / December / 31, {}, "DTEND;VALUE=DATE:19910101\r\n"},
        {year{1} / January / 1, {}, "DTSTART;VALUE=DATE:00010101\r\nDTEND;VALUE=DATE:00010102\r\n"},
        // The last day there is: no day after it for DTEND, one day long all the same.
        {9999y / December / 31, {}, "DTSTART;VALUE=DATE:99991231\r\nRRULE:FREQ=YEARLY\r\n"},
        {1980y / May / 1, 0, "\r\nTRIGGER:PT0S\r\n"},
        {1980y / May / 1, 1, "\r\nTRIGGER:-P1D\r\n"},
        {1980y / May / 1, 365, "\r\nTRIGGER:-P365D\r\n"},
    };
    for (const auto& fall : faelle) {
        const std::string ereignis = Ereignis(u"Leo", fall.Geburt, fall.Erinnerung);
        EXPECT_NE(ereignis.find(fall.Enthalten), std::string::npos) << ereignis;
        EXPECT_EQ(ereignis.find("BEGIN:VALARM") != std::string::npos, fall.Erinnerung.has_value())
            << ereignis;
    }
    EXPECT_EQ(Ereignis(u"Leo", 9999y / December / 31).find("DTEND"), std::string::npos);
}

TEST(Kalender, TitelMaskiertMitVierstelligemJahr) {
    EXPECT_NE(Ereignis(u"Berg, Anna; Dr.", 33y / May / 1)
                  .find("\r\nSUMMARY:Geburtstag: Berg\\, Anna\\; Dr. (*0033)\r\n"),
              std::string::npos);
}

TEST(Kalender, LangerNameWirdGefaltet) {
    const std::string ereignis =
        Ereignis(u"Maximiliane Anastasia Friederike von und zu Hohenzollern-Sigmaringen",
                 1950y / June / 7, 1);
    EXPECT_NE(ereignis.find("SUMMARY:Geburtstag: Maximiliane Anastasia Friederike von und zu "
                            "Hohenzoller\r\n n-Sigmaringen (*1950)\r\n"),
              std::string::npos)
        << ereignis;
}

TEST(Kalender, UidBleibtGleichUndUnterscheidetPersonen) {
    const year_month_day geburt = 1979y / January / 3;
    EXPECT_EQ(ics::Uid(u"Anna Bäcker", geburt), ics::Uid(u"Anna Bäcker", geburt));
    EXPECT_NE(ics::Uid(u"Anna Bäcker", geburt), ics::Uid(u"Anna Becker", geburt));
    EXPECT_NE(ics::Uid(u"Anna Bäcker", geburt), ics::Uid(u"Anna Bäcker", 1979y / January / 4));
    EXPECT_NE(ics::Uid(u"Anna Bäcker", geburt), ics::Uid(u"Anna Bäcker", 1978y / January / 3));
    // The same person on another day is another UID, the same text on another run is not:
    // fixed bits, so that a re-import anywhere finds the events it made before.
    EXPECT_EQ(ics::Uid(u"a", 2000y / February / 29),
              "20000229-af63dc4c8601ec8c@geburtstag.example.org");
}

TEST(Kalender, DieselbePersonNurEinmal) {
    ics::TKalender kalender({Zeitpunkt, std::nullopt});
    EXPECT_TRUE(kalender.Hinzufuegen(u"Anna", 1979y / January / 3));
    EXPECT_TRUE(kalender.Hinzufuegen(u"Bernd", 1979y / January / 3));
    EXPECT_FALSE(kalender.Hinzufuegen(u"Anna", 1979y / January / 3));
    EXPECT_TRUE(kalender.Hinzufuegen(u"Anna", 1980y / January / 3));
    const std::string text = kalender.Abschliessen();
    std::size_t ereignisse = 0;
    for (std::size_t i = text.find("BEGIN:VEVENT"); i != std::string::npos;
         i = text.find("BEGIN:VEVENT", i + 1)) {
        ++ereignisse;
    }
    EXPECT_EQ(ereignisse, 3u);
}

}  // namespace
