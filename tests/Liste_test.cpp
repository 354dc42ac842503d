// The way from a file's bytes to its lines (text source, line reader, kept lines) on literal
// files, each cut into pieces of every size that matters: a line, a break or a character
// split between two pieces must come out as if the file had come whole.
#include "rtl/Liste.h"

#include <gtest/gtest.h>

#include <vector>

#include "FakePlattform.h"
#include "rtl/Textquelle.h"
#include "rtl/Zeilen.h"
#include "rtl/Zeilenleser.h"

namespace {

using namespace std::string_literals;
using rtl::Text;
using Z = std::vector<Text>;

constexpr std::size_t Stueckgroessen[] = {0, 1, 2, 3, 5, 7, 64};

// The non-blank lines of the file, read in pieces of `stueck` bytes (0: whole).
Z Zerlegen(const std::string& datei, std::size_t stueck,
           const rtl::TAnsiKodierung& ansi = rtl::Windows1252()) {
    rtl::TTextquelle quelle(ansi);
    rtl::TZeilenleser leser;
    rtl::TListe liste;
    auto zeile = [&liste](const rtl::TAusschnitt& z) {
        if (!rtl::IstLeer(z.Bytes)) liste.Anhaengen(z);
        return true;
    };
    auto text = [&](const rtl::TAusschnitt& t) { return leser.Weiter(t, zeile); };
    std::string bytes = datei;
    const std::size_t n = stueck == 0 ? std::max<std::size_t>(bytes.size(), 1) : stueck;
    for (std::size_t i = 0; i < bytes.size(); i += n) {
        quelle.Weiter(std::span<char>(bytes).subspan(i, std::min(n, bytes.size() - i)), text);
    }
    quelle.Ende(text);
    leser.Ende(zeile);
    Z zeilen;
    for (std::size_t k = 0; k < liste.Count(); ++k) {
        Text t;
        quelle.Dekodieren(liste.Zeile(k), t);
        zeilen.push_back(t);
    }
    return zeilen;
}

std::string Utf16(std::u16string_view text, bool grossEndian) {
    std::string bytes = grossEndian ? "\xFE\xFF" : "\xFF\xFE";
    rtl::Utf16Kodieren(text, grossEndian, bytes);
    return bytes;
}

struct TFall {
    std::string Bytes;
    Z Zeilen;
};

void Pruefen(const std::vector<TFall>& faelle) {
    for (const TFall& fall : faelle) {
        for (const std::size_t stueck : Stueckgroessen) {
            EXPECT_EQ(Zerlegen(fall.Bytes, stueck), fall.Zeilen)
                << fall.Bytes << " in Stücken von " << stueck;
        }
    }
}

TEST(Zeilen, Zeilenenden) {
    Pruefen({
        {"", Z{}},
        {"a", Z{u"a"}},
        {"a\r\nb\r\n", Z{u"a", u"b"}},
        {"a\nb\n", Z{u"a", u"b"}},
        {"a\rb\r", Z{u"a", u"b"}},
        {"a\n\rb", Z{u"a", u"b"}},
        {"a\r\n\r\nb\n\n", Z{u"a", u"b"}},
        {"\r\n", Z{}},
        {"\n", Z{}},
        {"lange Zeile ohne Umbruch, aber mit\r", Z{u"lange Zeile ohne Umbruch, aber mit"}},
        {"a\rb\nc\r\nd", Z{u"a", u"b", u"c", u"d"}},
        {"\r\n  \r\n\t\r\n  a \r\n \r\n", Z{u"  a "}},  // blank runs
        {std::string(200, 'A') + "\r\n" + std::string(150, ' ') + "\r\nb",
         Z{Text(200, u'A'), u"b"}},
    });
}

TEST(Zeilen, NulBeendetDenText) {
    Pruefen({
        {std::string("a\nb\0c\nd", 7), Z{u"a", u"b"}},
        {std::string("\0a", 2), Z{}},
        {Utf16(u"a\nb", false) + std::string("\0\0c\0", 4), Z{u"a", u"b"}},
        {Utf16(u"a\nb\0c"s, true), Z{u"a", u"b"}},
    });
}

TEST(Zeilen, Utf16InBeidenBytefolgen) {
    for (const bool gross : {false, true}) {
        Pruefen({
            {Utf16(u"Jörg|1.2.1990\r\nż\rx\n", gross), Z{u"Jörg|1.2.1990", u"ż", u"x"}},
            // U+0A0D and U+0D0A hold the bytes of CR and LF without being line breaks.
            {Utf16(u"\u0A0D\u0D0A", gross), Z{u"\u0A0D\u0D0A"}},
            // A final odd byte is ignored.
            {Utf16(u"ab", gross) + "x", Z{u"ab"}},
            // Units whose low byte is a vertical tab, '|' or a break, and units beyond
            // U+07FF, come out as they were; a lone surrogate too.
            {Utf16(u"\u010B\u017C\u047C|\u010A\u020D\r\u0930\u093E\u092E\xD800", gross),
             Z{u"\u010B\u017C\u047C|\u010A\u020D", u"\u0930\u093E\u092E\xD800"}},
        });
    }
}

TEST(Zeilen, ByteordnungsmarkeUndKodierung) {
    Pruefen({
        {"M\xFCller\n", Z{u"Müller"}},                          // not UTF-8: Windows-1252
        {"M\xC3\xBCller\n", Z{u"Müller"}},                      // UTF-8 without mark
        {"\xEF\xBB\xBFM\xC3\xBCller", Z{u"Müller"}},            // with mark
        {"M\xC3\xBCller\nR\xE9n\xE9", Z{u"MÃ¼ller", u"Réné"}},  // one byte decides for all
        {"\xEF\xBB\xBF", Z{}},
        {"\xEF\xBB", Z{u"ï»"}},
        {"\xFF\xFE", Z{}},
        {"\xFE", Z{u"þ"}},
    });
}

TEST(Zeilen, VertikalerTabulatorWirdStrich) {
    Pruefen({
        {"Anna\v01.02.1990\n\v", Z{u"Anna|01.02.1990", u"|"}},
        {"\xEF\xBB\xBF"
         "Anna\v01.02.1990\n\v",
         Z{u"Anna|01.02.1990", u"|"}},
        {"\xE9\v\n", Z{u"é|"}},
        {Utf16(u"Anna\v01.02.1990\n\v", false), Z{u"Anna|01.02.1990", u"|"}},
        {Utf16(u"Anna\v01.02.1990\n\v", true), Z{u"Anna|01.02.1990", u"|"}},
        // U+0B0B has the byte of a vertical tab in both halves and stays.
        {Utf16(u"\u0B0B", false), Z{u"\u0B0B"}},
    });
}

TEST(Zeilen, ZweibyteCodepageErstNachDemGanzenText) {
    // The second byte of a character may be '|' or a break; UTF-8 and marked files stay.
    const test::TZweibyteKodierung zweibyte;
    for (const std::size_t stueck : Stueckgroessen) {
        EXPECT_EQ(Zerlegen("A\x81|B\x81\nC\r\nD\x81", stueck, zweibyte),
                  (Z{u"A\u307CB\u300AC", u"D\u0081"}));
        EXPECT_EQ(Zerlegen("A\xC3\xA4|\nB", stueck, zweibyte), (Z{u"Aä|", u"B"}));
        EXPECT_EQ(Zerlegen(Utf16(u"A\u0081|\n", false), stueck, zweibyte), (Z{u"A\u0081|"}));
        EXPECT_EQ(Zerlegen("A\v\x81\v\0\x81|"s, stueck, zweibyte), (Z{u"A|\u300B"}));
    }
}

TEST(Zeilen, GanzeDateiWieInStuecken) {
    // ZeilenLesen, the form for a file held whole, gives the same lines.
    for (const std::string& datei :
         {std::string("a\r\n\r\n b\rc\v\n"), Utf16(u"Jörg\r\nż\n", true), std::string("\xE9\n")}) {
        Z zeilen;
        ASSERT_TRUE(rtl::ZeilenLesen(datei, rtl::Windows1252(), [&](rtl::TextView z) {
            if (!rtl::IstLeer(z)) zeilen.emplace_back(z);
            return true;
        }));
        EXPECT_EQ(zeilen, Zerlegen(datei, 0));
    }
}

TEST(Liste, BehaeltZeilenMitIhrenEinheiten) {
    rtl::TListe liste;
    const char16_t einheiten[] = u"xyz";
    liste.Anhaengen({"ab", nullptr});
    liste.Anhaengen({"", nullptr});
    liste.Anhaengen({"cde", nullptr});
    ASSERT_EQ(liste.Count(), 3u);
    EXPECT_EQ(liste.Zeile(0).Bytes, "ab");
    EXPECT_EQ(liste.Zeile(1).Bytes, "");
    EXPECT_EQ(liste.Zeile(2).Bytes, "cde");
    EXPECT_EQ(liste.Zeile(2).Einheiten, nullptr);

    rtl::TListe utf16;
    utf16.Anhaengen({"\xFFy", einheiten});
    utf16.Anhaengen({"z", einheiten + 2});
    EXPECT_EQ(std::u16string_view(utf16.Zeile(0).Einheiten, 2), u"xy");
    EXPECT_EQ(std::u16string_view(utf16.Zeile(1).Einheiten, 1), u"z");
}

}  // namespace
