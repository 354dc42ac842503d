/*
 * Tests ics::ListeUmwandeln, which turns the raw bytes of a birthday list into a TListenkalender
 * whose Art says whether a calendar, a faulty entry (named in Zeile) or unreadable bytes came out.
 * Umwandeln holds every other input fixed, so two conversions can be compared byte for byte. Titel
 * pulls the SUMMARY values out of a result, so most checks look at event titles rather than the
 * whole iCalendar text.
 */
#include "begleiter/ics/Listenkalender.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono;
using namespace std::literals;
using TArt = ics::TListenkalender::TArt;

ics::TListenkalender Umwandeln(std::string_view bytes) {
    // The first option is the fixed time 1743595200, which the Zeitstempel tests print as
    // 20250402T120000Z; the remaining fields stay at {} or std::nullopt.
    return ics::ListeUmwandeln(
        bytes, rtl::Windows1252(),
        {sys_seconds{seconds{1743595200}}, {}, std::nullopt, std::nullopt, {}});
}

// The SUMMARY values of the calendar, in order.
std::vector<std::string> Titel(const std::string& kalender) {
    std::vector<std::string> titel;
    for (std::size_t i = kalender.find("SUMMARY:"); i != std::string::npos;
         i = kalender.find("SUMMARY:", i + 1)) {
        // The offset 8 skips "SUMMARY:", and the length runs up to the next CRLF. For
        // "SUMMARY:Ab\r\n" at i, the result is the two characters "Ab".
        titel.push_back(kalender.substr(i + 8, kalender.find("\r\n", i) - i - 8));
    }
    return titel;
}

TEST(Listenkalender, JedeKodierungGibtDenselbenKalender) {
    // Blank and space-only lines are skipped, spaces around '|' are dropped, and day and month may
    // have one or two digits.
    const std::string utf8 = "Anna B\u00e4cker | 03.01.1979\r\n\r\n  \r\nLeo|29.2.2000\r\n";
    const ics::TListenkalender erwartet = Umwandeln(utf8);
    ASSERT_EQ(erwartet.Art, TArt::Kalender);
    EXPECT_EQ(Titel(erwartet.Kalender),
              (std::vector<std::string>{"Geburtstag: Anna B\u00e4cker (*1979)",
                                        "Geburtstag: Leo (*2000)"}));
    const auto utf16 = [](bool grossEndian) {
        // The mark written first matches the endianness passed on to rtl::Utf16Kodieren.
        std::string bytes = grossEndian ? "\xFE\xFF" : "\xFF\xFE";
        rtl::Utf16Kodieren(u"Anna Bäcker|3.1.1979\nLeo|29.2.2000", grossEndian, bytes);
        return bytes;
    };
    // Each entry varies only the encoding, the line ends, the separator or a trailing part, and
    // each must give exactly the calendar of the UTF-8 reference.
    const std::string gleiche[] = {
        "\xEF\xBB\xBF"s + "Anna B\u00e4cker | 03.01.1979\nLeo|29.2.2000",
        "Anna B\xE4"s + "cker | 03.01.1979\rLeo|29.2.2000\r",         // Windows-1252, CR only
        "Anna B\xE4"s + "cker \v 03.01.1979\n\nLeo\v\v29.02.2000\n",  // vertical tabs
        utf16(false),
        utf16(true),
        "Anna B\u00e4cker | 03.01.1979\nLeo | 29.02.2000\n\0Otto | 99.99.9999\n"s,  // NUL ends
    };
    for (const std::string& bytes : gleiche) {
        const ics::TListenkalender ergebnis = Umwandeln(bytes);
        EXPECT_EQ(ergebnis.Art, TArt::Kalender);
        // PrintToString shows the raw bytes of the failing input, which are mostly unprintable.
        EXPECT_EQ(ergebnis.Kalender, erwartet.Kalender) << testing::PrintToString(bytes);
    }
}

// Only the first faulty line is reported. In the second case Carl's line is also wrong, but
// Berta's 31.04 comes first. No calendar text is produced at all.
TEST(Listenkalender, ErsteFehlerhafteZeileNachGeburtstagsRegeln) {
    struct {
        std::string_view Bytes;
        std::string_view Zeile;  // as reported, in UTF-8
    } const faelle[] = {
        {"Anna 01.02.1990\n", "Anna 01.02.1990"},
        {"Anna | 01.02.1990\nBerta | 31.04.1990\nCarl 1.1.1\n", "Berta | 31.04.1990"},
        {"Anna | Berg | 01.02.1990", "Anna | Berg | 01.02.1990"},
        {"   | 01.02.1990", "   | 01.02.1990"},
        {"Anna |", "Anna |"},
        {"Anna | 01.02", "Anna | 01.02"},
        {"Anna | 29.02.2001", "Anna | 29.02.2001"},
        {"Anna | 01.02.0", "Anna | 01.02.0"},
        {"Anna | 01.02.10000", "Anna | 01.02.10000"},
        {"  Anna \v 1.2.\n", "  Anna | 1.2."},  // as held after loading, not trimmed
    };
    for (const auto& fall : faelle) {
        const ics::TListenkalender ergebnis = Umwandeln(fall.Bytes);
        EXPECT_EQ(ergebnis.Art, TArt::Eintragsfehler) << fall.Bytes;
        rtl::Text zeile;
        // Zeile holds rtl::Text, so the expected line is decoded from UTF-8 before comparing.
        rtl::Utf8Dekodieren(fall.Zeile, zeile);
        EXPECT_EQ(ergebnis.Zeile, zeile) << fall.Bytes;
        EXPECT_EQ(ergebnis.Kalender, "");
    }
}

// Lines that still parse: leading, trailing or doubled bars, spaces around the dots, and an extra
// part after the year. The last case shows a two-digit year kept as 33 and printed with four
// digits, with ',' and ';' escaped by a backslash in SUMMARY.
TEST(Listenkalender, GesundeSonderfaelle) {
    struct {
        std::string_view Bytes;
        std::string_view Titel;
    } const faelle[] = {
        {"|Anna|01.02.1990|", "Geburtstag: Anna (*1990)"},
        {"Anna || 01 . 02 . 1990", "Geburtstag: Anna (*1990)"},
        {"Anna | 01.02.1990.7", "Geburtstag: Anna (*1990)"},
        {"Bo\xC5\xBC"
         "ena | 01.02.1990",
         "Geburtstag: Bo\xC5\xBC"
         "ena (*1990)"},                                    // 'ż' is no '|'
        {"Anna | $1.$2.$7C6", "Geburtstag: Anna (*1990)"},  // hexadecimal, as geburtstag reads it
        {"M\xC3\xBCller, Hans; Dr. | 5.6.33", "Geburtstag: M\xC3\xBCller\\, Hans\\; Dr. (*0033)"},
    };
    for (const auto& fall : faelle) {
        const ics::TListenkalender ergebnis = Umwandeln(fall.Bytes);
        // ASSERT leaves the test on a wrong Art, so Titel is never checked on a result without a
        // calendar.
        ASSERT_EQ(ergebnis.Art, TArt::Kalender) << fall.Bytes;
        EXPECT_EQ(Titel(ergebnis.Kalender), std::vector<std::string>{std::string(fall.Titel)});
    }
}

TEST(Listenkalender, LeereListeUndUnlesbareBytes) {
    // An empty list gives a calendar with no event.
    EXPECT_EQ(Titel(Umwandeln("").Kalender).size(), 0u);
    EXPECT_EQ(Umwandeln("\n\n").Art, TArt::Kalender);
    // After the UTF-8 mark, the last byte does not complete a character, so the whole list is
    // Unlesbar rather than a faulty entry.
    EXPECT_EQ(Umwandeln("\xEF\xBB\xBF"
                        "Anna | 1.2.1990 \xC3")
                  .Art,
              TArt::Unlesbar);
    // A single byte after the little-endian mark cannot form a UTF-16 unit.
    EXPECT_EQ(Umwandeln("\xFF\xFE"
                        "A")
                  .Art,
              TArt::Unlesbar);
}

// The first two lines give the same person and date in different spellings and make one event. The
// 1991 line differs and makes its own, so three lines give 2.
TEST(Listenkalender, DoppelteZeileEinEreignis) {
    EXPECT_EQ(
        Titel(Umwandeln("Anna | 1.2.1990\nAnna|01.02.1990\nAnna | 1.2.1991\n").Kalender).size(),
        2u);
}

}  // namespace
