/*
 * Checks rtl::KommandozeileAufteilen against a table of raw command lines and the argument lists
 * each must split into, with one parameterised test per row. Blanks, tabs and control characters
 * such as 0x01 and 0x1F separate arguments. A double quote opens or closes a stretch in which
 * blanks are kept. A backslash is an ordinary character, and a NUL ends the line even inside a
 * longer view.
 */
#include "rtl/Kommandozeile.h"

#include <gtest/gtest.h>

namespace {

// One row: the raw line and the arguments expected from it, in order.
struct TZeilenFall {
    rtl::TextView Zeile;
    std::vector<rtl::Text> Argumente;
};

class KommandozeileAufteilen : public testing::TestWithParam<TZeilenFall> {};

TEST_P(KommandozeileAufteilen, NachDerRohenRegel) {
    EXPECT_EQ(rtl::KommandozeileAufteilen(GetParam().Zeile), GetParam().Argumente);
}

// Each case is named by its index in the list. A lone quote at the very end still yields an empty
// argument, while a closed pair of quotes yields none.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KommandozeileAufteilen,
    testing::Values(TZeilenFall{u"", {}}, TZeilenFall{u"prog", {u"prog"}},
                    TZeilenFall{u"prog  Daten.txt\t9 ", {u"prog", u"Daten.txt", u"9"}},
                    TZeilenFall{u"\"C:\\Program Files\\g.exe\" a",
                                {u"C:\\Program Files\\g.exe", u"a"}},
                    // A quote inside an argument opens a stretch too; there is no escape character.
                    TZeilenFall{u"p a\"b c\"d", {u"p", u"ab cd"}},
                    TZeilenFall{u"p \"a\\\"b c\"", {u"p", u"a\\b", u"c"}},
                    // An argument of only two quotes yields nothing.
                    TZeilenFall{u"p \"\" x", {u"p", u"x"}}, TZeilenFall{u"p \"\"\"\"", {u"p"}},
                    TZeilenFall{u"p \"\"x", {u"p", u"x"}}, TZeilenFall{u"p x\"\"y", {u"p", u"xy"}},
                    TZeilenFall{u"p \"offen bis zum Ende", {u"p", u"offen bis zum Ende"}},
                    TZeilenFall{u"p \"", {u"p", u""}},
                    TZeilenFall{u"p\x01x\x1Fy", {u"p", u"x", u"y"}},
                    TZeilenFall{rtl::TextView(u"p a\0b", 5), {u"p", u"a"}}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

}  // namespace
