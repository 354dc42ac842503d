#include "rtl/Liste.h"

#include <gtest/gtest.h>

namespace {

using rtl::Text;

std::vector<Text> Zeilen(const rtl::TListe& liste) {
    std::vector<Text> zeilen;
    for (std::size_t i = 0; i < liste.Count(); ++i) zeilen.push_back(liste.Zeile(i));
    return zeilen;
}

std::vector<Text> Zerlegen(std::string bytes, rtl::TKodierung kodierung = rtl::TKodierung::Utf8) {
    rtl::TListe liste;
    liste.Fuellen(std::move(bytes), kodierung, rtl::Windows1252());
    return Zeilen(liste);
}

std::string Utf16(std::u16string_view text, bool grossEndian) {
    std::string bytes;
    rtl::Utf16Kodieren(text, grossEndian, bytes);
    return bytes;
}

using Z = std::vector<Text>;

TEST(Liste, Zeilenenden) {
    EXPECT_EQ(Zerlegen(""), Z{});
    EXPECT_EQ(Zerlegen("a"), Z{u"a"});
    EXPECT_EQ(Zerlegen("a\r\nb\r\n"), (Z{u"a", u"b"}));
    EXPECT_EQ(Zerlegen("a\nb\n"), (Z{u"a", u"b"}));
    EXPECT_EQ(Zerlegen("a\rb\r"), (Z{u"a", u"b"}));
    EXPECT_EQ(Zerlegen("a\n\rb"), (Z{u"a", u"", u"b"}));  // LF then CR ends two lines
    EXPECT_EQ(Zerlegen("a\r\n\r\nb\n\n"), (Z{u"a", u"", u"b", u""}));
    EXPECT_EQ(Zerlegen("\r\n"), Z{u""});
    EXPECT_EQ(Zerlegen("\n"), Z{u""});
    EXPECT_EQ(Zerlegen("lange Zeile ohne Umbruch, aber mit\r"),
              Z{u"lange Zeile ohne Umbruch, aber mit"});
    EXPECT_EQ(Zerlegen("a\rb\nc\r\nd"), (Z{u"a", u"b", u"c", u"d"}));
}

TEST(Liste, NulBeendetDenText) {
    EXPECT_EQ(Zerlegen(std::string("a\nb\0c\nd", 7)), (Z{u"a", u"b"}));
    EXPECT_EQ(Zerlegen(std::string("\0a", 2)), Z{});
    EXPECT_EQ(Zerlegen(Utf16(u"a\nb", false) + std::string("\0\0c\0", 4), rtl::TKodierung::Utf16LE),
              (Z{u"a", u"b"}));
}

TEST(Liste, Utf16InBeidenBytefolgen) {
    for (const bool gross : {false, true}) {
        const auto kodierung = gross ? rtl::TKodierung::Utf16BE : rtl::TKodierung::Utf16LE;
        EXPECT_EQ(Zerlegen(Utf16(u"Jörg|1.2.1990\r\nż\rx\n", gross), kodierung),
                  (Z{u"Jörg|1.2.1990", u"ż", u"x"}));
        // U+0A0D and U+0D0A hold the bytes of CR and LF without being line breaks.
        EXPECT_EQ(Zerlegen(Utf16(u"\u0A0D\u0D0A", gross), kodierung), (Z{u"\u0A0D\u0D0A"}));
        // A final odd byte is ignored.
        EXPECT_EQ(Zerlegen(Utf16(u"ab", gross) + "x", kodierung), Z{u"ab"});
    }
}

TEST(Liste, AnsiUndUtf8) {
    EXPECT_EQ(Zerlegen("M\xFCller\n", rtl::TKodierung::Ansi), Z{u"Müller"});
    EXPECT_EQ(Zerlegen("M\xC3\xBCller\n", rtl::TKodierung::Ansi), Z{u"MÃ¼ller"});
    EXPECT_EQ(Zerlegen("M\xC3\xBCller\n"), Z{u"Müller"});
}

TEST(Liste, ZeichenErsetzenInJederKodierung) {
    const struct {
        std::string Bytes;
        rtl::TKodierung Kodierung;
    } faelle[] = {
        {"Anna\v01.02.1990\n\v", rtl::TKodierung::Utf8},
        {"Anna\v01.02.1990\n\v", rtl::TKodierung::Ansi},
        {Utf16(u"Anna\v01.02.1990\n\v", false), rtl::TKodierung::Utf16LE},
        {Utf16(u"Anna\v01.02.1990\n\v", true), rtl::TKodierung::Utf16BE},
    };
    for (const auto& fall : faelle) {
        rtl::TListe liste;
        liste.Fuellen(fall.Bytes, fall.Kodierung, rtl::Windows1252());
        liste.ZeichenErsetzen(u'\v', u'|');
        EXPECT_EQ(Zeilen(liste), (Z{u"Anna|01.02.1990", u"|"}));
    }
    // U+0B0B has the byte of a vertical tab in both halves and stays.
    rtl::TListe liste;
    liste.Fuellen(Utf16(u"\u0B0B", false), rtl::TKodierung::Utf16LE, rtl::Windows1252());
    liste.ZeichenErsetzen(u'\v', u'|');
    EXPECT_EQ(liste.Zeile(0), u"\u0B0B");
}

TEST(Liste, LoeschenUndKopieren) {
    rtl::TListe liste;
    liste.Fuellen("a\nb\nc\nd\n", rtl::TKodierung::Utf8, rtl::Windows1252());
    liste.Loeschen(1);
    EXPECT_EQ(Zeilen(liste), (Z{u"a", u"c", u"d"}));
    liste.Kopieren(2, 0);
    liste.Loeschen(1, 2);
    EXPECT_EQ(Zeilen(liste), Z{u"d"});
}

}  // namespace
