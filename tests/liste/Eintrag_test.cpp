// One entry line read and written: what is written reads back as the same name and date;
// a line without a year is never a sound entry, and reads back as what was written.
#include "liste/Eintrag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using rtl::Text;
using rtl::TextView;

// '|' separates name and date. Repeated, leading and trailing '|' are tolerated, blanks around the
// parts are trimmed, and spaces inside the date are allowed. Anything after the year, such as
// ".7", is ignored. "$1F" and "x3" read as hexadecimal: 1F is 31, 7C6 is 1990. Lines are refused
// when they lack a '|', have two name parts, have a blank or control-only name, have an empty
// date, or give an impossible date such as 31.04 or 29.02.2001.
TEST(EintragLesen, NameUndDatum) {
    // A sound entry gives its trimmed name and its date of birth; a faulty one nothing.
    const struct {
        TextView Zeile;
        // std::nullopt means EintragLesen must refuse the line.
        std::optional<liste::TEintragsteile<char16_t>> Teile;
    } faelle[] = {
        {u"Anna | 1.2.1990", {{u"Anna", 1, 2, 1990}}},
        {u"Anna|01.02.1990", {{u"Anna", 1, 2, 1990}}},
        {u"Anna || 01 . 02 . 1990", {{u"Anna", 1, 2, 1990}}},
        {u"|Anna|01.02.1990|", {{u"Anna", 1, 2, 1990}}},
        {u" \tBo\u017Cena Berg  | 29.02.2000.7", {{u"Bo\u017Cena Berg", 29, 2, 2000}}},
        {u"Bo\u017Cena | 01.02.1990", {{u"Bo\u017Cena", 1, 2, 1990}}},
        {u"Anna \u017C| 01.02.1990", {{u"Anna \u017C", 1, 2, 1990}}},
        {u"Anna | $1F.x3.$7C6", {{u"Anna", 31, 3, 1990}}},
        {u"Anna 01.02.1990", std::nullopt},
        {u"Anna | Berg | 01.02.1990", std::nullopt},
        {u"   | 01.02.1990", std::nullopt},
        {u"\t\x01|01.02.1990", std::nullopt},
        {u"Anna |", std::nullopt},
        {u"Anna |   ", std::nullopt},
        {u"Anna \u017C 01.02.1990", std::nullopt},
        {u"Anna | 31.04.1990", std::nullopt},
        {u"Anna | 29.02.2001", std::nullopt},
        {u"  ", std::nullopt},
    };
    for (const auto& fall : faelle) {
        // A narrow copy of the line, used only in failure messages.
        const std::string zeile(fall.Zeile.begin(), fall.Zeile.end());
        const auto teile = liste::EintragLesen(fall.Zeile);
        ASSERT_EQ(teile.has_value(), fall.Teile.has_value()) << zeile;
        if (!teile) continue;
        EXPECT_EQ(teile->Name, fall.Teile->Name) << zeile;
        EXPECT_EQ(teile->Tag, fall.Teile->Tag) << zeile;
        EXPECT_EQ(teile->Monat, fall.Teile->Monat) << zeile;
        EXPECT_EQ(teile->Jahr, fall.Teile->Jahr) << zeile;
    }
}

// Eintragszeile pads the day and month to two digits and the year to four, so 979 becomes "0979".
TEST(Eintragszeile, LiestSichZurueck) {
    EXPECT_EQ(liste::Eintragszeile(u"Anna", 3, 1, 979), u"Anna | 03.01.0979");
    // NameBereinigen trims both ends and turns an inner '|' into a space. In "Anna | Bäcker" the
    // '|' and its two blanks give three spaces, and the trailing tab, CR and LF go.
    EXPECT_EQ(liste::NameBereinigen(u"  Anna | Bäcker\t\r\n"), u"Anna   Bäcker");
    // The length 9 keeps the embedded NUL. NUL, DEL, U+0085 and vertical tab each become one
    // space.
    EXPECT_EQ(liste::NameBereinigen(TextView(u"A\0B\u007FC\u0085D\vE", 9)), u"A B C D E");
    // A name made only of blanks and '|' comes out empty.
    EXPECT_EQ(liste::NameBereinigen(u" | "), u"");
    // Names as address books hold them: blanks and breaks around them, '|', control
    // characters, letters beyond Latin-1 and beyond the basic plane; dates at the edges.
    const TextView namen[] = {u"Anna",        u" Jörg  Weiß ",   u"A|B",        u"Bo\u017Cena",
                              u"\t\x01X\x7F", u"\U0001F382 Tom", u"Ænne \u00A0"};
    const std::int32_t daten[][3] = {{1, 1, 1}, {29, 2, 2000}, {31, 12, 9999}, {5, 10, 1582}};
    // Each cleaned name is written with each date and read back. The read name must equal the
    // cleaned one, not the raw one.
    for (const TextView roh : namen) {
        const Text name = liste::NameBereinigen(roh);
        for (const auto& d : daten) {
            const Text zeile = liste::Eintragszeile(name, d[0], d[1], d[2]);
            const auto teile = liste::EintragLesen(zeile);
            ASSERT_TRUE(teile.has_value()) << std::string(zeile.begin(), zeile.end());
            EXPECT_EQ(teile->Name, name);
            EXPECT_EQ(teile->Tag, d[0]);
            EXPECT_EQ(teile->Monat, d[1]);
            EXPECT_EQ(teile->Jahr, d[2]);
            // A line written with a year never parses as a line without a year.
            EXPECT_FALSE(liste::OhneJahrZerlegen(zeile).has_value());
        }
    }
}

// The last '.' is optional. 29.02 is accepted because no year rules it out, while 30.02, 31.04 and
// month 13 are not. Lines with a year, without a month, with a blank name or with two name parts
// are refused.
TEST(OhneJahr, LesenUndSchreiben) {
    const struct {
        TextView Zeile;
        std::optional<liste::TOhneJahr> Teile;
    } faelle[] = {
        {u"Anna | 14.04.", {{u"Anna", 14, 4}}}, {u" Anna Berg |14.4", {{u"Anna Berg", 14, 4}}},
        {u"Anna | 29.02.", {{u"Anna", 29, 2}}}, {u"Anna | 30.02.", std::nullopt},
        {u"Anna | 31.04.", std::nullopt},       {u"Anna | 14.13.", std::nullopt},
        {u"Anna | 14.04.1990", std::nullopt},   {u"Anna | 14.", std::nullopt},
        {u" | 14.04.", std::nullopt},           {u"Anna | Berg | 14.04.", std::nullopt},
    };
    for (const auto& fall : faelle) {
        const std::string zeile(fall.Zeile.begin(), fall.Zeile.end());
        const auto teile = liste::OhneJahrZerlegen(fall.Zeile);
        ASSERT_EQ(teile.has_value(), fall.Teile.has_value()) << zeile;
        if (!teile) continue;
        // Each line that parses without a year must be refused by EintragLesen.
        EXPECT_FALSE(liste::EintragLesen(fall.Zeile).has_value()) << zeile;
        EXPECT_EQ(teile->Name, fall.Teile->Name) << zeile;
        EXPECT_EQ(teile->Tag, fall.Teile->Tag) << zeile;
        EXPECT_EQ(teile->Monat, fall.Teile->Monat) << zeile;
    }
    const Text zeile = liste::OhneJahrZeile(u"Jörg", 29, 2);
    // OhneJahrZeile pads the day and month to two digits and ends the line with '.'.
    EXPECT_EQ(zeile, u"Jörg | 29.02.");
    const auto teile = liste::OhneJahrZerlegen(zeile);
    ASSERT_TRUE(teile.has_value());
    EXPECT_EQ(teile->Name, u"Jörg");
}

}  // namespace
