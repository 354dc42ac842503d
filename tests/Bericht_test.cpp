// The texts of the report's lines.
#include "app/Bericht.h"

#include <gtest/gtest.h>

namespace {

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
