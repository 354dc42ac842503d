/*
 * Parameterized tests of rtl::ZahlMitVorgabe with the default 77: each text must read as the
 * expected 32-bit value or fall back to 77. The three instantiations cover decimal text,
 * hexadecimal text with its prefixes, and text that is no number at all. Each generated test is
 * named by its index in its list.
 */
#include "rtl/Zahl.h"

#include <gtest/gtest.h>

namespace {

// One case: the text to read and the value expected back.
struct TZahlFall {
    rtl::TextView Text;
    std::int32_t Erwartet;  // with the default 77
};

class ZahlMitVorgabe : public testing::TestWithParam<TZahlFall> {};

// The failure message narrows each UTF-16 unit to a char, so the text prints readably only for
// ASCII.
TEST_P(ZahlMitVorgabe, LiestOderNimmtVorgabe) {
    EXPECT_EQ(rtl::ZahlMitVorgabe(GetParam().Text, 77), GetParam().Erwartet)
        << "Text: " << std::string(GetParam().Text.begin(), GetParam().Text.end());
}

// Leading spaces, a sign and any number of leading zeros are accepted. The range is exactly that
// of int32, and one past either end gives the default. The minimum is written as -2147483647 - 1
// because 2147483648 does not fit in int.
INSTANTIATE_TEST_SUITE_P(
    Dezimal, ZahlMitVorgabe,
    testing::Values(TZahlFall{u"0", 0}, TZahlFall{u"012", 12}, TZahlFall{u"  9", 9},
                    TZahlFall{u"+5", 5}, TZahlFall{u"-3", -3}, TZahlFall{u"2147483647", 2147483647},
                    TZahlFall{u"-2147483648", -2147483647 - 1}, TZahlFall{u"2147483648", 77},
                    TZahlFall{u"-2147483649", 77}, TZahlFall{u"99999999999999999999", 77},
                    TZahlFall{u"0000000000000000000012", 12}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

// Accepted prefixes are "$", "x", "X", "0x" and "0X". Up to eight hex digits are taken as a 32-bit
// pattern, so $FFFFFFFF gives -1 and $80000000 gives the int32 minimum. "-$80000000" also gives
// the minimum. A ninth significant digit or a non-hex digit gives the default.
INSTANTIATE_TEST_SUITE_P(
    Hexadezimal, ZahlMitVorgabe,
    testing::Values(TZahlFall{u"$A", 10}, TZahlFall{u"x1f", 31}, TZahlFall{u"X1F", 31},
                    TZahlFall{u"0x1F", 31}, TZahlFall{u"0X1f", 31}, TZahlFall{u"-$10", -16},
                    TZahlFall{u"$FFFFFFFF", -1}, TZahlFall{u"$7FFFFFFF", 2147483647},
                    TZahlFall{u"$80000000", -2147483647 - 1},
                    TZahlFall{u"-$80000000", -2147483647 - 1}, TZahlFall{u"$000000000001", 1},
                    TZahlFall{u"$100000000", 77}, TZahlFall{u"$G", 77}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

// Anything left over or in front falls back to 77: a trailing space, a leading tab, a sign with no
// digits, a bare prefix, a decimal point or a fullwidth digit.
INSTANTIATE_TEST_SUITE_P(KeineZahl, ZahlMitVorgabe,
                         testing::Values(TZahlFall{u"", 77}, TZahlFall{u"+", 77},
                                         TZahlFall{u"-", 77}, TZahlFall{u"$", 77},
                                         TZahlFall{u"0x", 77}, TZahlFall{u"x", 77},
                                         TZahlFall{u"abc", 77}, TZahlFall{u"12 ", 77},
                                         TZahlFall{u"1.5", 77}, TZahlFall{u"\t12", 77},
                                         TZahlFall{u"+-1", 77}, TZahlFall{u"- 1", 77},
                                         TZahlFall{u"\uFF11", 77}),
                         [](const auto& parameter) { return std::to_string(parameter.index); });

}  // namespace
