// The decoded lines of a whole list, as the companion programs read lists and exports.
#include "liste/Zeilen.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Hilfen.h"

namespace {

using rtl::Text;
using rtl::TKodierung;
using Z = std::vector<Text>;

// Art stays empty when ZeilenLesen returns no result, that is, when it reports the bytes
// undecodable.
struct TGelesen {
    std::optional<liste::TTextart> Art;
    Z Zeilen;
};

// The receiver returns false once it holds `hoechstens` lines, which stops the reading. The
// default SIZE_MAX reads everything.
TGelesen Lesen(std::string_view bytes, std::size_t hoechstens = SIZE_MAX) {
    TGelesen gelesen;
    const auto befund = liste::ZeilenLesen(bytes, rtl::Windows1252(), [&](rtl::TextView zeile) {
        gelesen.Zeilen.emplace_back(zeile);
        return gelesen.Zeilen.size() < hoechstens;
    });
    if (befund) gelesen.Art = befund->Art;
    return gelesen;
}

// Blank lines are dropped, a vertical tab becomes '|', and NUL ends the text. Bytes that are not
// UTF-8 count as Ansi, and empty input counts as UTF-8 without a mark. A trailing odd byte after
// UTF-16 is ignored, and a mark alone gives its kind with no lines.
TEST(ZeilenLesen, ArtUndZeilen) {
    const struct {
        std::string Bytes;
        TKodierung Kodierung;
        bool MitMarke;
        Z Zeilen;
    } faelle[] = {
        {"", TKodierung::Utf8, false, {}},
        {"J\xC3\xB6rg | 1.2.1990\r\n\r\n  \nZo\xC3\xAB\v3.4.1950",
         TKodierung::Utf8,
         false,
         {u"Jörg | 1.2.1990", u"Zoë|3.4.1950"}},
        {"\xEF\xBB\xBFJ\xC3\xB6rg\rx\n", TKodierung::Utf8, true, {u"Jörg", u"x"}},
        {"J\xF6rg\n\rx", TKodierung::Ansi, false, {u"Jörg", u"x"}},
        {std::string("a\nb\0c\nd", 7), TKodierung::Utf8, false, {u"a", u"b"}},
        {test::Utf16(u"Jörg\r\nż\v\rx", false), TKodierung::Utf16LE, true, {u"Jörg", u"ż|", u"x"}},
        {test::Utf16(u"Jörg\r\nż\v\rx", true) + "y",
         TKodierung::Utf16BE,
         true,
         {u"Jörg", u"ż|", u"x"}},
        {"\xFF\xFE", TKodierung::Utf16LE, true, {}},
    };
    for (const auto& fall : faelle) {
        const TGelesen gelesen = Lesen(fall.Bytes);
        ASSERT_TRUE(gelesen.Art) << fall.Bytes;
        EXPECT_EQ(gelesen.Art->Kodierung, fall.Kodierung) << fall.Bytes;
        EXPECT_EQ(gelesen.Art->MitMarke, fall.MitMarke) << fall.Bytes;
        EXPECT_EQ(gelesen.Zeilen, fall.Zeilen) << fall.Bytes;
    }
}

// A marked UTF-8 file with an invalid byte or a cut-off character, and a UTF-16 mark followed by a
// single byte, each give no result.
TEST(ZeilenLesen, NichtDekodierbar) {
    for (const std::string bytes : {"\xEF\xBB\xBF"
                                    "Anna\xFF | 1.2.1990",
                                    "\xEF\xBB\xBF\xC3",
                                    "\xFF\xFE"
                                    "A",
                                    "\xFE\xFF"
                                    "A"}) {
        EXPECT_FALSE(Lesen(bytes).Art) << bytes;
    }
}

TEST(ZeilenLesen, VerbraucherHaeltAn) {
    // Once the receiver says no after two lines, the third is never delivered.
    EXPECT_EQ(Lesen("a\nb\nc\n", 2).Zeilen, (Z{u"a", u"b"}));
}

}  // namespace
