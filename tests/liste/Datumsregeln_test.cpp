// The date rules: the birthday of a year, the next one on or after a day at the year's end
// and on 29 February, the days until it, the age reached and the preview window.
#include "liste/Datumsregeln.h"

#include <gtest/gtest.h>

namespace {

rtl::Tagesnummer Tag(int jahr, int monat, int tag) {
    return *rtl::TagesnummerAus(jahr, monat, tag);
}

TEST(Datumsregeln, NaechsterGeburtstag) {
    const struct {
        rtl::Tagesnummer Ab;
        unsigned Monat, Tag;
        rtl::Tagesnummer Erwartet;
    } faelle[] = {
        {Tag(2025, 4, 2), 4, 2, Tag(2025, 4, 2)},    // today
        {Tag(2025, 4, 2), 4, 1, Tag(2026, 4, 1)},    // yesterday: next year
        {Tag(2025, 12, 28), 1, 1, Tag(2026, 1, 1)},  // across the year's end
        {Tag(2025, 12, 31), 12, 31, Tag(2025, 12, 31)},
        {Tag(2025, 1, 1), 2, 29, Tag(2025, 2, 28)},  // common year: 28 February
        {Tag(2025, 2, 28), 2, 29, Tag(2025, 2, 28)},
        {Tag(2025, 3, 1), 2, 29, Tag(2026, 2, 28)},
        {Tag(2027, 3, 1), 2, 29, Tag(2028, 2, 29)},  // next year is a leap year
        {Tag(2028, 2, 29), 2, 28, Tag(2029, 2, 28)},
        {Tag(2100, 2, 1), 2, 29, Tag(2100, 2, 28)},   // 2100 is no leap year
        {Tag(2000, 2, 29), 2, 29, Tag(2000, 2, 29)},  // 2000 is one
        {Tag(9999, 12, 31), 1, 1,
         rtl::TagesnummerAus(std::chrono::year{10000} / std::chrono::January / 1)},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(liste::NaechsterGeburtstag(fall.Ab, fall.Monat, fall.Tag), fall.Erwartet)
            << fall.Ab << " " << fall.Tag << "." << fall.Monat;
    }
    EXPECT_EQ(liste::GeburtstagIm(std::chrono::year{2024}, 2, 29), Tag(2024, 2, 29));
    EXPECT_EQ(liste::GeburtstagIm(std::chrono::year{2023}, 2, 29), Tag(2023, 2, 28));
}

TEST(Datumsregeln, TageAlterUndFenster) {
    EXPECT_EQ(liste::TageBis(Tag(2025, 12, 30), Tag(2026, 1, 2)), 3);
    EXPECT_EQ(liste::TageBis(Tag(2026, 1, 2), Tag(2025, 12, 30)), -3);
    EXPECT_EQ(liste::AlterAm(Tag(2026, 1, 1), 1979), 47);
    EXPECT_EQ(liste::AlterAm(Tag(2025, 2, 28), 2000), 25);
    EXPECT_EQ(liste::AlterAm(Tag(2025, 4, 5), 2030), -5);
    // The age on a day: a birthday today counts, tomorrow's not yet; 29 February's birthday
    // is 28 February in a common year.
    EXPECT_EQ(liste::AlterAn(Tag(2026, 1, 1), 1, 1, 1979), 47);
    EXPECT_EQ(liste::AlterAn(Tag(2025, 12, 31), 1, 1, 1979), 46);
    EXPECT_EQ(liste::AlterAn(Tag(2025, 2, 28), 2, 29, 2000), 25);
    EXPECT_EQ(liste::AlterAn(Tag(2025, 2, 27), 2, 29, 2000), 24);
    EXPECT_EQ(liste::AlterAn(Tag(2024, 2, 28), 2, 29, 2000), 23);
    // Six days from 27 December: up to 1 January.
    const rtl::Tagesnummer heute = Tag(2025, 12, 27);
    const rtl::Tagesnummer ende = liste::FensterEnde(heute, 6);
    EXPECT_EQ(ende, Tag(2026, 1, 1));
    EXPECT_FALSE(liste::ImFenster(heute, ende, Tag(2025, 12, 26)));
    EXPECT_TRUE(liste::ImFenster(heute, ende, heute));
    EXPECT_TRUE(liste::ImFenster(heute, ende, Tag(2026, 1, 1)));
    EXPECT_FALSE(liste::ImFenster(heute, ende, Tag(2026, 1, 2)));
    EXPECT_TRUE(liste::ImFenster(heute, liste::FensterEnde(heute, 1), heute));
    EXPECT_FALSE(liste::ImFenster(heute, liste::FensterEnde(heute, 1), heute + 1));
}

}  // namespace
