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
    const std::optional<app::TGeburtstag> eintrag =
        app::EintragAuswerten(fall.Zeile, app::THeute(Mittwoch, 6));
    ASSERT_EQ(eintrag.has_value(), fall.Geburtstag != 0);
    if (eintrag) {
        EXPECT_EQ(eintrag->Tag, fall.Geburtstag);
        EXPECT_EQ(eintrag->Geburtsdatum, fall.Geburtsdatum);
        EXPECT_EQ(eintrag->Geburtsjahr, fall.Geburtsjahr);
        EXPECT_EQ(eintrag->Name, fall.Zeile.substr(0, fall.Zeile.find_first_of(u" |")));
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
    const app::THeute sonntag(Tag(2025, 12, 28), 6);
    EXPECT_EQ(app::EintragAuswerten(u"Neujahr | 01.01.1990", sonntag)->Tag, Tag(2026, 1, 1));
    EXPECT_EQ(app::EintragAuswerten(u"Silvester | 31.12.1990", sonntag)->Tag, Tag(2025, 12, 31));
    // Next year's 29 February exists: 2028 is a leap year.
    EXPECT_EQ(app::EintragAuswerten(u"Anna | 29.02.2000", app::THeute(Tag(2027, 3, 1), 6))->Tag,
              Tag(2028, 2, 29));
}

TEST(Heute, FensterVonHeuteAn) {
    // From 27 December, six days reach 1 January and end before 2 January.
    const app::THeute heute(Tag(2025, 12, 27), 6);
    EXPECT_FALSE(heute.ImFenster(Tag(2025, 12, 26)));
    EXPECT_TRUE(heute.ImFenster(Tag(2025, 12, 27)));
    EXPECT_TRUE(heute.ImFenster(Tag(2026, 1, 1)));
    EXPECT_FALSE(heute.ImFenster(Tag(2026, 1, 2)));
    EXPECT_TRUE(app::THeute(Tag(2025, 4, 2), 1).ImFenster(Tag(2025, 4, 2)));
    EXPECT_FALSE(app::THeute(Tag(2025, 4, 2), 1).ImFenster(Tag(2025, 4, 3)));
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
        if (!teile) continue;
        EXPECT_EQ(teile->Name, fall.Teile->Name) << zeile;
        EXPECT_EQ(teile->Tag, fall.Teile->Tag) << zeile;
        EXPECT_EQ(teile->Monat, fall.Teile->Monat) << zeile;
        EXPECT_EQ(teile->Jahr, fall.Teile->Jahr) << zeile;
    }
}

// Whole runs over small files, on Wednesday 2 April 2025 with six days.
class ListePruefen : public testing::Test {
  protected:
    app::TLauf Lauf(std::string bytes) {
        plattform.FDateien[u"d.txt"] = std::move(bytes);
        plattform.FProtokoll.clear();
        return app::ListeAbarbeiten(plattform, {u"d.txt", 6, Mittwoch, namen}, konsole);
    }
    // The report's entry lines.
    Text Eintraege() const {
        const Text kopf = u"Geburtstage (*=Heute: Mi, 02. Apr. 2025):\r\n";
        const std::size_t anfang = plattform.FProtokoll.find(kopf);
        return anfang == Text::npos ? u"?" : plattform.FProtokoll.substr(anfang + kopf.size());
    }

    test::TFakePlattform plattform;
    wk::TKonsole konsole{plattform};
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
};

TEST_F(ListePruefen, LeereZeilenZaehlenNicht) {
    ASSERT_EQ(Lauf("\r\n  \r\nAnna | 2.4.1990\r\n\t\r\n\r\nBernd | 3.4.1950\r\n \r\n"),
              app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(),
              u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n"
              u"2. Bernd: Mo, 03. Apr. 1950 (In 1 Tag 75 Jahre)\r\n");
}

TEST_F(ListePruefen, NurDieErsteFehlerhafteZeileWirdGemeldet) {
    ASSERT_EQ(Lauf("Anna | 1.2.1990\n\n  Bernd 3.4.1950 \nCarla | 31.2.1990\n"),
              app::TLauf::Eintragsfehler);
    EXPECT_EQ(plattform.FProtokoll, u"\aFehlerhafter Eintrag: \"  Bernd 3.4.1950 \"\r\n");
}

TEST_F(ListePruefen, VertikalerTabulatorTrennt) {
    ASSERT_EQ(Lauf("Anna\v02.04.1990\nBernd\v\v03.04.1990 |x"), app::TLauf::Eintragsfehler);
    EXPECT_EQ(plattform.FProtokoll, u"\aFehlerhafter Eintrag: \"Bernd||03.04.1990 |x\"\r\n");
    ASSERT_EQ(Lauf("Anna\v02.04.1990"), app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(), u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n");
}

TEST_F(ListePruefen, EineMillionLeererZeilen) {
    ASSERT_EQ(Lauf(std::string(1'000'000, '\n') + "Anna | 2.4.1990" + std::string(1000, '\n')),
              app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(), u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n");
}

TEST_F(ListePruefen, KodierungenGebenDieselbenZeilen) {
    const Text erwartet =
        u"*1. Jörg Groß: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n"
        u"2. Zoë: Mo, 03. Apr. 1950 (In 1 Tag 75 Jahre)\r\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    rtl::Utf16Kodieren(u"Jörg Groß | 2.4.1990\r\nZoë | 3.4.1950\r\n", false, le);
    rtl::Utf16Kodieren(u"Jörg Groß | 2.4.1990\rZoë | 3.4.1950", true, be);
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBFJ\xC3\xB6rg Gro\xC3\x9F | 2.4.1990\nZo\xC3\xAB | 3.4.1950\n"),
          std::string("J\xC3\xB6rg Gro\xC3\x9F | 2.4.1990\r\nZo\xC3\xAB | 3.4.1950"),
          std::string("J\xF6rg Gro\xDF | 2.4.1990\n\rZo\xEB | 3.4.1950\r\n"), le, be}) {
        ASSERT_EQ(Lauf(bytes), app::TLauf::Bericht);
        EXPECT_EQ(Eintraege(), erwartet);
    }
}

TEST_F(ListePruefen, Ladefehler) {
    EXPECT_EQ(app::ListeAbarbeiten(plattform, {u"fehlt.txt", 6, Mittwoch, namen}, konsole),
              app::TLauf::Ladefehler);
    for (const std::string bytes : {"\xEF\xBB\xBF"
                                    "Anna\xFF | 1.2.1990",
                                    "\xFF\xFE"
                                    "A",
                                    "\xFE\xFF"
                                    "A",
                                    "\xEF\xBB\xBF\xC3"}) {
        EXPECT_EQ(Lauf(bytes), app::TLauf::Ladefehler) << bytes;
        EXPECT_EQ(plattform.FProtokoll, u"");
    }
    // A BOM alone, or one followed by a whole unit and an odd byte, is no failure.
    for (const std::string& bytes :
         {std::string("\xFF\xFE"), std::string("\xFE\xFF"), std::string("\xEF\xBB\xBF"),
          std::string("\xFF\xFE"
                      "A\0B",
                      5)}) {
        EXPECT_NE(Lauf(bytes), app::TLauf::Ladefehler) << bytes;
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
