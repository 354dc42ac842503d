/*
 * Tests the time helpers: QuellzeitLesen accepts only plain decimal digits whose value stays
 * within the year 9999; ZeitstempelText prints UTC as YYYYMMDDTHHMMSSZ; and DatumAnhaengen appends
 * a date with a zero-padded four-digit year.
 */
#include "begleiter/ics/Zeitstempel.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

TEST(Zeitstempel, QuellzeitNurAlsGanzeSekundenSeit1970) {
    struct {
        std::string_view Wert;
        std::optional<std::int64_t> Sekunden;
    } const faelle[] = {
        {"0", 0},
        {"1743595200", 1743595200},
        {"0001743595200", 1743595200},
        {"253402300799", 253402300799},  // 9999-12-31 23:59:59
        {"253402300800", std::nullopt},  // a year of five digits
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"heute", std::nullopt},
    };
    for (const auto& fall : faelle) {
        const std::optional<sys_seconds> zeit = ics::QuellzeitLesen(fall.Wert);
        // Checking presence first means *fall.Sekunden is only read when both sides hold a value.
        ASSERT_EQ(zeit.has_value(), fall.Sekunden.has_value()) << fall.Wert;
        if (zeit) {
            EXPECT_EQ(zeit->time_since_epoch().count(), *fall.Sekunden) << fall.Wert;
        }
    }
}

TEST(Zeitstempel, UtcDatumUndUhrzeit) {
    EXPECT_EQ(ics::ZeitstempelText(sys_seconds{seconds{0}}), "19700101T000000Z");
    EXPECT_EQ(ics::ZeitstempelText(sys_seconds{seconds{1743595200}}), "20250402T120000Z");
    // One second before 1 March 2024 lands on the leap day.
    EXPECT_EQ(ics::ZeitstempelText(sys_seconds{seconds{1709251199}}), "20240229T235959Z");
    EXPECT_EQ(ics::ZeitstempelText(sys_seconds{seconds{253402300799}}), "99991231T235959Z");
}

TEST(Zeitstempel, DatumMitVierstelligemJahr) {
    using namespace std::chrono;
    std::string text;
    // Year 33 is padded to 0033, the form the list titles use as (*0033).
    ics::DatumAnhaengen(year{33} / January / 5, text);
    EXPECT_EQ(text, "00330105");
}

}  // namespace
