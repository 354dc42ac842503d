// The one-pass run must print exactly what loading, checking and reporting step by step
// print, however the file is cut into pieces; its shortcut for the usual entry must agree
// with the full check; UTF-8 must be judged the same when a sequence is split.
#include "app/Durchlauf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "FakePlattform.h"
#include "app/Eintrag.h"
#include "rtl/Kodierung.h"

namespace {

using namespace std::string_literals;

using test::TFakePlattform;

// Holds one run's outcome together with everything the fake platform recorded as written, alerts
// included as '\a', so two runs can be compared in both.
struct TAusgang {
    app::TLauf Lauf;
    rtl::Text Protokoll;
};

// Builds a fresh fake platform for each call, so no protocol or read count carries over between
// runs. stueck sets the piece size (0 hands over the whole file), and einzeln picks the
// step-by-step ListeAbarbeiten as the reference instead of the one-pass Durchlaufen.
TAusgang Lauf(const std::string& datei, std::size_t stueck, bool einzeln,
              std::chrono::year_month_day heute, int vorschau) {
    TFakePlattform plattform;
    plattform.FStueck = stueck;
    plattform.FHeute = heute;
    plattform.FDateien[u"Daten.txt"] = datei;
    wk::TKonsole konsole(plattform);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    // The day number comes from the same heute that the platform reports, so the report and the
    // platform agree on today.
    const app::TBerichtsangaben angaben{u"Daten.txt", vorschau, rtl::TagesnummerAus(heute), namen};
    const app::TLauf lauf = einzeln ? app::ListeAbarbeiten(plattform, angaben, konsole)
                                    : app::Durchlaufen(plattform, angaben, konsole);
    return {lauf, plattform.FProtokoll};
}

// Takes the reference once, step by step with the whole file, then runs the one-pass path with
// each piece size. Sizes 1, 2, 3, 5 and 7 cut CR LF pairs, UTF-8 sequences and UTF-16 units apart
// (odd sizes split a unit's two bytes). 64 hands over a whole block of the byte search at a time,
// and 0 the whole file.
void Vergleichen(const std::string& datei, std::chrono::year_month_day heute, int vorschau = 6) {
    const TAusgang erwartet = Lauf(datei, 0, true, heute, vorschau);
    for (const std::size_t stueck : {0, 1, 2, 3, 5, 7, 64}) {
        const TAusgang ist = Lauf(datei, stueck, false, heute, vorschau);
        ASSERT_EQ(ist.Lauf, erwartet.Lauf) << "Stücke von " << stueck;
        ASSERT_EQ(ist.Protokoll, erwartet.Protokoll) << "Stücke von " << stueck;
    }
}

// Puts the byte order mark first (FE FF for big endian, FF FE for little) and appends the encoded
// units after it. For example, u"A" little endian gives FF FE 41 00.
std::string Utf16(std::u16string_view text, bool grossEndian) {
    std::string bytes = grossEndian ? "\xFE\xFF" : "\xFF\xFE";
    rtl::Utf16Kodieren(text, grossEndian, bytes);
    return bytes;
}

// Equals the fake platform's default FHeute, so entries dated 02.04 fall on today.
constexpr std::chrono::year_month_day Stichtag{std::chrono::year{2025}, std::chrono::April,
                                               std::chrono::day{2}};

TEST(Durchlauf, GleichtDemSchrittweisenLauf) {
    const std::string utf8Marke = "\xEF\xBB\xBF";
    const std::vector<std::string> dateien = {
        "",
        "Anna | 02.04.1980\r\nBernd | 03.04.2024\r\nDora | 01.04.1990\r\n",
        "Anna | 02.04.1980",  // no final break
        "Anna | 02.04.1980\rBernd|03.04.2024\nCarla | 07.04.1950\n\r",
        "\r\n   \r\n\t\r\n  Anna | 02.04.1980\r\n\r\n \r\n",  // blank runs, then an entry
        "   ",
        "\r",
        "Anna\v02.04.1980\r\n|Anna|03.04.1990|\r\nAnna || 04 . 04 . 1990\r\n",
        "Anna | 1.2.1990\r\nBernd 02.04.1980\r\nCarla | 03.04.1980\r\n",  // second line faulty
        "Anna | 02.04.1980\r\nAnna | Berg | 02.04.1980\r\n",
        "  | 02.04.1980\r\n",
        "Anna |\r\n",
        "Anna | 02.04\r\nBernd | 31.04.1990\r\n",
        "Anna | 00.04.1990\r\n",
        "Anna | 03.04.0\r\n",
        "Anna | 03.04.1990.7\r\nBernd | $3.x4.+1990\r\nCarla | 0x3 .04. 01990\r\n",
        "Anna | 29.02.2000\r\nBernd | 28.02.2001\r\n",
        "Anna | 03.04.10000\r\n",
        "Anna | 03.04.70000\r\n",
        "Anna | 2147483648.04.1990\r\nBernd | -3.04.1990\r\n",
        utf8Marke + "J\xC3\xBCrgen | 03.04.1970\r\nZo\xC3\xAB | 04.04.1970\r\n",
        utf8Marke +
            "Bo\xC5\xBC"
            "ena | 03.04.1970\r\n",                                // 'ż' is no delimiter
        utf8Marke + "Anna | 03.04.1970\r\n\xC3(",                  // invalid after the mark
        utf8Marke + "Anna | 03.04.1970\r\n\0\xFF"s,                // invalid after NUL still counts
        "J\xC3\xBCrgen | 03.04.1970\r\n",                          // UTF-8 without mark
        "J\xFCrgen | 03.04.1970\r\nRen\xE9\x81 | 04.04.1970\r\n",  // Windows-1252
        "J\xFCrgen | 03.04.1970\r\nRen\xE9 04.04.1970\r\n",        // faulty line in Windows-1252
        "Anna | 03.04.1970\0Bernd | 04.04.1970\r\n"s,              // NUL ends the text
        "Anna | 03.04.19\0"
        "70\r\n"s,
        "\xEF\xBB",
        "\xFF\xFE",
        "\xFF\xFE"
        "A",  // one byte after the mark
        Utf16(u"Anna | 02.04.1980\r\nZo\u00eb | 03.04.1980\r\n", false),
        Utf16(u"Anna | 02.04.1980\r\nBo\u017cena | 03.04.1980\r\n", false),
        Utf16(u"Anna\v02.04.1980\nBernd | 03.04.1980\r", true),
        Utf16(u"Anna | 02.04.1980\r\n", false) + "X",  // a final odd byte
        Utf16(u"Anna | 02.04.1980\r\nBernd\0 | 03.04.1980\r\n"s, false),
        Utf16(u"\r\n \r\n\U0001F600 | 03.04.1980\r\n", true),
        std::string(200, 'A') + " | 03.04.1980\r\n" + std::string(150, ' ') + "\r\n",
    };
    // Each file is checked on three days: the Stichtag, a day in the February of a leap year, and
    // a day near the year's end with vorschau 9 instead of the default 6.
    for (std::size_t k = 0; k < dateien.size(); ++k) {
        // Adds the file's index to every failure reported inside Vergleichen.
        SCOPED_TRACE("Datei " + std::to_string(k));
        Vergleichen(dateien[k], Stichtag);
        Vergleichen(dateien[k],
                    {std::chrono::year{2024}, std::chrono::February, std::chrono::day{27}});
        Vergleichen(dateien[k],
                    {std::chrono::year{2025}, std::chrono::December, std::chrono::day{29}}, 9);
    }
}

// The file is listed as unreadable but has no bytes, so DateiExistiert still answers true while
// DateiLesen fails. The run must end as Ladefehler without writing anything.
TEST(Durchlauf, NichtLesbareDateiIstLadefehler) {
    TFakePlattform plattform;
    plattform.FUnlesbar.insert(u"Daten.txt");
    wk::TKonsole konsole(plattform);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    EXPECT_EQ(app::Durchlaufen(plattform, {u"Daten.txt", 6, rtl::TagesnummerAus(Stichtag), namen},
                               konsole),
              app::TLauf::Ladefehler);
    EXPECT_EQ(plattform.FProtokoll, u"");
}

// Lines put together from pieces that the entry rules treat in different ways.
std::string ZufallsZeile(std::mt19937& zufall) {
    // Pieces for delimiters, whitespace, vertical tab, dots, numbers of many widths, hex and sign
    // forms, a two-byte UTF-8 letter and bare line breaks. A line built from them can therefore
    // itself hold breaks.
    static const std::vector<std::string> teile = {"Anna",     "J\xC3\xBCrgen",
                                                   " ",        "  ",
                                                   "\t",       "|",
                                                   "||",       "\v",
                                                   ".",        "..",
                                                   "0",        "1",
                                                   "02",       "13",
                                                   "29",       "31",
                                                   "2000",     "1990",
                                                   "0x1F",     "$A",
                                                   "+",        "-",
                                                   "7",        "99999",
                                                   "\xC5\xBC", "\r",
                                                   "\n",       "\r\n",
                                                   "x"};
    std::string zeile;
    // Makes 0 to 11 pieces, so an empty line is possible.
    const int anzahl = static_cast<int>(zufall() % 12);
    for (int k = 0; k < anzahl; ++k) zeile += teile[zufall() % teile.size()];
    return zeile;
}

TEST(Durchlauf, GleichtDemSchrittweisenLaufBeiZufallsdateien) {
    std::mt19937 zufall(7);
    for (int fall = 0; fall < 400; ++fall) {
        // Every third file starts with the UTF-8 mark.
        std::string datei = fall % 3 == 0 ? "\xEF\xBB\xBF" : "";
        const int zeilen = static_cast<int>(zufall() % 6);
        for (int k = 0; k < zeilen; ++k) {
            // Half the lines are well-formed entries dated 02 to 06 April 1980, which lie on or
            // just after the Stichtag.
            datei += zufall() % 2 ? "Anna | 0" + std::to_string(2 + zufall() % 5) + ".04.1980"
                                  : ZufallsZeile(zufall);
            datei += "\r\n";
        }
        SCOPED_TRACE(datei);
        Vergleichen(datei, Stichtag);
        // The same lines in UTF-16, with units beyond ASCII, a lone surrogate and a NUL put in.
        rtl::Text text;
        // The UTF-8 mark is dropped before decoding, so the UTF-16 file carries only the mark that
        // Utf16 puts in front.
        rtl::Utf8Dekodieren(datei.substr(datei.starts_with("\xEF\xBB\xBF") ? 3 : 0), text);
        // Each unit goes in with a chance of 1 in 4, at any position including the end. The lone
        // 0xD800 makes the UTF-16 ill-formed.
        for (const char16_t einheit : {u'\u00e9', u'\u20ac', u'\xD800', u'\v', u'\0'}) {
            if (zufall() % 4 == 0) text.insert(zufall() % (text.size() + 1), 1, einheit);
        }
        // The byte order alternates with the case number.
        Vergleichen(Utf16(text, fall % 2 == 0), Stichtag);
    }
}

TEST(Durchlauf, AbkuerzungGleichtDerVollenPruefung) {
    const app::THeute heute(rtl::TagesnummerAus(Stichtag));
    std::mt19937 zufall(11);
    std::vector<std::string> zeilen = {
        "Anna | 02.04.1980", "Anna|2.4.1980",      " Anna |02.04.1980 ", "Anna | 31.04.1980",
        "Anna | 29.02.1981", "Anna | 1.1.1",       "Anna | 01.01.0000",  "Anna | 123.01.1990",
        "| 02.04.1980",      "Anna | 02.04.19800", "Anna | 02.04.1980 x"};
    // Twenty thousand random lines follow the hand-picked edge cases: a missing name, day 31 of
    // April, 29 February of a year that is not a leap year, a five-digit year and a trailing word.
    for (int k = 0; k < 20000; ++k) zeilen.push_back(ZufallsZeile(zufall));
    for (const std::string& zeile : zeilen) {
        const std::string_view bytes(zeile);
        // The shortcut may answer Unentschieden; only a decided answer is held against the full
        // check on the same bytes.
        const rtl::Tagesnummer schnell = app::EintragSchnellPruefen(bytes, heute);
        if (schnell != app::Unentschieden) {
            EXPECT_EQ(schnell, app::EintragPruefen(bytes, heute)) << zeile;
        }
        rtl::Text text;
        rtl::Utf8Dekodieren(zeile, text);
        const rtl::Tagesnummer voll = app::EintragPruefen(rtl::TextView(text), heute);
        // The check on raw bytes must also agree with the check on the decoded text.
        EXPECT_EQ(app::EintragPruefen(bytes, heute), voll) << zeile;
    }
}

// Every cut of each text into three pieces, empty ones included, must give the same verdict as
// checking the text whole. A text of n bytes has (n+1)(n+2)/2 cuts; for "\xC3(" that is 6. The
// texts include a truncated sequence, an overlong form, an encoded surrogate, a code point above
// U+10FFFF and a lone continuation byte.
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
                // A fresh checker for each cut, so no earlier cut's state carries over.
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
