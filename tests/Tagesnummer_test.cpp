/*
 * Checks rtl's day numbers. TagesnummerAus turns a year, month and day into a count of days with
 * 30 December 1899 as zero, and gives no value for a date that does not exist. DatumAus turns a
 * number back into a chrono date. The tests pin the zero point and far dates, reject impossible
 * days, months and years, walk the last day of every month, and check the weekday that a number
 * gives.
 */
#include "rtl/Tagesnummer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(Tagesnummer, ZaehltAbDem30Dezember1899) {
    EXPECT_EQ(rtl::TagesnummerAus(1899, 12, 30), 0);
    EXPECT_EQ(rtl::TagesnummerAus(1899, 12, 31), 1);
    EXPECT_EQ(rtl::TagesnummerAus(1900, 1, 1), 2);
    EXPECT_EQ(rtl::TagesnummerAus(2025, 4, 2), 45749);
    // Dates before the zero point get negative numbers, down to year 1; year 0 and year 10000 have
    // none.
    EXPECT_EQ(rtl::TagesnummerAus(1, 1, 1), -693593);
    EXPECT_EQ(rtl::DatumAus(45749), year{2025} / April / 2);
    EXPECT_EQ(rtl::DatumAus(-693593), year{1} / January / 1);
}

TEST(Tagesnummer, UngueltigeDatenHabenKeine) {
    EXPECT_FALSE(rtl::TagesnummerAus(1900, 2, 29));  // 1900 is no leap year
    EXPECT_TRUE(rtl::TagesnummerAus(2000, 2, 29));
    EXPECT_FALSE(rtl::TagesnummerAus(2001, 2, 29));
    EXPECT_FALSE(rtl::TagesnummerAus(1990, 4, 31));
    EXPECT_FALSE(rtl::TagesnummerAus(1990, 13, 1));
    EXPECT_FALSE(rtl::TagesnummerAus(1990, 0, 1));
    EXPECT_FALSE(rtl::TagesnummerAus(1990, 1, 0));
    EXPECT_FALSE(rtl::TagesnummerAus(0, 1, 1));
    EXPECT_FALSE(rtl::TagesnummerAus(10000, 1, 1));
    EXPECT_TRUE(rtl::TagesnummerAus(9999, 12, 31));
    // Cut to 16 bits, day 65537 and year -65535 would both become 1, which is valid, so they must
    // still be rejected.
    EXPECT_FALSE(rtl::TagesnummerAus(1990, 1, 65537));
    EXPECT_FALSE(rtl::TagesnummerAus(-65535, 1, 1));
}

TEST(Tagesnummer, LetzterTagJedesMonats) {
    // Every month: its last day is a date, the day after it is none; February in a leap year
    // and in a common one.
    struct TMonat {
        int Jahr;
        unsigned Monat;
        unsigned Laenge;
    };
    constexpr TMonat monate[] = {{1980, 1, 31}, {1980, 2, 29}, {1981, 2, 28},  {1980, 3, 31},
                                 {1980, 4, 30}, {1980, 5, 31}, {1980, 6, 30},  {1980, 7, 31},
                                 {1980, 8, 31}, {1980, 9, 30}, {1980, 10, 31}, {1980, 11, 30},
                                 {1980, 12, 31}};
    for (const TMonat& m : monate) {
        EXPECT_TRUE(rtl::TagesnummerAus(m.Jahr, m.Monat, m.Laenge)) << m.Jahr << '-' << m.Monat;
        EXPECT_FALSE(rtl::TagesnummerAus(m.Jahr, m.Monat, m.Laenge + 1))
            << m.Jahr << '-' << m.Monat;
    }
}

TEST(Tagesnummer, Wochentag) {
    // Wochentag counts from Sunday as 0 up to Saturday as 6.
    EXPECT_EQ(rtl::Wochentag(*rtl::TagesnummerAus(2025, 4, 2)), 3u);    // Wednesday
    EXPECT_EQ(rtl::Wochentag(*rtl::TagesnummerAus(2025, 12, 28)), 0u);  // Sunday
    EXPECT_EQ(rtl::Wochentag(0), 6u);  // 30 December 1899 was a Saturday
}

}  // namespace
