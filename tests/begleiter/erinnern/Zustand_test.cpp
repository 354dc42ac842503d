// The state file of --nachholen: its one line read and written, and the days to catch up.
#include "begleiter/erinnern/Zustand.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(Zustand, ZustandsdateiLesenUndNachzuholendeTage) {
    EXPECT_EQ(erinnern::ZustandLesen("2026-12-17\n"), rtl::TagesnummerAus(2026y / December / 17d));
    // A CR LF line end reads the same as LF.
    EXPECT_EQ(erinnern::ZustandLesen("2026-12-17\r\n"),
              rtl::TagesnummerAus(2026y / December / 17d));
    // 2026 has no 29 February, so the date is refused rather than carried into March.
    EXPECT_EQ(erinnern::ZustandLesen("2026-02-29\n"), std::nullopt);
    EXPECT_EQ(erinnern::ZustandLesen("+026-12-17\n"), std::nullopt);
    EXPECT_EQ(erinnern::ZustandSchreiben(rtl::TagesnummerAus(2027y / January / 2d)),
              "2027-01-02\n");
    // Counts the days strictly between the two numbers: after 10 and before 14 lie 11, 12 and 13.
    EXPECT_EQ(erinnern::NachzuholendeTage(10, 14, 30), 3);
    EXPECT_EQ(erinnern::NachzuholendeTage(13, 14, 30), 0);
    EXPECT_EQ(erinnern::NachzuholendeTage(14, 14, 30), 0);
    // A stored day past the second number gives 0, never a negative count.
    EXPECT_EQ(erinnern::NachzuholendeTage(20, 14, 30), 0);
    // The third argument caps the count: 99 days lie between, 30 come back.
    EXPECT_EQ(erinnern::NachzuholendeTage(0, 100, 30), 30);
}

}  // namespace
