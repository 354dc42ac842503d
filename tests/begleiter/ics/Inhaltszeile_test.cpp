#include "begleiter/ics/Inhaltszeile.h"

#include <gtest/gtest.h>

#include "rtl/Kodierung.h"

namespace {

std::string Text(rtl::TextView text) {
    std::string ziel;
    ics::TextAnhaengen(text, ziel);
    return ziel;
}

TEST(Inhaltszeile, TextWirdMaskiertUndVonSteuerzeichenBefreit) {
    struct {
        rtl::TextView Text;
        std::string_view Erwartet;
    } const faelle[] = {
        {u"Anna Bäcker", "Anna B\u00e4cker"},
        {u"Berg, Anna; \\Dr\\", "Berg\\, Anna\\; \\\\Dr\\\\"},
        {u"Doppel:punkt \"zitiert\"", "Doppel:punkt \"zitiert\""},  // no escape in TEXT
        {u"a\tb\x01"
         u"c\x7F"
         u"d\x1F",
         "a b c d "},
        {u"x\nY\rz", "x Y z"},
        {u"\U0001F382 Torte", "\xF0\x9F\x8E\x82 Torte"},
        {u"halb\xD800"
         u"paar",
         "halb\xEF\xBF\xBDpaar"},
        {u"", ""},
    };
    for (const auto& fall : faelle) EXPECT_EQ(Text(fall.Text), fall.Erwartet);
}

// Folds the line and checks what every reader relies on: no line longer than 75 octets,
// each one valid UTF-8 on its own, every line ended by CR LF, and unfolding gives the line
// back.
std::vector<std::string> Gefaltet(const std::string& zeile) {
    std::string text;
    ics::ZeileAnhaengen(zeile, text);
    EXPECT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> zeilen;
    std::string entfaltet;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find("\r\n", anfang);
        EXPECT_NE(ende, std::string::npos);
        const std::string teil = text.substr(anfang, ende - anfang);
        EXPECT_LE(teil.size(), 75u) << teil;
        EXPECT_TRUE(rtl::IstGueltigesUtf8(teil)) << teil;
        if (zeilen.empty()) {
            entfaltet = teil;
        } else {
            EXPECT_EQ(teil.front(), ' ');
            entfaltet += teil.substr(1);
        }
        zeilen.push_back(teil);
        anfang = ende + 2;
    }
    EXPECT_EQ(entfaltet, zeile);
    return zeilen;
}

TEST(Inhaltszeile, FaltenNach75OktettenOhneZeichenZuTeilen) {
    // Each filler shifts where the characters of two, three and four bytes meet the limit.
    for (const std::string zeichen : {"a", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x8E\x82"}) {
        for (std::size_t vorlauf = 0; vorlauf < 4; ++vorlauf) {
            std::string zeile = "SUMMARY:" + std::string(vorlauf, 'x');
            while (zeile.size() < 400) zeile += zeichen;
            const std::vector<std::string> zeilen = Gefaltet(zeile);
            // Full lines: a cut moves back at most three octets for a character.
            for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) EXPECT_GE(zeilen[i].size(), 72u);
        }
    }
}

TEST(Inhaltszeile, GrenzeGenau) {
    EXPECT_EQ(Gefaltet(std::string(75, 'a')).size(), 1u);
    const std::vector<std::string> zeilen = Gefaltet(std::string(75 + 74 + 1, 'a'));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], std::string(75, 'a'));
    EXPECT_EQ(zeilen[1], " " + std::string(74, 'a'));
    EXPECT_EQ(zeilen[2], " a");
    EXPECT_EQ(Gefaltet("").size(), 1u);
}

}  // namespace
