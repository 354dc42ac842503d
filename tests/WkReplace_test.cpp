/*
 * Checks that trimming the short weekday names and replacing month names change a date-name table
 * as the expectations show. It also checks the date text built from the adjusted built-in German
 * table. Angepasst runs both steps in a fixed order on a copy, weekdays first and then months.
 * Only the month step is given a platform, a fresh fake one for each call.
 */
#include "lib/WkReplace.h"

#include <gtest/gtest.h>

#include "FakePlattform.h"

namespace {

using rtl::Text;

// Takes the table by value, so each test's own table stays as written and only the returned copy
// carries the changes.
rtl::TDatumsnamen Angepasst(rtl::TDatumsnamen namen) {
    test::TFakePlattform plattform;
    wk::TagesnamenKuerzen(namen);
    wk::MonatsnamenErsetzen(namen, plattform);
    return namen;
}

// Only one trailing point goes: "Mo.." becomes "Mo." and "." becomes empty. The inner point of
// "F.r" stays, and entries without a point are unchanged.
TEST(TagesnamenKuerzen, EntferntEinenPunkt) {
    rtl::TDatumsnamen namen;
    namen.KurzeTage = {u"So.", u"Mo..", u".", u"", u"Do", u"F.r", u"Sa."};
    EXPECT_EQ(Angepasst(namen).KurzeTage,
              (std::array<Text, 7>{u"So", u"Mo.", u"", u"", u"Do", u"F.r", u"Sa"}));
}

// Only whole names match, in any case. "jan", "JAN" and "Jan" become "Jän", and "MRZ" and "mrz"
// become "Mär". "Janu" and "Mrz." stay as they are.
TEST(MonatsnamenErsetzen, JanUndMrzInJederSchreibung) {
    rtl::TDatumsnamen namen;
    namen.KurzeMonate = {u"jan",  u"Feb", u"MRZ",  u"Jän", u"JAN", u"mrz",
                         u"Janu", u"Mär", u"Mrz.", u"",    u"Jan", u"Dez"};
    EXPECT_EQ(Angepasst(namen).KurzeMonate,
              (std::array<Text, 12>{u"Jän", u"Feb", u"Mär", u"Jän", u"Jän", u"Mär", u"Janu", u"Mär",
                                    u"Mrz.", u"", u"Jän", u"Dez"}));
}

// Only "januar" in slot 1 becomes "Jänner". "JANUAR" in slot 2 and "Januar" in slot 3 stay
// unchanged, although they differ only in case.
TEST(MonatsnamenErsetzen, NurDerErsteJanuar) {
    rtl::TDatumsnamen namen;
    namen.LangeMonate = {u"Jänner", u"januar", u"JANUAR", u"Januar", u"", u"",
                         u"",       u"",       u"",       u"",       u"", u""};
    const rtl::TDatumsnamen neu = Angepasst(namen);
    EXPECT_EQ(neu.LangeMonate[0], u"Jänner");
    EXPECT_EQ(neu.LangeMonate[1], u"Jänner");
    EXPECT_EQ(neu.LangeMonate[2], u"JANUAR");
    EXPECT_EQ(neu.LangeMonate[3], u"Januar");
}

TEST(MonatsnamenErsetzen, EingebauteTabelle) {
    const rtl::TDatumsnamen namen = Angepasst(rtl::DeutscheDatumsnamen());
    EXPECT_EQ(namen.KurzeMonate[0], u"Jän");
    EXPECT_EQ(namen.KurzeMonate[2], u"Mär");
    EXPECT_EQ(namen.LangeMonate[0], u"Jänner");
    EXPECT_EQ(namen.KurzeTage[0], u"So");
}

// Each date goes through TagesnummerAus, which is dereferenced unchecked, and then DatumText.
// Years below 1000 are padded to four digits, for example 536 gives "0536" and 1 gives "0001". The
// cases also cover year 9999.
TEST(DatumText, MusterMitDenNamenDerTabelle) {
    const rtl::TDatumsnamen namen = Angepasst(rtl::DeutscheDatumsnamen());
    const struct {
        int Jahr, Monat, Tag;
        rtl::TextView Text;
    } faelle[] = {
        {2025, 4, 2, u"Mi, 02. Apr. 2025"},   {1990, 1, 1, u"Mo, 01. Jän. 1990"},
        {2024, 3, 31, u"So, 31. Mär. 2024"},  {536, 7, 9, u"Mo, 09. Jul. 0536"},
        {1, 1, 1, u"Mo, 01. Jän. 0001"},      {9999, 12, 31, u"Fr, 31. Dez. 9999"},
        {1899, 12, 30, u"Sa, 30. Dez. 1899"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(wk::DatumText(*rtl::TagesnummerAus(fall.Jahr, fall.Monat, fall.Tag), namen),
                  fall.Text);
    }
}

}  // namespace
