#include "begleiter/ics/Kalender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using namespace std::chrono;

const sys_seconds Zeitpunkt{seconds{1743595200}};  // 2025-04-02 12:00:00 UTC

constexpr std::string_view Kopf =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Das geburtstag-Projekt//geburtstag-ics//DE\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "X-WR-CALNAME:Geburtstage\r\n";

std::string Kalender(std::initializer_list<std::pair<rtl::TextView, year_month_day>> personen,
                     std::vector<int> erinnerungen = {},
                     std::optional<minutes> uhrzeit = std::nullopt) {
    ics::TKalender kalender({Zeitpunkt, std::move(erinnerungen), uhrzeit, std::nullopt, {}});
    for (const auto& [name, geburt] : personen) kalender.Hinzufuegen(name, geburt);
    return kalender.Abschliessen();
}

TEST(Kalender, EinGanzerKalender) {
    EXPECT_EQ(Kalender({{u"Anna Bäcker", 1979y / January / 3}}, {3}),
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
std::string Ereignis(rtl::TextView name, year_month_day geburt, std::vector<int> erinnerungen = {},
                     std::optional<minutes> uhrzeit = std::nullopt) {
    const std::string text = Kalender({{name, geburt}}, std::move(erinnerungen), uhrzeit);
    const std::size_t anfang = text.find("BEGIN:VEVENT\r\n") + 14;
    return text.substr(anfang, text.find("END:VEVENT\r\n") - anfang);
}

TEST(Kalender, DatumRegelUndErinnerung) {
    struct {
        year_month_day Geburt;
        std::vector<int> Erinnerungen;
        std::string_view Enthalten;  // consecutive lines the event holds
    } const faelle[] = {
        // 29 February: on the last day of February in the years without it.
        {2000y / February / 29,
         {},
         "DTSTART;VALUE=DATE:20000229\r\nDTEND;VALUE=DATE:20000301\r\n"
         "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"},
        {1999y / February / 28, {}, "DTEND;VALUE=DATE:19990301\r\nRRULE:FREQ=YEARLY\r\n"},
        {1990y / December / 31, {}, "DTEND;VALUE=DATE:19910101\r\n"},
        {1900y / January / 1, {}, "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:19000102\r\n"},
        {2582y / December / 31, {}, "DTSTART;VALUE=DATE:25821231\r\nDTEND;VALUE=DATE:25830101\r\n"},
        {1980y / May / 1, {0}, "\r\nTRIGGER:PT0S\r\n"},
        {1980y / May / 1, {1}, "\r\nTRIGGER:-P1D\r\n"},
        {1980y / May / 1, {365}, "\r\nTRIGGER:-P365D\r\n"},
    };
    for (const auto& fall : faelle) {
        const std::string ereignis = Ereignis(u"Leo", fall.Geburt, fall.Erinnerungen);
        EXPECT_NE(ereignis.find(fall.Enthalten), std::string::npos) << ereignis;
        EXPECT_EQ(ereignis.find("BEGIN:VALARM") != std::string::npos, !fall.Erinnerungen.empty())
            << ereignis;
        // A date of birth the series begins on needs no description.
        EXPECT_EQ(ereignis.find("\r\nDESCRIPTION:geboren"), std::string::npos) << ereignis;
    }
}

// Readers that cannot take a year before 1900 (or before 1000, or a 29 February of year 4)
// stop the import of the whole file; the series begins in 1900 then, or in 1904, the first
// leap year after it, and the title and the description keep the date of birth.
TEST(Kalender, FrueheGeburtBeginntIm1900) {
    struct {
        year_month_day Geburt;
        std::string_view Beginn;
    } const faelle[] = {
        {year{1} / January / 1, "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:19000102\r\n"},
        {year{4} / February / 29,
         "DTSTART;VALUE=DATE:19040229\r\nDTEND;VALUE=DATE:19040301\r\n"
         "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"},
        {1604y / February / 29, "DTSTART;VALUE=DATE:19040229\r\n"},
        {1899y / December / 31, "DTSTART;VALUE=DATE:19001231\r\nDTEND;VALUE=DATE:19010101\r\n"},
        {1899y / February / 28, "DTSTART;VALUE=DATE:19000228\r\nDTEND;VALUE=DATE:19000301\r\n"},
    };
    for (const auto& fall : faelle) {
        const std::string ereignis = Ereignis(u"Leo", fall.Geburt);
        EXPECT_NE(ereignis.find(fall.Beginn), std::string::npos) << ereignis;
        const int jahr = static_cast<int>(fall.Geburt.year());
        char erwartet[80];
        std::snprintf(
            erwartet, sizeof erwartet,
            "SUMMARY:Geburtstag: Leo (*%04d)\r\nDESCRIPTION:geboren am %02u.%02u.%04d\r\n", jahr,
            static_cast<unsigned>(fall.Geburt.day()), static_cast<unsigned>(fall.Geburt.month()),
            jahr);
        EXPECT_NE(ereignis.find(erwartet), std::string::npos) << ereignis;
        // The UID is still that of the date of birth: an import of an older calendar is updated.
        EXPECT_NE(ereignis.find("UID:" + ics::Uid(u"Leo", fall.Geburt) + "\r\n"),
                  std::string::npos);
    }
}

// A year of birth after 2582 is left out: libical cannot repeat it, khal cannot import the
// last day of 9999, and it would take every other birthday down with it.
TEST(Kalender, SpaeteGeburtKommtNichtHinein) {
    ics::TKalender kalender({Zeitpunkt, {}, std::nullopt, std::nullopt, {}});
    using TErgebnis = ics::TKalender::TErgebnis;
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 9999y / December / 31), TErgebnis::Zuspaet);
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 2583y / January / 1), TErgebnis::Zuspaet);
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 2582y / December / 31), TErgebnis::Neu);
    EXPECT_EQ(kalender.Abschliessen().find("9999"), std::string::npos);
}

TEST(Kalender, MehrereErinnerungenZurUhrzeit) {
    struct {
        int Tage;
        std::optional<minutes> Uhrzeit;
        std::string_view Ausloeser;
    } const faelle[] = {
        {7, 9h, "TRIGGER:-P6DT15H"},
        {1, 9h, "TRIGGER:-PT15H"},
        {0, 9h, "TRIGGER:PT9H"},
        {0, 0min, "TRIGGER:PT0S"},
        {0, std::nullopt, "TRIGGER:PT0S"},
        {3, std::nullopt, "TRIGGER:-P3D"},
        {3, 0min, "TRIGGER:-P3D"},
        {1, 23h + 59min, "TRIGGER:-PT1M"},
        {2, 8h + 30min, "TRIGGER:-P1DT15H30M"},
        {365, 12h + 5min, "TRIGGER:-P364DT11H55M"},
        {0, 23h + 59min, "TRIGGER:PT23H59M"},
        {1, 0h + 1min, "TRIGGER:-PT23H59M"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ics::Ausloeser(fall.Tage, fall.Uhrzeit), fall.Ausloeser)
            << fall.Tage << " " << (fall.Uhrzeit ? fall.Uhrzeit->count() : -1);
    }
    // Each reminder its own VALARM, in the order given; the same one given twice once.
    const std::string ereignis = Ereignis(u"Leo", 1980y / May / 1, {7, 1, 0, 7}, 9h);
    constexpr std::string_view Alarm =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\n"
        "DESCRIPTION:Geburtstag: Leo (*1980)\r\n";
    EXPECT_TRUE(ereignis.ends_with("TRANSP:TRANSPARENT\r\n" + std::string(Alarm) +
                                   "TRIGGER:-P6DT15H\r\nEND:VALARM\r\n" + std::string(Alarm) +
                                   "TRIGGER:-PT15H\r\nEND:VALARM\r\n" + std::string(Alarm) +
                                   "TRIGGER:PT9H\r\nEND:VALARM\r\n"))
        << ereignis;
}

TEST(Kalender, TitelMaskiertMitVierstelligemJahr) {
    EXPECT_NE(Ereignis(u"Berg, Anna; Dr.", 33y / May / 1)
                  .find("\r\nSUMMARY:Geburtstag: Berg\\, Anna\\; Dr. (*0033)\r\n"),
              std::string::npos);
}

TEST(Kalender, LangerNameWirdGefaltet) {
    const std::string ereignis =
        Ereignis(u"Maximiliane Anastasia Friederike von und zu Hohenzollern-Sigmaringen",
                 1950y / June / 7, {1});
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
    ics::TKalender kalender({Zeitpunkt, {}, std::nullopt, std::nullopt, {}});
    using TErgebnis = ics::TKalender::TErgebnis;
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 1979y / January / 3), TErgebnis::Neu);
    EXPECT_EQ(kalender.Hinzufuegen(u"Bernd", 1979y / January / 3), TErgebnis::Neu);
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 1979y / January / 3), TErgebnis::Doppelt);
    EXPECT_EQ(kalender.Hinzufuegen(u"Anna", 1980y / January / 3), TErgebnis::Neu);
    const std::string text = kalender.Abschliessen();
    std::size_t ereignisse = 0;
    for (std::size_t i = text.find("BEGIN:VEVENT"); i != std::string::npos;
         i = text.find("BEGIN:VEVENT", i + 1)) {
        ++ereignisse;
    }
    EXPECT_EQ(ereignisse, 3u);
}

}  // namespace

namespace {

// The events of --mit-alter for one person on a day: "DTSTART SUMMARY UID" of each.
std::vector<std::string> MitAlter(rtl::TextView name, year_month_day geburt, year_month_day heute,
                                  int jahre) {
    ics::TKalenderangaben angaben{Zeitpunkt, {}, std::nullopt, jahre, heute};
    ics::TKalender kalender(angaben);
    kalender.Hinzufuegen(name, geburt);
    const std::string text = kalender.Abschliessen();
    EXPECT_EQ(text.find("RRULE"), std::string::npos);
    std::vector<std::string> ereignisse;
    const auto wert = [&](std::size_t ab, std::string_view eigenschaft) {
        const std::size_t i = text.find(eigenschaft, ab) + eigenschaft.size();
        return text.substr(i, text.find("\r\n", i) - i);
    };
    for (std::size_t i = text.find("BEGIN:VEVENT"); i != std::string::npos;
         i = text.find("BEGIN:VEVENT", i + 1)) {
        ereignisse.push_back(wert(i, "DTSTART;VALUE=DATE:") + " " + wert(i, "SUMMARY:") + " " +
                             wert(i, "UID:") + " " + wert(i, "\r\nDESCRIPTION:"));
    }
    return ereignisse;
}

TEST(Kalender, MitAlterDieNaechstenGeburtstage) {
    const std::string uid = ics::Uid(u"Anna", 1979y / January / 3);
    const std::string vor = uid.substr(0, uid.find('@'));
    // Today's birthday counts; the next year follows.
    EXPECT_EQ(MitAlter(u"Anna", 1979y / January / 3, 2026y / January / 3, 2),
              (std::vector<std::string>{"20260103 Anna wird 47 " + vor +
                                            "-2026@geburtstag.example.org geboren am 03.01.1979",
                                        "20270103 Anna wird 48 " + vor +
                                            "-2027@geburtstag.example.org geboren am 03.01.1979"}));
    // The day after: this year's is past.
    EXPECT_EQ(MitAlter(u"Anna", 1979y / January / 3, 2026y / January / 4, 1),
              (std::vector<std::string>{"20270103 Anna wird 48 " + vor +
                                        "-2027@geburtstag.example.org geboren am 03.01.1979"}));
    // 29 February on 28 February in common years, on the 29th in leap years.
    const std::vector<std::string> leo =
        MitAlter(u"Leo", 2000y / February / 29, 2026y / March / 1, 3);
    ASSERT_EQ(leo.size(), 3u);
    EXPECT_TRUE(leo[0].starts_with("20270228 Leo wird 27 ")) << leo[0];
    EXPECT_TRUE(leo[1].starts_with("20280229 Leo wird 28 ")) << leo[1];
    EXPECT_TRUE(leo[2].starts_with("20290228 Leo wird 29 ")) << leo[2];
    // A year of birth before 1900 needs no moving: the events are of this time.
    const std::vector<std::string> alt =
        MitAlter(u"Ur", year{1} / January / 1, 2025y / April / 2, 1);
    ASSERT_EQ(alt.size(), 1u);
    EXPECT_TRUE(alt[0].starts_with("20260101 Ur wird 2025 ")) << alt[0];
    // Born after today: from the first birthday on, never an age of 0 or less.
    const std::vector<std::string> neu = MitAlter(u"Kind", 2027y / June / 1, 2025y / April / 2, 2);
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_TRUE(neu[0].starts_with("20280601 Kind wird 1 ")) << neu[0];
    EXPECT_TRUE(neu[1].starts_with("20290601 Kind wird 2 ")) << neu[1];
    // The same run on another day of the same year gives the same UIDs.
    EXPECT_EQ(MitAlter(u"Anna", 1979y / January / 3, 2025y / April / 2, 1)[0],
              MitAlter(u"Anna", 1979y / January / 3, 2025y / December / 31, 1)[0]);
}

}  // namespace

namespace {

// A birthday without a year: a yearly series from a leap year, no year and no age in the
// title, with or without --mit-alter.
TEST(Kalender, OhneJahrJaehrlichAbEinemSchaltjahr) {
    for (const std::optional<int> mitAlter : {std::optional<int>{}, std::optional<int>{3}}) {
        ics::TKalender kalender({Zeitpunkt, {1}, std::nullopt, mitAlter, 2025y / April / 2});
        using TErgebnis = ics::TKalender::TErgebnis;
        EXPECT_EQ(kalender.OhneJahrHinzufuegen(u"Renée", February / 29), TErgebnis::Neu);
        EXPECT_EQ(kalender.OhneJahrHinzufuegen(u"Renée", February / 29), TErgebnis::Doppelt);
        EXPECT_EQ(kalender.OhneJahrHinzufuegen(u"Renée", December / 18), TErgebnis::Neu);
        // A dated person of the same name is another person.
        EXPECT_EQ(kalender.Hinzufuegen(u"Renée", 1904y / February / 29), TErgebnis::Neu);
        const std::string text = kalender.Abschliessen();
        const std::string uid = ics::Uid(u"Renée", 2000y / February / 29);
        EXPECT_NE(text.find("BEGIN:VEVENT\r\nUID:--0229-" + uid.substr(9) +
                            "\r\nDTSTAMP:20250402T120000Z\r\n"
                            "DTSTART;VALUE=DATE:19040229\r\nDTEND;VALUE=DATE:19040301\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"
                            "SUMMARY:Geburtstag: Ren\u00e9e\r\nTRANSP:TRANSPARENT\r\n"
                            "BEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                            "DESCRIPTION:Geburtstag: Ren\u00e9e\r\nTRIGGER:-P1D\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("UID:--1218-"), std::string::npos);
        EXPECT_NE(text.find("DTSTART;VALUE=DATE:19041218\r\nDTEND;VALUE=DATE:19041219\r\n"
                            "RRULE:FREQ=YEARLY\r\nSUMMARY:Geburtstag: Ren\u00e9e\r\n"),
                  std::string::npos);
    }
}

}  // namespace
