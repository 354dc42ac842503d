// The list the contacts go into: cleaning, appending in the list's own form, no one twice.
#include "begleiter/import/Zielliste.h"

#include <gtest/gtest.h>

namespace {

using kontakte::TDatum;
using kontakte::TZielliste;
using rtl::Text;

// Encodes text as UTF-16 bytes in the byte order the flag picks, so cases can state UTF-16 files
// without writing out their bytes.
std::string Utf16(rtl::TextView text, bool grossEndian) {
    std::string bytes;
    rtl::Utf16Kodieren(text, grossEndian, bytes);
    return bytes;
}

// Builds a date whose finding is TBefund::Ok, with arguments in the order day, month, year. For
// example, Datum(9, 1, 1957) is written as "09.01.1957" in the list.
constexpr TDatum Datum(std::int32_t tag, std::int32_t monat, std::int32_t jahr) {
    return {kontakte::TBefund::Ok, tag, monat, jahr};
}

// A list that never went through Laden takes its line break and mark from the constructor. As the
// expected bytes show, true starts the bytes with the UTF-8 mark. A name and date already taken
// give SchonDa and are not written again. The same name with another year is Neu.
TEST(Zielliste, NeueListe) {
    TZielliste windows(u"\r\n", true);
    EXPECT_EQ(windows.Aufnehmen(u"Jörg", Datum(9, 1, 1957)), TZielliste::TAufnahme::Neu);
    EXPECT_EQ(windows.Aufnehmen(u"Jörg", Datum(9, 1, 1957)), TZielliste::TAufnahme::SchonDa);
    EXPECT_EQ(windows.Aufnehmen(u"Jörg", Datum(9, 1, 1958)), TZielliste::TAufnahme::Neu);
    // Day and month are written with two digits each. Only the two Neu lines appear, each closed
    // by the constructor's break.
    EXPECT_EQ(windows.GetBytes(),
              "\xEF\xBB\xBFJ\xC3\xB6rg | 09.01.1957\r\nJ\xC3\xB6rg | 09.01.1958\r\n");
    // NeueCount counts only the Aufnehmen calls that returned Neu: 3 calls, 1 duplicate, so 2.
    EXPECT_EQ(windows.NeueCount(), 2u);
    TZielliste posix(u"\n", false);
    posix.Aufnehmen(u"A", Datum(1, 2, 2003));
    // With false there is no mark, and "\n" ends the line.
    EXPECT_EQ(posix.GetBytes(), "A | 01.02.2003\n");
}

// After Laden, the appended line follows the loaded list's encoding and break form, not the
// constructor's "\n" without mark. Only a list with no break at all, or an empty list, gets the
// constructor's "\n".
TEST(Zielliste, AnhaengenInDerFormDerListe) {
    const struct {
        std::string Alt;
        std::string Neu;  // after appending "Zoë | 01.02.2003" and the one already there
    } faelle[] = {
        {"Anna | 3.1.1979\r\n", "Anna | 3.1.1979\r\nZo\xC3\xAB | 01.02.2003\r\n"},
        {"Anna | 3.1.1979\n", "Anna | 3.1.1979\nZo\xC3\xAB | 01.02.2003\n"},
        {"Anna | 3.1.1979\rB | 1.1.2000",
         "Anna | 3.1.1979\rB | 1.1.2000\rZo\xC3\xAB | 01.02.2003\r"},
        // A last line ended by a lone CR is closed: no empty line comes before the new one.
        {"Anna | 3.1.1979\r", "Anna | 3.1.1979\rZo\xC3\xAB | 01.02.2003\r"},
        {"Anna | 3.1.1979\r\nB | 1.1.2000\r",
         "Anna | 3.1.1979\r\nB | 1.1.2000\rZo\xC3\xAB | 01.02.2003\r\n"},
        {Utf16(u"\uFEFFA|1.1.1\r", true), Utf16(u"\uFEFFA|1.1.1\rZoë | 01.02.2003\r", true)},
        {"Anna | 3.1.1979", "Anna | 3.1.1979\nZo\xC3\xAB | 01.02.2003\n"},  // the system's
        {"", "Zo\xC3\xAB | 01.02.2003\n"},
        {"\xEF\xBB\xBF\r\n\r\n", "\xEF\xBB\xBF\r\n\r\nZo\xC3\xAB | 01.02.2003\r\n"},
        {"J\xF6rg | 9.1.1957\r\n", "J\xF6rg | 9.1.1957\r\nZo\xEB | 01.02.2003\r\n"},  // ANSI
        {Utf16(u"\uFEFFA|1.1.1\r\n", false),
         Utf16(u"\uFEFFA|1.1.1\r\nZoë | 01.02.2003\r\n", false)},
        {Utf16(u"\uFEFFA|1.1.1", true), Utf16(u"\uFEFFA|1.1.1\nZoë | 01.02.2003\n", true)},
        // A last odd byte belongs to no character.
        {Utf16(u"\uFEFFA|1.1.1\n", false) + "x",
         Utf16(u"\uFEFFA|1.1.1\nZoë | 01.02.2003\n", false)},
    };
    // Each case in turn: with CRLF first and a lone CR last, the new line comes straight after the
    // CR but ends in CRLF, so the first break form decides. The ANSI case writes Zoë in single
    // bytes, because the old bytes are not UTF-8. The UTF-16 case with an odd last byte drops that
    // byte.
    for (const auto& fall : faelle) {
        // A fresh list for each case, so no entry or count carries over between cases.
        TZielliste liste(u"\n", false);
        Text fehlerzeile;
        // Every case here must load; on failure the message prints the old bytes.
        ASSERT_EQ(liste.Laden(fall.Alt, rtl::Windows1252(), fehlerzeile), TZielliste::TLaden::Ok)
            << testing::PrintToString(fall.Alt);
        EXPECT_EQ(liste.Aufnehmen(u"Zoë", Datum(1, 2, 2003)), TZielliste::TAufnahme::Neu);
        EXPECT_EQ(liste.GetBytes(), fall.Neu) << testing::PrintToString(fall.Alt);
    }
}

// Loaded lines are matched after trimming blanks and doubled '|': "  Jörg  ||  9.1.1957 " equals
// Jörg on 9.1.1957, and empty lines are skipped. Names compare case-sensitively, so "anna" is new,
// and the date counts too.
TEST(Zielliste, NiemandDoppelt) {
    TZielliste liste(u"\n", false);
    Text fehlerzeile;
    ASSERT_EQ(liste.Laden("  J\xC3\xB6rg  ||  9.1.1957 \n\nAnna | 3.1.1979\n", rtl::Windows1252(),
                          fehlerzeile),
              TZielliste::TLaden::Ok);
    EXPECT_EQ(liste.Aufnehmen(u"Jörg", Datum(9, 1, 1957)), TZielliste::TAufnahme::SchonDa);
    EXPECT_EQ(liste.Aufnehmen(u"Anna", Datum(3, 1, 1979)), TZielliste::TAufnahme::SchonDa);
    EXPECT_EQ(liste.Aufnehmen(u"anna", Datum(3, 1, 1979)), TZielliste::TAufnahme::Neu);
    EXPECT_EQ(liste.Aufnehmen(u"Anna", Datum(4, 1, 1979)), TZielliste::TAufnahme::Neu);
    // Lines read by Laden are not counted, only the two Neu results of Aufnehmen.
    EXPECT_EQ(liste.NeueCount(), 2u);
}

// Lists that Laden refuses. A line without '|' or with an impossible date such as 31.2 gives
// Fehlerhaft and puts the first faulty line into fehlerzeile; the later "x" is not reported.
// Undecodable bytes and an embedded NUL leave fehlerzeile empty.
TEST(Zielliste, ListenDieSichNichtErweiternLassen) {
    const struct {
        std::string Bytes;
        TZielliste::TLaden Erwartet;
        Text Fehlerzeile;
    } faelle[] = {
        {"Anna | 3.1.1979\nBen 1.1.2000\nx\n", TZielliste::TLaden::Fehlerhaft, u"Ben 1.1.2000"},
        {"Anna | 31.2.1979\n", TZielliste::TLaden::Fehlerhaft, u"Anna | 31.2.1979"},
        {"\xEF\xBB\xBF\xFF", TZielliste::TLaden::Undekodierbar, u""},
        {"\xFF\xFE"
         "A",
         TZielliste::TLaden::Undekodierbar, u""},
        {std::string("Anna | 3.1.1979\n\0Ben | 1.1.2000\n", 32), TZielliste::TLaden::MitNul, u""},
    };
    for (const auto& fall : faelle) {
        TZielliste liste(u"\n", false);
        // A new, empty Text for each case, so a faulty line from an earlier case cannot show up
        // here.
        Text fehlerzeile;
        EXPECT_EQ(liste.Laden(fall.Bytes, rtl::Windows1252(), fehlerzeile), fall.Erwartet)
            << testing::PrintToString(fall.Bytes);
        EXPECT_EQ(fehlerzeile, fall.Fehlerzeile);
    }
}

// The list counts as Windows-1252 because "J\xF6rg" is not UTF-8. A name that this codepage cannot
// hold is refused and leaves the list unchanged.
TEST(Zielliste, WasDieCodepageNichtKennt) {
    TZielliste liste(u"\n", false);
    Text fehlerzeile;
    ASSERT_EQ(liste.Laden("J\xF6rg | 9.1.1957\n", rtl::Windows1252(), fehlerzeile),
              TZielliste::TLaden::Ok);
    EXPECT_EQ(liste.Aufnehmen(u"Łukasz", Datum(1, 1, 1990)),
              TZielliste::TAufnahme::NichtDarstellbar);
    // A refused name is not remembered, so the second try is refused again rather than found as
    // SchonDa.
    EXPECT_EQ(liste.Aufnehmen(u"Łukasz", Datum(1, 1, 1990)),
              TZielliste::TAufnahme::NichtDarstellbar)
        << "not counted as there once refused";
    EXPECT_EQ(liste.Aufnehmen(u"Chloé €", Datum(1, 1, 1990)), TZielliste::TAufnahme::Neu);
    // "Chloé €" fits Windows-1252 and is appended in its single bytes, after the loaded line.
    EXPECT_EQ(liste.GetBytes(), "J\xF6rg | 9.1.1957\nChlo\xE9 \x80 | 01.01.1990\n");
}

}  // namespace

namespace {

// The list of birthdays without a year: lines "Name | TT.MM.", read back with or without the
// last '.'; a line with a year is no entry of it.
TEST(Zielliste, OhneJahr) {
    // In an OhneJahr list, lines read "Name | TT.MM." with or without the last '.', and dates
    // carry TBefund::OhneJahr with year 0.
    TZielliste liste(u"\n", false, TZielliste::TArt::OhneJahr);
    Text fehler;
    ASSERT_EQ(liste.Laden("Anna | 19.6\n\nBen | 29.02.\n", rtl::Windows1252(), fehler),
              TZielliste::TLaden::Ok);
    const TDatum ohneJahr{kontakte::TBefund::OhneJahr, 19, 6, 0};
    EXPECT_EQ(liste.Aufnehmen(u"Anna", ohneJahr), TZielliste::TAufnahme::SchonDa);
    EXPECT_EQ(liste.Aufnehmen(u"Ben", {kontakte::TBefund::OhneJahr, 29, 2, 0}),
              TZielliste::TAufnahme::SchonDa);
    EXPECT_EQ(liste.Aufnehmen(u"Cem", {kontakte::TBefund::OhneJahr, 1, 12, 0}),
              TZielliste::TAufnahme::Neu);
    // Loaded lines, including the blank one and "19.6" without a dot, stay byte for byte. The new
    // line gets two-digit fields and the closing '.'.
    EXPECT_EQ(liste.GetBytes(), "Anna | 19.6\n\nBen | 29.02.\nCem | 01.12.\n");

    TZielliste falsch(u"\n", false, TZielliste::TArt::OhneJahr);
    // A line with a year is faulty in a list without years, and it is reported as read.
    EXPECT_EQ(falsch.Laden("Anna | 19.06.1979\n", rtl::Windows1252(), fehler),
              TZielliste::TLaden::Fehlerhaft);
    EXPECT_EQ(fehler, u"Anna | 19.06.1979");
}

// A byte-order mark at the start of a line, as ">>" on Windows leaves it, is no part of the
// name: that person is in the list already.
TEST(Zielliste, ByteOrderMarkAmZeilenanfang) {
    // The same check runs for both kinds of list, with lines and dates shaped to suit each kind.
    for (const auto art : {TZielliste::TArt::Geburtstage, TZielliste::TArt::OhneJahr}) {
        const bool ohne = art == TZielliste::TArt::OhneJahr;
        TZielliste liste(u"\r\n", true, art);
        Text fehler;
        // Each line starts with the UTF-8 byte-order mark.
        const std::string marke = "\xEF\xBB\xBF";
        const std::string zeilen =
            ohne ? marke + "Anna | 3.1.\r\n" + marke + "Lukasz | 2.11.\r\n"
                 : marke + "Anna | 3.1.1979\r\n" + marke + "Lukasz | 2.11.1980\r\n";
        ASSERT_EQ(liste.Laden(zeilen, rtl::Windows1252(), fehler), TZielliste::TLaden::Ok);
        const TDatum datum{ohne ? kontakte::TBefund::OhneJahr : kontakte::TBefund::Ok, 2, 11,
                           ohne ? 0 : 1980};
        // The mark before "Lukasz" is not part of the name, so the entry is found and nothing new
        // is counted.
        EXPECT_EQ(liste.Aufnehmen(u"Lukasz", datum), TZielliste::TAufnahme::SchonDa);
        EXPECT_EQ(liste.NeueCount(), 0u);
    }
}

}  // namespace
