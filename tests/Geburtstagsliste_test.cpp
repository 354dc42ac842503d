#include "app/Geburtstagsliste.h"

#include <gtest/gtest.h>

#include "FakePlattform.h"
#include "app/Eintrag.h"
#include "lib/WkReplace.h"

namespace {

using rtl::Text;
using rtl::TextView;

rtl::Tagesnummer Tag(int jahr, int monat, int tag) {
    return *rtl::TagesnummerAus(jahr, monat, tag);
}

const rtl::Tagesnummer Mittwoch = Tag(2025, 4, 2);

struct TAuswertungsFall {
    TextView Zeile;
    rtl::Tagesnummer Geburtstag;  // 0: not evaluable
    rtl::Tagesnummer Geburtsdatum;
    std::int32_t Geburtsjahr;
};

class EintragAuswerten : public testing::TestWithParam<TAuswertungsFall> {};

TEST_P(EintragAuswerten, LiefertNaechstenGeburtstagUndGeburtsdatum) {
    const TAuswertungsFall& fall = GetParam();
    rtl::Tagesnummer geburtsdatum = -1;
    std::int32_t geburtsjahr = -1;
    EXPECT_EQ(app::EintragAuswerten(fall.Zeile, Mittwoch, geburtsdatum, geburtsjahr),
              fall.Geburtstag);
    if (fall.Geburtstag != 0) {
        EXPECT_EQ(geburtsdatum, fall.Geburtsdatum);
        EXPECT_EQ(geburtsjahr, fall.Geburtsjahr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragAuswerten,
    testing::Values(
        TAuswertungsFall{u"Anna | 1.2.1990", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna||01 . 02 . 1990", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna | 02.04.1980", Tag(2025, 4, 2), Tag(1980, 4, 2), 1980},
        TAuswertungsFall{u"Anna | 01.04.1980", Tag(2026, 4, 1), Tag(1980, 4, 1), 1980},
        TAuswertungsFall{u"Anna | 01.02.1990.7", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna | $1F.x3.$7C6", Tag(2026, 3, 31), Tag(1990, 3, 31), 1990},
        // 29 February falls on 28 February in years without it.
        TAuswertungsFall{u"Anna | 29.02.2000", Tag(2026, 2, 28), Tag(2000, 2, 29), 2000},
        TAuswertungsFall{u"Emil | 05.04.2030", Tag(2025, 4, 5), Tag(2030, 4, 5), 2030},
        TAuswertungsFall{u"Anna | 01.02", 0, 0, 0}, TAuswertungsFall{u"Anna | 00.02.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 31.04.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.13.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.0", 0, 0, 0},
        TAuswertungsFall{u"Anna | 29.02.2001", 0, 0, 0},
        // Day, month and year are checked on their whole values, not cut to 16 bits.
        TAuswertungsFall{u"Anna | 65537.2.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 1.65538.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.10000", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.67526", 0, 0, 0},
        TAuswertungsFall{u"Anna | -1.02.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.-1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 1\u012E2.1990", 0, 0, 0}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

TEST(EintragAuswerten, ZumJahresende) {
    rtl::Tagesnummer geburtsdatum;
    std::int32_t geburtsjahr;
    const rtl::Tagesnummer sonntag = Tag(2025, 12, 28);
    EXPECT_EQ(app::EintragAuswerten(u"Neujahr | 01.01.1990", sonntag, geburtsdatum, geburtsjahr),
              Tag(2026, 1, 1));
    EXPECT_EQ(app::EintragAuswerten(u"Silvester | 31.12.1990", sonntag, geburtsdatum, geburtsjahr),
              Tag(2025, 12, 31));
    // Next year's 29 February exists: 2028 is a leap year.
    EXPECT_EQ(
        app::EintragAuswerten(u"Anna | 29.02.2000", Tag(2027, 3, 1), geburtsdatum, geburtsjahr),
        Tag(2028, 2, 29));
}

TEST(EintragLesen, NameUndDatum) {
    // A sound entry gives its trimmed name and its date of birth; a faulty one nothing.
    const struct {
        TextView Zeile;
        std::optional<app::TEintragsteile<char16_t>> Teile;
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
        const std::string zeile(fall.Zeile.begin(), fall.Zeile.end());
        const auto teile = app::EintragLesen(fall.Zeile);
        ASSERT_EQ(teile.has_value(), fall.Teile.has_value()) << zeile;
        EXPECT_EQ(app::EintragGesund(fall.Zeile, Mittwoch), teile.has_value()) << zeile;
        if (!teile) continue;
        EXPECT_EQ(teile->Name, fall.Teile->Name) << zeile;
        EXPECT_EQ(teile->Tag, fall.Teile->Tag) << zeile;
        EXPECT_EQ(teile->Monat, fall.Teile->Monat) << zeile;
        EXPECT_EQ(teile->Jahr, fall.Teile->Jahr) << zeile;
    }
}

class ListePruefen : public testing::Test {
  protected:
    bool Pruefen(std::string bytes) {
        plattform.FDateien[u"d.txt"] = std::move(bytes);
        if (!app::Laden(plattform, u"d.txt", liste)) return false;
        return app::EintraegePruefen(liste, Mittwoch, konsole, plattform);
    }
    std::vector<Text> Zeilen() const {
        std::vector<Text> zeilen;
        for (std::size_t i = 0; i < liste.Count(); ++i) zeilen.push_back(liste.Zeile(i));
        return zeilen;
    }

    test::TFakePlattform plattform;
    wk::TKonsole konsole{plattform};
    rtl::TListe liste;
};

TEST_F(ListePruefen, LeereZeilenWerdenGeloescht) {
    ASSERT_TRUE(Pruefen("\r\n  \r\nAnna | 1.2.1990\r\n\t\r\n\r\nBernd | 3.4.1950\r\n \r\n"));
    EXPECT_EQ(Zeilen(), (std::vector<Text>{u"Anna | 1.2.1990", u"Bernd | 3.4.1950"}));
    EXPECT_EQ(plattform.FProtokoll, u"");
}

TEST_F(ListePruefen, NurDieErsteFehlerhafteZeileWirdGemeldet) {
    ASSERT_FALSE(Pruefen("Anna | 1.2.1990\n\n  Bernd 3.4.1950 \nCarla | 31.2.1990\n"));
    EXPECT_EQ(plattform.FProtokoll, u"\aFehlerhafter Eintrag: \"  Bernd 3.4.1950 \"\r\n");
}

TEST_F(ListePruefen, VertikalerTabulatorTrennt) {
    ASSERT_TRUE(Pruefen("Anna\v01.02.1990"));
    EXPECT_EQ(Zeilen(), std::vector<Text>{u"Anna|01.02.1990"});
}

TEST_F(ListePruefen, EineMillionLeererZeilen) {
    ASSERT_TRUE(
        Pruefen(std::string(1'000'000, '\n') + "Anna | 1.2.1990" + std::string(1000, '\n')));
    EXPECT_EQ(Zeilen(), std::vector<Text>{u"Anna | 1.2.1990"});
}

TEST_F(ListePruefen, KodierungenGebenDieselbenZeilen) {
    const std::vector<Text> erwartet = {u"Jörg Groß | 1.2.1990", u"Zoë | 3.4.1950"};
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    rtl::Utf16Kodieren(u"Jörg Groß | 1.2.1990\r\nZoë | 3.4.1950\r\n", false, le);
    rtl::Utf16Kodieren(u"Jörg Groß | 1.2.1990\rZoë | 3.4.1950", true, be);
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBFJ\xC3\xB6rg Gro\xC3\x9F | 1.2.1990\nZo\xC3\xAB | 3.4.1950\n"),
          std::string("J\xC3\xB6rg Gro\xC3\x9F | 1.2.1990\r\nZo\xC3\xAB | 3.4.1950"),
          std::string("J\xF6rg Gro\xDF | 1.2.1990\n\rZo\xEB | 3.4.1950\r\n"), le, be}) {
        ASSERT_TRUE(Pruefen(bytes));
        EXPECT_EQ(Zeilen(), erwartet);
    }
}

TEST_F(ListePruefen, Ladefehler) {
    EXPECT_FALSE(app::Laden(plattform, u"fehlt.txt", liste));
    for (const std::string bytes : {"\xEF\xBB\xBF"
                                    "Anna\xFF | 1.2.1990",
                                    "\xFF\xFE"
                                    "A",
                                    "\xFE\xFF"
                                    "A",
                                    "\xEF\xBB\xBF\xC3"}) {
        plattform.FDateien[u"d.txt"] = bytes;
        EXPECT_FALSE(app::Laden(plattform, u"d.txt", liste)) << bytes;
    }
    // A BOM alone, or one followed by a whole unit and an odd byte, is no failure.
    for (const std::string& bytes :
         {std::string("\xFF\xFE"), std::string("\xFE\xFF"), std::string("\xEF\xBB\xBF"),
          std::string("\xFF\xFE"
                      "A\0B",
                      5)}) {
        plattform.FDateien[u"d.txt"] = bytes;
        EXPECT_TRUE(app::Laden(plattform, u"d.txt", liste)) << bytes;
    }
}

TEST(Texte, TageUndJahre) {
    EXPECT_EQ(app::HeuteMarke(true), u"*");
    EXPECT_EQ(app::HeuteMarke(false), u"");
    EXPECT_EQ(app::TageText(0), u"Heute");
    EXPECT_EQ(app::TageText(1), u"In 1 Tag");
    EXPECT_EQ(app::TageText(2), u"In 2 Tagen");
    EXPECT_EQ(app::JahreText(1), u"1 Jahr");
    EXPECT_EQ(app::JahreText(0), u"0 Jahre");
    EXPECT_EQ(app::JahreText(-5), u"-5 Jahre");
    EXPECT_EQ(app::JahreText(-1), u"-1 Jahre");
}

}  // namespace
