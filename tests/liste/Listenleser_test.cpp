// The way from a file's bytes to its lines through the list reader (text source, line
// reader, kept lines) on literal files, each cut into pieces of every size that matters: a
// line, a break or a character split between two pieces must come out as if the file had
// come whole.
#include "liste/Listenleser.h"

#include <gtest/gtest.h>

#include <vector>

#include "liste/Liste.h"
#include "liste/Zeilen.h"
#include "tests/FakePlattform.h"
#include "tests/Hilfen.h"

namespace {

using namespace std::string_literals;
using rtl::Text;
using Z = std::vector<Text>;

// The non-blank lines of the file, read in pieces of `stueck` bytes (0: whole).
Z Zerlegen(const std::string& datei, std::size_t stueck,
           const rtl::TAnsiKodierung& ansi = rtl::Windows1252()) {
    liste::TListenleser leser(ansi);
    liste::TListe behalten;
    auto zeile = [&behalten](const liste::TAusschnitt& z) {
        if (!rtl::IstLeer(z.Bytes)) behalten.Anhaengen(z);
        return true;
    };
    test::InStuecken(datei, stueck, std::nullopt,
                     [&](std::span<char> teil) { leser.Weiter(teil, zeile); });
    leser.Ende(zeile);
    Z zeilen;
    for (std::size_t k = 0; k < behalten.Count(); ++k) {
        Text t;
        leser.Dekodieren(behalten.Zeile(k), t);
        zeilen.push_back(t);
    }
    return zeilen;
}

struct TFall {
    std::string Bytes;
    Z Zeilen;
};

void Pruefen(const std::vector<TFall>& faelle) {
    for (const TFall& fall : faelle) {
        for (const std::size_t stueck : test::Stueckgroessen) {
            EXPECT_EQ(Zerlegen(fall.Bytes, stueck), fall.Zeilen)
                << fall.Bytes << " in Stücken von " << stueck;
        }
    }
}

TEST(Listenleser, Zeilenenden) {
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

TEST(Listenleser, NulBeendetDenText) {
    Pruefen({
        {std::string("a\nb\0c\nd", 7), Z{u"a", u"b"}},
        {std::string("\0a", 2), Z{}},
        {test::Utf16(u"a\nb", false) + std::string("\0\0c\0", 4), Z{u"a", u"b"}},
        {test::Utf16(u"a\nb\0c"s, true), Z{u"a", u"b"}},
    });
}

TEST(Listenleser, Utf16InBeidenBytefolgen) {
    for (const bool gross : {false, true}) {
        Pruefen({
            {test::Utf16(u"Jörg|1.2.1990\r\nż\rx\n", gross), Z{u"Jörg|1.2.1990", u"ż", u"x"}},
            // U+0A0D and U+0D0A hold the bytes of CR and LF without being line breaks.
            {test::Utf16(u"\u0A0D\u0D0A", gross), Z{u"\u0A0D\u0D0A"}},
            // A final odd byte is ignored.
            {test::Utf16(u"ab", gross) + "x", Z{u"ab"}},
            // Units whose low byte is a vertical tab, '|' or a break, and units beyond
            // U+07FF, come out as they were; a lone surrogate too.
            {test::Utf16(u"\u010B\u017C\u047C|\u010A\u020D\r\u0930\u093E\u092E\xD800", gross),
             Z{u"\u010B\u017C\u047C|\u010A\u020D", u"\u0930\u093E\u092E\xD800"}},
        });
    }
}

TEST(Listenleser, ByteordnungsmarkeUndKodierung) {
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

TEST(Listenleser, VertikalerTabulatorWirdStrich) {
    Pruefen({
        {"Anna\v01.02.1990\n\v", Z{u"Anna|01.02.1990", u"|"}},
        {"\xEF\xBB\xBF"
         "Anna\v01.02.1990\n\v",
         Z{u"Anna|01.02.1990", u"|"}},
        {"\xE9\v\n", Z{u"é|"}},
        {test::Utf16(u"Anna\v01.02.1990\n\v", false), Z{u"Anna|01.02.1990", u"|"}},
        {test::Utf16(u"Anna\v01.02.1990\n\v", true), Z{u"Anna|01.02.1990", u"|"}},
        // U+0B0B has the byte of a vertical tab in both halves and stays.
        {test::Utf16(u"\u0B0B", false), Z{u"\u0B0B"}},
    });
}

TEST(Listenleser, ZweibyteCodepageErstNachDemGanzenText) {
    // The second byte of a character may be '|' or a break; UTF-8 and marked files stay.
    const test::TZweibyteKodierung zweibyte;
    for (const std::size_t stueck : test::Stueckgroessen) {
        EXPECT_EQ(Zerlegen("A\x81|B\x81\nC\r\nD\x81", stueck, zweibyte),
                  (Z{u"A\u307CB\u300AC", u"D\u0081"}));
        EXPECT_EQ(Zerlegen("A\xC3\xA4|\nB", stueck, zweibyte), (Z{u"Aä|", u"B"}));
        EXPECT_EQ(Zerlegen(test::Utf16(u"A\u0081|\n", false), stueck, zweibyte), (Z{u"A\u0081|"}));
        EXPECT_EQ(Zerlegen("A\v\x81\v\0\x81|"s, stueck, zweibyte), (Z{u"A|\u300B"}));
    }
}

TEST(Listenleser, GanzeDateiWieInStuecken) {
    // ZeilenLesen, the form for a file held whole, gives the same lines.
    for (const std::string& datei : {std::string("a\r\n\r\n b\rc\v\n"),
                                     test::Utf16(u"Jörg\r\nż\n", true), std::string("\xE9\n")}) {
        Z zeilen;
        ASSERT_TRUE(liste::ZeilenLesen(datei, rtl::Windows1252(), [&](rtl::TextView z) {
            if (!rtl::IstLeer(z)) zeilen.emplace_back(z);
            return true;
        }));
        EXPECT_EQ(zeilen, Zerlegen(datei, 0));
    }
}

// What the reader saw: the NUL, the first break's form (also when a piece ends between CR
// and LF) and whether the last line was left open.
TEST(Listenleser, Befund) {
    using liste::TZeilenende;
    const struct {
        std::string Bytes;
        bool Nul;
        TZeilenende Ende;
        bool Offen;
    } faelle[] = {
        {"", false, TZeilenende::Keines, false},
        {"a", false, TZeilenende::Keines, true},
        {"a\r\nb", false, TZeilenende::CrLf, true},
        {"a\nb\r\n", false, TZeilenende::Lf, false},
        {"a\rb\n", false, TZeilenende::Cr, false},
        {"a\r", false, TZeilenende::Cr, false},
        {"\r\n\r\n", false, TZeilenende::CrLf, false},
        {"  \n a", false, TZeilenende::Lf, true},
        {std::string("a\nb\0c\r\n", 7), true, TZeilenende::Lf, true},
        {"\xEF\xBB\xBF", false, TZeilenende::Keines, false},
        {test::Utf16(u"a\r\nb\r", true), false, TZeilenende::CrLf, false},
        {test::Utf16(u"\u0A0D\u0D0A\rb", false), false, TZeilenende::Cr, true},
        {test::Utf16(u"a\nb", false) + "x", false, TZeilenende::Lf, true},
    };
    for (const auto& fall : faelle) {
        for (const std::size_t stueck : test::Stueckgroessen) {
            liste::TListenleser leser(rtl::Windows1252());
            auto zeile = [](const liste::TAusschnitt&) { return true; };
            test::InStuecken(fall.Bytes, stueck, std::nullopt,
                             [&](std::span<char> teil) { leser.Weiter(teil, zeile); });
            const std::optional<liste::TLesebefund> befund = leser.Ende(zeile);
            ASSERT_TRUE(befund) << fall.Bytes;
            EXPECT_EQ(befund->EndeAnNul, fall.Nul) << fall.Bytes << " in Stücken von " << stueck;
            EXPECT_EQ(befund->ErstesZeilenende, fall.Ende)
                << fall.Bytes << " in Stücken von " << stueck;
            EXPECT_EQ(befund->LetzteZeileOffen, fall.Offen)
                << fall.Bytes << " in Stücken von " << stueck;
        }
    }
}

TEST(Listenleser, EmpfaengerHaeltAn) {
    // After the receiver has said no, it sees no line, not even the open last one.
    for (const std::size_t stueck : test::Stueckgroessen) {
        liste::TListenleser leser(rtl::Windows1252());
        Z zeilen;
        auto zeile = [&](const liste::TAusschnitt& z) {
            zeilen.emplace_back(z.Bytes.begin(), z.Bytes.end());
            return zeilen.size() < 2;
        };
        test::InStuecken("a\nb\nc\nd", stueck, std::nullopt,
                         [&](std::span<char> teil) { leser.Weiter(teil, zeile); });
        EXPECT_TRUE(leser.Ende(zeile));
        EXPECT_EQ(zeilen, (Z{u"a", u"b"})) << "Stücke von " << stueck;
    }
}

}  // namespace
