#include "rtl/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace {

using rtl::Text;
using rtl::TextView;

TEST(Trimmen, EntferntAllesBisLeerzeichen) {
    EXPECT_EQ(rtl::Trimmen(u" \t\r\n\x01 Anna \x1F\x20"), u"Anna");
    EXPECT_EQ(rtl::Trimmen(u"\x21x\x21"), u"!x!");
    EXPECT_EQ(rtl::Trimmen(u"\u00A0x"), u"\u00A0x");  // no-break space is above U+0020
    EXPECT_EQ(rtl::Trimmen(u"   "), u"");
    EXPECT_TRUE(rtl::IstLeer(u" \t\v\f"));
    EXPECT_FALSE(rtl::IstLeer(u" . "));
}

struct TWortFall {
    TextView Text;
    char16_t Trenner;
    std::size_t Anzahl;
    TextView Erstes, Zweites;
};

class WortRegel : public testing::TestWithParam<TWortFall> {};

TEST_P(WortRegel, ZaehltUndLiefertWoerter) {
    const TWortFall& fall = GetParam();
    EXPECT_EQ(rtl::WortAnzahl(fall.Text, fall.Trenner), fall.Anzahl);
    EXPECT_EQ(rtl::Wort(1, fall.Text, fall.Trenner), fall.Erstes);
    EXPECT_EQ(rtl::Wort(2, fall.Text, fall.Trenner), fall.Zweites);
    EXPECT_EQ(rtl::Wort(0, fall.Text, fall.Trenner), u"");
    EXPECT_EQ(rtl::Wort(fall.Anzahl + 1, fall.Text, fall.Trenner), u"");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WortRegel,
    testing::Values(TWortFall{u"", u'|', 0, u"", u""}, TWortFall{u"|||", u'|', 0, u"", u""},
                    TWortFall{u"|a||b|", u'|', 2, u"a", u"b"},
                    TWortFall{u"Anna | 1.2.1990", u'|', 2, u"Anna ", u" 1.2.1990"},
                    TWortFall{u"a|b|c", u'|', 3, u"a", u"b"},
                    // Whole code units are compared: U+017C and U+047C are letters, not '|'.
                    TWortFall{u"Bo\u017Cena|x", u'|', 2, u"Bo\u017Cena", u"x"},
                    TWortFall{u"a\u047Cb", u'|', 1, u"a\u047Cb", u""},
                    TWortFall{u"1\u012E2.3", u'.', 2, u"1\u012E2", u"3"},
                    TWortFall{u"01 . 02 . 1990", u'.', 3, u"01 ", u" 02 "}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

TEST(WoerterTeilen, ZaehltAuchUeberDenPlatzHinaus) {
    std::array<TextView, 2> woerter;
    EXPECT_EQ(rtl::WoerterTeilen(u"a|b|c|d", u'|', woerter), 4u);
    EXPECT_EQ(woerter[0], u"a");
    EXPECT_EQ(woerter[1], u"b");
}

TEST(Formatieren, SetztTexteUndZahlenEin) {
    EXPECT_EQ(rtl::Formatieren(u"%s%d. %s", {u"*", 1, u"Anna"}), u"*1. Anna");
    EXPECT_EQ(rtl::Formatieren(u"%d|%d|%d", {0, -5, -2147483647 - 1}), u"0|-5|-2147483648");
    EXPECT_EQ(rtl::Formatieren(u"100%% %s", {u"ja"}), u"100% ja");
    // Missing arguments are left out, a lone '%' stays.
    EXPECT_EQ(rtl::Formatieren(u"[%s] %", {}), u"[] %");
}

TEST(ZahlAnhaengen, FuelltMitNullen) {
    Text text;
    rtl::ZahlAnhaengen(text, 536, 4);
    text += u' ';
    rtl::ZahlAnhaengen(text, 7, 2);
    text += u' ';
    rtl::ZahlAnhaengen(text, 12345, 4);
    text += u' ';
    rtl::ZahlAnhaengen(text, -3, 2);
    EXPECT_EQ(text, u"0536 07 12345 -03");
    // Around the one and two digits appended in line, with and without padding.
    const struct {
        std::int64_t Zahl;
        int Mindestens;
        std::u16string_view Text;
    } faelle[] = {{0, 1, u"0"},   {0, 2, u"00"},  {9, 1, u"9"},     {9, 2, u"09"},
                  {10, 1, u"10"}, {99, 2, u"99"}, {100, 1, u"100"}, {100, 2, u"100"},
                  {5, 3, u"005"}, {-1, 1, u"-1"}, {42, 0, u"42"},   {7, -1, u"7"}};
    for (const auto& fall : faelle) {
        Text ziel;
        rtl::ZahlAnhaengen(ziel, fall.Zahl, fall.Mindestens);
        EXPECT_EQ(ziel, fall.Text) << fall.Zahl << " " << fall.Mindestens;
    }
    // Every number of up to four digits, taken digit by digit at once, and just beyond,
    // against printf's digits, as bytes.
    for (std::int64_t zahl = -2; zahl <= 10001; ++zahl) {
        for (int mindestens = 0; mindestens <= 5; ++mindestens) {
            char erwartet[32];
            std::snprintf(erwartet, sizeof erwartet, zahl < 0 ? "-%0*lld" : "%0*lld",
                          std::max(1, mindestens), static_cast<long long>(zahl < 0 ? -zahl : zahl));
            std::string ziel;
            rtl::ZahlAnhaengen(ziel, zahl, mindestens);
            ASSERT_EQ(ziel, erwartet) << zahl << " " << mindestens;
        }
    }
}

// Blanks are every byte up to 0x20, line breaks and NUL among them; bytes above 0x7F are
// none. Runs of every length around the 16 and 8 bytes looked at a time, from every start.
TEST(LeerzeichenUeberspringen, GleichtDemEinfachenWeg) {
    std::mt19937 zufall(5);
    const std::string zeichen = std::string("\0\t\n\r \x1F", 6) + "!a\x80\xFF";
    for (int runde = 0; runde < 3000; ++runde) {
        std::string text(zufall() % 70, ' ');
        for (char& c : text) c = zeichen[zufall() % (runde % 2 ? 6 : zeichen.size())];
        if (!text.empty() && zufall() % 2) text[zufall() % text.size()] = 'x';
        for (std::size_t ab = 0; ab <= text.size(); ++ab) {
            std::size_t einfach = ab;
            while (einfach < text.size() && static_cast<unsigned char>(text[einfach]) <= 0x20) {
                ++einfach;
            }
            ASSERT_EQ(rtl::LeerzeichenUeberspringen(text, ab), einfach) << runde << " " << ab;
        }
    }
}

}  // namespace
