#include "rtl/Kodierung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rtl::Text;

Text Utf8(std::string_view bytes) {
    Text text;
    rtl::Utf8Dekodieren(bytes, text);
    return text;
}

TEST(Utf8, GueltigkeitNachDenRegelnDesStandards) {
    struct {
        std::string_view Bytes;
        bool Gueltig;
    } const faelle[] = {
        {"", true},
        {"Anna | 01.02.1990\r\n", true},
        {"M\xC3\xBCller", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x8E\x82", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC3", false},              // cut short
        {"\xC3\x28", false},          // not a continuation byte
        {"\x80", false},              // lone continuation byte
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xED\xBF\xBF", false},      // the last surrogate
        {"\xED\x9F\xBF", true},       // U+D7FF, just below them
        {"\xF0\x8F\xBF\xBF", false},  // overlong in four bytes
        {"\xF0\x90\x80\x80", true},   // U+10000, the first that needs four
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"abcdefgh\xFF", false},  // after a block of ASCII
        {"M\xFCller", false},     // Windows-1252
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(rtl::IstGueltigesUtf8(fall.Bytes), fall.Gueltig) << fall.Bytes;
    }
}

// Sound text of `laenge` bytes: ASCII with a two-byte letter now and then, as in names.
std::string Fuellung(std::size_t laenge, bool nurAscii = false) {
    std::string text;
    while (text.size() < laenge) text += nurAscii ? "abcdefghi" : "abcdefg\xC3\x9F";
    text.resize(laenge);
    if (laenge > 0 && text.back() == '\xC3') text.back() = 'x';
    return text;
}

// ASCII and two-byte letters are judged in blocks: a faulty or cut-off sequence is found
// wherever it stands in, between or after blocks, among two-byte letters or ASCII alone, and
// a sound one never stops the check.
TEST(Utf8, JedeStelleImBlock) {
    const struct {
        std::string_view Einsatz;
        bool Gueltig;
    } faelle[] = {
        {"\xFF", false},         {"\xBC", false},  // a continuation byte without a first byte
        {"\xC3\xC3", false},                       // a first byte without a continuation byte
        {"\xC3!", false},                          // the same, before ASCII
        {"\xC3", false},                           // cut off where the text ends
        {"\xC3\xBC", true},                        // ü
        {"\xE2\x82\xAC", true},                    // €, three bytes
        {"\xED\xA0\x80", false},                   // a surrogate, three bytes
    };
    for (std::size_t stelle = 0; stelle < 140; ++stelle) {
        for (const std::size_t danach : {0, 1, 2, 60, 64, 130}) {
            for (const bool nurAscii : {false, true}) {
                for (const auto& fall : faelle) {
                    if (fall.Einsatz == "\xC3" && danach > 0) continue;
                    const std::string probe = Fuellung(stelle, nurAscii) +
                                              std::string(fall.Einsatz) +
                                              Fuellung(danach, nurAscii);
                    EXPECT_EQ(rtl::IstGueltigesUtf8(probe), fall.Gueltig)
                        << stelle << " " << danach << " " << nurAscii << " " << fall.Einsatz;
                }
            }
        }
    }
}

TEST(Utf8, Dekodieren) {
    EXPECT_EQ(Utf8("Gro\xC3\x9F \xE2\x82\xAC"), u"Groß €");
    EXPECT_EQ(Utf8("\xF0\x9F\x8E\x82"), u"\U0001F382");
    EXPECT_EQ(Utf8("a\xFF"
                   "b"),
              u"a\uFFFDb");
    Text anfang = u"x";
    rtl::Utf8Dekodieren("y", anfang);
    EXPECT_EQ(anfang, u"xy");
}

TEST(Utf16, DekodierenInBeidenBytefolgen) {
    Text le, be;
    rtl::Utf16Dekodieren(std::string_view("A\0\xE4\0<\xD8\x82\xDF", 8), false, le);
    rtl::Utf16Dekodieren(std::string_view("\0A\0\xE4\xD8<\xDF\x82", 8), true, be);
    EXPECT_EQ(le, u"Aä\U0001F382");
    EXPECT_EQ(be, le);
    Text ungerade;
    rtl::Utf16Dekodieren(std::string_view("A\0B", 3), false, ungerade);
    EXPECT_EQ(ungerade, u"A");
}

TEST(Windows1252, JedesByteDekodiert) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    Text text;
    rtl::Windows1252().Dekodieren(alle, text);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(text[0x41], u'A');
    EXPECT_EQ(text[0x80], u'\u20AC');
    EXPECT_EQ(text[0x9F], u'\u0178');
    EXPECT_EQ(text[0xE4], u'ä');
    EXPECT_EQ(text[0xDF], u'ß');
    for (int undefiniert : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(text[undefiniert], static_cast<char16_t>(undefiniert));
    }
}

// The edges of the planes: the last character before the surrogates, the first one after
// them, the first beyond the basic plane (D800 DC00), a pair whose low unit is the last one
// (U+1F3FF, an emoji skin tone: D83C DFFF) and the last character there is. Each is one
// character in UTF-16, UTF-8 and back, in both byte orders.
TEST(Kodieren, RaenderDerEbenen) {
    using namespace std::literals;  // the UTF-16 bytes hold NULs
    struct {
        Text Zeichen;
        char32_t Codepunkt;
        std::string_view Utf8;
        std::string_view Utf16Le;
    } const faelle[] = {
        {u"\uD7FF", 0xD7FF, "\xED\x9F\xBF", "\xFF\xD7"sv},
        {u"\uE000", 0xE000, "\xEE\x80\x80", "\x00\xE0"sv},
        {u"\uFFFF", 0xFFFF, "\xEF\xBF\xBF", "\xFF\xFF"sv},
        {u"\U00010000", 0x10000, "\xF0\x90\x80\x80", "\x00\xD8\x00\xDC"sv},
        {u"\U0001F3FF", 0x1F3FF, "\xF0\x9F\x8F\xBF", "\x3C\xD8\xFF\xDF"sv},
        {u"\U0010FFFF", 0x10FFFF, "\xF4\x8F\xBF\xBF", "\xFF\xDB\xFF\xDF"sv},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<unsigned>(fall.Codepunkt));
        std::size_t laenge = 0;
        EXPECT_EQ(rtl::CodepunktLesen(fall.Zeichen, 0, laenge), fall.Codepunkt);
        EXPECT_EQ(laenge, fall.Zeichen.size());
        Text angehaengt;
        rtl::CodepunktAnhaengen(fall.Codepunkt, angehaengt);
        EXPECT_EQ(angehaengt, fall.Zeichen);
        // Between two ASCII letters, which the encoders pass on by a faster way.
        Text text = u"a";
        text += fall.Zeichen;
        text += u'b';
        std::string erwartet = "a";
        erwartet += fall.Utf8;
        erwartet += 'b';
        std::string utf8, le, be;
        rtl::Utf8Kodieren(text, utf8);
        EXPECT_EQ(utf8, erwartet);
        EXPECT_TRUE(rtl::IstGueltigesUtf8(fall.Utf8));
        EXPECT_EQ(Utf8(utf8), text);
        rtl::Utf16Kodieren(fall.Zeichen, false, le);
        EXPECT_EQ(le, fall.Utf16Le);
        Text zurueck;
        rtl::Utf16Dekodieren(le, false, zurueck);
        EXPECT_EQ(zurueck, fall.Zeichen);
        rtl::Utf16Kodieren(fall.Zeichen, true, be);
        zurueck.clear();
        rtl::Utf16Dekodieren(be, true, zurueck);
        EXPECT_EQ(zurueck, fall.Zeichen);
    }
}

// The coders take runs of ASCII many units at a time: a character beyond ASCII, or a faulty
// byte, at every place in and around such runs is still coded one by one.
TEST(Kodieren, AnJederStelleZwischenAscii) {
    const struct {
        Text Zeichen;
        std::string_view Utf8;
    } faelle[] = {{u"\u00FC", "\xC3\xBC"},
                  {u"\u20AC", "\xE2\x82\xAC"},
                  {u"\U0001F382", "\xF0\x9F\x8E\x82"},
                  {u"\xD800", "?"}};
    for (const auto& fall : faelle) {
        for (std::size_t stelle = 0; stelle <= 40; ++stelle) {
            const Text vorn = Text(stelle, u'a');
            const Text hinten = Text(40 - stelle, u'z');
            std::string utf8;
            rtl::Utf8Kodieren(vorn + fall.Zeichen + hinten, utf8);
            ASSERT_EQ(utf8, std::string(stelle, 'a') + std::string(fall.Utf8) +
                                std::string(40 - stelle, 'z'))
                << stelle;
            const Text erwartet =
                fall.Utf8 == "?" ? vorn + u"?" + hinten : vorn + fall.Zeichen + hinten;
            ASSERT_EQ(Utf8(utf8), erwartet) << stelle;
            // A byte that begins no sequence decodes to U+FFFD, the ASCII around it as it is.
            ASSERT_EQ(Utf8(std::string(stelle, 'a') + "\xFF" + std::string(40 - stelle, 'z')),
                      vorn + u"\uFFFD" + hinten)
                << stelle;
        }
    }
}

TEST(Kodieren, RundreiseUndErsatz) {
    const Text text = u"Jänner ż € \U0001F382";
    std::string utf8, le, be;
    rtl::Utf8Kodieren(text, utf8);
    rtl::Utf16Kodieren(text, false, le);
    rtl::Utf16Kodieren(text, true, be);
    EXPECT_EQ(Utf8(utf8), text);
    Text zurueckLe, zurueckBe;
    rtl::Utf16Dekodieren(le, false, zurueckLe);
    rtl::Utf16Dekodieren(be, true, zurueckBe);
    EXPECT_EQ(zurueckLe, text);
    EXPECT_EQ(zurueckBe, text);

    std::string einsam;
    rtl::Utf8Kodieren(
        u"a\xD800"
        "b\xDC00",
        einsam);
    EXPECT_EQ(einsam, "a?b?");
}

TEST(Utf8Pruefer, UrteiltGleichBeiJederTeilung) {
    const std::vector<std::string> texte = {
        "Anna",
        "J\xC3\xBCrgen",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80",
        "\xC3",
        "\xC3(",
        "\xE0\x80\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\x80",
        "a\xF0\x9F\x98",
        std::string(40, 'a') + "\xC3\xA4" + std::string(40, 'b')};
    for (const std::string& text : texte) {
        const bool erwartet = rtl::IstGueltigesUtf8(text);
        for (std::size_t a = 0; a <= text.size(); ++a) {
            for (std::size_t b = a; b <= text.size(); ++b) {
                rtl::TUtf8Pruefer pruefer;
                const std::string_view t(text);
                pruefer.Weiter(t.substr(0, a));
                pruefer.Weiter(t.substr(a, b - a));
                pruefer.Weiter(t.substr(b));
                ASSERT_EQ(pruefer.Gueltig(), erwartet) << text << " geteilt bei " << a << ", " << b;
            }
        }
    }
}

}  // namespace
