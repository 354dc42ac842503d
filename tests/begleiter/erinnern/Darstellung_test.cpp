// The texts and the JSON of geburtstag-erinnern, where the program's cases do not reach.
#include "begleiter/erinnern/Darstellung.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(Darstellung, JsonMaskiertWasKeinZeichenIst) {
    erinnern::TTermin termin{u"A\"b\\c\x01\xD800 ü", 0, 1, 2, std::nullopt, u"-"};
    termin.Tag = rtl::TagesnummerAus(2026y / February / 1d);
    EXPECT_EQ(erinnern::Json({termin}, termin.Tag - 1),
              "[\n  {\"name\": \"A\\\"b\\\\c\\u0001\\ud800 ü\", \"geburtsdatum\": \"--02-01\", "
              "\"geburtstag\": \"2026-02-01\", \"tage\": 1, \"alter\": null, \"liste\": \"-\"}\n"
              "]\n");
}

// Wann gives words for -1, 0 and 1, and "in N Tagen" or "vor N Tagen" otherwise. Without a year,
// the line has no age, only the date as "(dd.mm.)". With the reference day two days after the
// birthday, the title is in the past tense.
TEST(Darstellung, WannUndZeile) {
    EXPECT_EQ(erinnern::Wann(0), u"heute");
    EXPECT_EQ(erinnern::Wann(1), u"morgen");
    EXPECT_EQ(erinnern::Wann(2), u"in 2 Tagen");
    EXPECT_EQ(erinnern::Wann(-1), u"gestern");
    EXPECT_EQ(erinnern::Wann(-30), u"vor 30 Tagen");
    erinnern::TTermin ohneJahr{u"Tom", rtl::TagesnummerAus(2026y / March / 1d), 1, 3, std::nullopt,
                               u"l"};
    EXPECT_EQ(erinnern::Zeile(ohneJahr, ohneJahr.Tag - 3), u"Tom: in 3 Tagen (01.03.)");
    EXPECT_EQ(erinnern::Titel({ohneJahr}, ohneJahr.Tag + 2, 6),
              u"Vor 2 Tagen hatte Tom Geburtstag");
}

}  // namespace
