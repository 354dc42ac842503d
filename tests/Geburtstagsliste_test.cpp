// The run over a list, read in pieces of any size, must print exactly what a plain reading
// of the whole file by the rules prints (the reference below, which shares nothing with the
// program's stages), read its file once, and stop at a read error; its shortcut for the
// usual entry must agree with the full check. Whole runs over small files show the blank
// lines, the faulty entry, the encodings and the load failures.
#include "app/Geburtstagsliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "FakePlattform.h"
#include "Hilfen.h"
#include "Ueblich.h"
#include "app/Programm.h"
#include "app/Pruefung.h"
#include "lib/WkReplace.h"
#include "liste/Exitstatus.h"
#include "rtl/Kodierung.h"
#include "rtl/Zahl.h"

namespace {

using namespace std::string_literals;
using namespace std::chrono;
using rtl::Text;
using rtl::TextView;

using test::TFakePlattform;

// Pairs the kind of run with everything written to the console, so a comparison checks both the
// outcome and the exact text.
struct TAusgang {
    app::TLauf Lauf;
    Text Protokoll;
};

// The whole file at once: mark, decoding, NUL, vertical tabs, lines; every line checked by
// its words, then the report.
TAusgang Referenz(std::string_view datei, const rtl::TAnsiKodierung& ansi, year_month_day heute,
                  int vorschau) {
    Text text;
    // With a UTF-8 mark, the whole rest must be valid UTF-8 or the run is a load failure. That
    // includes bytes after a NUL, which are cut off only later.
    if (datei.starts_with("\xEF\xBB\xBF")) {
        if (!rtl::IstGueltigesUtf8(datei.substr(3))) return {app::TLauf::Ladefehler, u""};
        rtl::Utf8Dekodieren(datei.substr(3), text);
    } else if (datei.starts_with("\xFF\xFE") || datei.starts_with("\xFE\xFF")) {
        // A UTF-16 mark followed by exactly one byte is a load failure. A mark alone (size 2), or
        // a mark, a whole unit and an odd byte (size 5), decodes normally, and the decoder drops
        // the odd final byte.
        if (datei.size() == 3) return {app::TLauf::Ladefehler, u""};
        // The first byte tells the order: FE FF is big-endian, FF FE little-endian.
        rtl::Utf16Dekodieren(datei.substr(2), datei[0] == '\xFE', text);
    } else if (rtl::IstGueltigesUtf8(datei)) {
        rtl::Utf8Dekodieren(datei, text);
    } else {
        ansi.Dekodieren(datei, text);
    }
    // Text ends at the first NUL. When there is none, find returns npos and min keeps the whole
    // size.
    text.resize(std::min(text.size(), text.find(u'\0')));
    // A vertical tab counts as the delimiter. An error message therefore shows it as '|', e.g.
    // "Bernd\v\v03" is reported as "Bernd||03".
    std::replace(text.begin(), text.end(), u'\v', u'|');

    std::vector<Text> zeilen;
    std::size_t anfang = 0;
    // CR, LF and CR LF each end one line, while LF CR ends two, with an empty line between. For
    // example, "A\n\rB" gives "A", "" and "B".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        anfang = i + 1;
    }
    // A final piece without a break is still a line. A text ending in a break adds no empty line.
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));

    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    const rtl::Tagesnummer heuteNr = rtl::TagesnummerAus(heute);
    Text bericht = u"Indatei: \"Daten.txt\"\r\nVorschautage: " +
                   rtl::Formatieren(u"%d", {vorschau}) + u"\r\n\r\nGeburtstage (*=Heute: " +
                   wk::DatumText(heuteNr, namen) + u"):\r\n";
    // Counts the printed entries. It gives each its number and, if it stays 0, selects the closing
    // "nobody" sentence.
    int nummer = 0;
    for (const Text& zeile : zeilen) {
        // Blank lines, including ones of spaces or tabs only, are skipped before any check, so
        // they never count as faulty.
        if (rtl::IstLeer(zeile)) continue;
        const TextView name = rtl::Trimmen(rtl::Wort(1, zeile, u'|'));
        const TextView datum = rtl::Trimmen(rtl::Wort(2, zeile, u'|'));
        // A part that is no number becomes 0, which fails the range check below. For example,
        // "02.04" leaves j at 0.
        const std::int32_t t = rtl::ZahlMitVorgabe(rtl::Trimmen(rtl::Wort(1, datum, u'.')), 0);
        const std::int32_t m = rtl::ZahlMitVorgabe(rtl::Trimmen(rtl::Wort(2, datum, u'.')), 0);
        const std::int32_t j = rtl::ZahlMitVorgabe(rtl::Trimmen(rtl::Wort(3, datum, u'.')), 0);
        // The plain ranges are checked first, so only small values reach the chrono types. ok()
        // then rejects days the month lacks: "31.04.1990" passes t <= 31 but fails here.
        const bool datumGueltig = j >= 1 && j <= 9999 && m >= 1 && m <= 12 && t >= 1 && t <= 31 &&
                                  year_month_day(year(j), month(m), day(t)).ok();
        // Exactly two '|'-separated words with a non-empty name and date are required. So "Anna |
        // Berg | 02.04.1980" and "|Anna|03.04.1990|" are faulty.
        if (zeile.find(u'|') == Text::npos || rtl::WortAnzahl(zeile, u'|') != 2 || name.empty() ||
            datum.empty() || !datumGueltig) {
            // The first faulty line ends the run at once. Only the bell and that line are output,
            // and the report built so far is dropped, together with any entries before it.
            return {app::TLauf::Eintragsfehler, u"\aFehlerhafter Eintrag: \"" + zeile + u"\"\r\n"};
        }
        // This year's birthday, or next year's once it has passed; 29 February falls on
        // 28 February in years without it.
        auto geburtstagIm = [&](year y) {
            const year_month_day d(y, month(m), day(t));
            // Day and month are already valid here, so ok() can fail only for 29 February in a
            // common year.
            return rtl::TagesnummerAus(d.ok() ? d : year_month_day(y, February, day(28)));
        };
        rtl::Tagesnummer tag = geburtstagIm(heute.year());
        // A birthday already past this year moves to next year. On 27 Dec 2025, "01.01.1990" gives
        // 1 Jan 2026, five days ahead.
        if (tag < heuteNr) tag = geburtstagIm(heute.year() + years(1));
        // The window holds `vorschau` days counting today. With 6 from 2 April, 7 April (5 days)
        // is shown and 8 April (6 days) is not.
        if (tag - heuteNr >= vorschau) continue;
        const std::int64_t tage = tag - heuteNr;
        // Age is reached on the coming birthday: the year it falls in minus the birth year, e.g.
        // 2026 - 1990 = 36 for 1 Jan 2026.
        const std::int64_t alter = static_cast<int>(rtl::DatumAus(tag).year()) - j;
        // Today's entries get a leading '*'. "Tag" and "Jahr" are used only for exactly 1, and the
        // weekday shown is that of the birth date.
        bericht +=
            (tage == 0 ? u"*" : u"") + rtl::Formatieren(u"%d. ", {++nummer}) + Text(name) + u": " +
            wk::DatumText(*rtl::TagesnummerAus(j, m, t), namen) + u" (" +
            (tage == 0 ? Text(u"Heute")
                       : rtl::Formatieren(tage == 1 ? u"In %d Tag" : u"In %d Tagen", {tage})) +
            u" " + rtl::Formatieren(alter == 1 ? u"%d Jahr" : u"%d Jahre", {alter}) + u")\r\n";
    }
    if (nummer == 0) bericht += u"Leider hat niemand in den nächsten Tagen Geburtstag!\r\n";
    return {app::TLauf::Bericht, bericht};
}

// Runs the program's list stage on the fake platform. The file is handed over in pieces of
// `stueck` bytes, where 0 means the whole file at once.
TAusgang Lauf(const std::string& datei, std::size_t stueck, const rtl::TAnsiKodierung& ansi,
              year_month_day heute, int vorschau) {
    TFakePlattform plattform;
    plattform.FStueck = stueck;
    plattform.FHeute = heute;
    plattform.FAnsi = &ansi;
    // The name must match the one in `angaben`; otherwise the run sees a missing file.
    plattform.FDateien[u"Daten.txt"] = datei;
    wk::TKonsole konsole(plattform);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    const app::TBerichtsangaben angaben{u"Daten.txt", vorschau, rtl::TagesnummerAus(heute), namen};
    const app::TLauf lauf = app::ListeAbarbeiten(plattform, angaben, konsole);
    EXPECT_EQ(plattform.FLesevorgaenge, 1) << "the file is read once";
    return {lauf, plattform.FProtokoll};
}

// The reference is computed once, and each piece size must reproduce it. ASSERT leaves this helper
// at the first size that differs.
void Vergleichen(const std::string& datei, year_month_day heute, int vorschau = 6,
                 const rtl::TAnsiKodierung& ansi = rtl::Windows1252()) {
    const TAusgang erwartet = Referenz(datei, ansi, heute, vorschau);
    for (const std::size_t stueck : test::Stueckgroessen) {
        const TAusgang ist = Lauf(datei, stueck, ansi, heute, vorschau);
        ASSERT_EQ(ist.Lauf, erwartet.Lauf) << "Stücke von " << stueck;
        ASSERT_EQ(ist.Protokoll, erwartet.Protokoll) << "Stücke von " << stueck;
    }
}

// A Wednesday, the same day as the fixture's header "Mi, 02. Apr. 2025" below.
constexpr std::chrono::year_month_day Stichtag{std::chrono::year{2025}, std::chrono::April,
                                               std::chrono::day{2}};

TEST(Geburtstagsliste, GleichtDerReferenz) {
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
        test::Utf16(u"Anna | 02.04.1980\r\nZo\u00eb | 03.04.1980\r\n", false),
        test::Utf16(u"Anna | 02.04.1980\r\nBo\u017cena | 03.04.1980\r\n", false),
        test::Utf16(u"Anna\v02.04.1980\nBernd | 03.04.1980\r", true),
        test::Utf16(u"Anna | 02.04.1980\r\n", false) + "X",  // a final odd byte
        test::Utf16(u"Anna | 02.04.1980\r\nBernd\0 | 03.04.1980\r\n"s, false),
        test::Utf16(u"\r\n \r\n\U0001F600 | 03.04.1980\r\n", true),
        // Units whose low byte is a vertical tab or '|', and units of U+0800 to U+0FFF.
        test::Utf16(u"\u0930\u093E\u092E | 03.04.1980\r\nAn\u010Bna\u017C\u047C | 04.04.1980\r\n"
                    u"\u0F00 \u010B| 05.04.1980\r\n",
                    false),
        test::Utf16(u"\u0930\u093E\u092E \u017C 03.04.1980\r\n", true),
        // The window's last day and the day after it, also at the end of the year.
        "Carla | 07.04.1950\r\nDirk | 08.04.1950\r\nNeujahr | 01.01.1990\r\n"
        "Zweiter | 02.01.1990\r\nSilvester | 31.12.1990\r\n",
        std::string(200, 'A') + " | 03.04.1980\r\n" + std::string(150, ' ') + "\r\n",
    };
    // Every file is checked on four days. The first is 2 April 2025 with 6 days.
    for (std::size_t k = 0; k < dateien.size(); ++k) {
        SCOPED_TRACE("Datei " + std::to_string(k));
        Vergleichen(dateien[k], Stichtag);
        // 2024 is a leap year, so the window from 27 February (to 3 March) holds a real 29
        // February.
        Vergleichen(dateien[k],
                    {std::chrono::year{2024}, std::chrono::February, std::chrono::day{27}});
        // Nine days from 29 December run to 6 January 2026, so the window crosses the year.
        Vergleichen(dateien[k],
                    {std::chrono::year{2025}, std::chrono::December, std::chrono::day{29}}, 9);
        // Six days from 27 December end on 1 January 2026. "Neujahr" is the last day in the window
        // and "Zweiter" the first after it.
        Vergleichen(dateien[k], year_month_day(year(2025), December, day(27)));
    }
}

TEST(Geburtstagsliste, NichtLesbareDateiIstLadefehler) {
    TFakePlattform plattform;
    // The file exists by name but cannot be read; the run must report a load failure and print
    // nothing.
    plattform.FUnlesbar.insert(u"Daten.txt");
    wk::TKonsole konsole(plattform);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    EXPECT_EQ(app::ListeAbarbeiten(
                  plattform, {u"Daten.txt", 6, rtl::TagesnummerAus(Stichtag), namen}, konsole),
              app::TLauf::Ladefehler);
    EXPECT_EQ(plattform.FProtokoll, u"");
}

// Lines put together from pieces that the entry rules treat in different ways.
std::string ZufallsZeile(std::mt19937& zufall) {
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
    // Each line has 0 to 11 pieces. Blank, faulty and valid lines all occur, and pieces holding
    // breaks split a line further.
    const int anzahl = static_cast<int>(zufall() % 12);
    for (int k = 0; k < anzahl; ++k) zeile += teile[zufall() % teile.size()];
    return zeile;
}

TEST(Geburtstagsliste, GleichtDerReferenzBeiZufallsdateien) {
    std::mt19937 zufall(7);
    for (int fall = 0; fall < 400; ++fall) {
        // Every third file begins with a UTF-8 mark.
        std::string datei = fall % 3 == 0 ? "\xEF\xBB\xBF" : "";
        const int zeilen = static_cast<int>(zufall() % 6);
        for (int k = 0; k < zeilen; ++k) {
            // About half the lines are usual entries for 2 to 6 April 1980, which with Stichtag
            // all fall inside the six-day window.
            datei += zufall() % 2 ? "Anna | 0" + std::to_string(2 + zufall() % 5) + ".04.1980"
                                  : ZufallsZeile(zufall);
            datei += "\r\n";
        }
        SCOPED_TRACE(datei);
        Vergleichen(datei, Stichtag);
        // The same lines in UTF-16, with units beyond ASCII, a lone surrogate and a NUL put in.
        rtl::Text text;
        // The UTF-8 mark is stripped before decoding, since Utf16 puts its own mark in front.
        rtl::Utf8Dekodieren(datei.substr(datei.starts_with("\xEF\xBB\xBF") ? 3 : 0), text);
        for (const char16_t einheit : {u'\u00e9', u'\u20ac', u'\xD800', u'\v', u'\0', u'\u010B',
                                       u'\u017C', u'\u047C', u'\u0930', u'\u093E', u'\u0FFF'}) {
            // Each unit goes in with chance one in four, anywhere from the start to just past the
            // end.
            if (zufall() % 4 == 0) text.insert(zufall() % (text.size() + 1), 1, einheit);
        }
        // The byte order alternates between cases.
        Vergleichen(test::Utf16(text, fall % 2 == 0), Stichtag);
    }
}

TEST(Geburtstagsliste, FensterEndetNachDemLetztenTag) {
    const std::string datei =
        "Carla | 07.04.1950\r\nDirk | 08.04.1950\r\nNeujahr | 01.01.1990\r\n"
        "Zweiter | 02.01.1990\r\nSilvester | 31.12.1990\r\n";
    // Piece size 0 reads the file whole.
    const TAusgang april = Lauf(datei, 0, rtl::Windows1252(), Stichtag, 6);
    EXPECT_TRUE(
        april.Protokoll.ends_with(u"):\r\n1. Carla: Fr, 07. Apr. 1950 (In 5 Tagen 75 Jahre)\r\n"))
        << std::string(april.Protokoll.begin(), april.Protokoll.end());
    const TAusgang dezember =
        Lauf(datei, 0, rtl::Windows1252(), year_month_day(year(2025), December, day(27)), 6);
    EXPECT_TRUE(dezember.Protokoll.ends_with(
        u"):\r\n1. Neujahr: Mo, 01. Jan. 1990 (In 5 Tagen 36 Jahre)\r\n"
        u"2. Silvester: Mo, 31. Dez. 1990 (In 4 Tagen 35 Jahre)\r\n"));
}

TEST(Geburtstagsliste, ZweibyteCodepage) {
    // Its second bytes may be '|' or a break: the file is decoded whole before its lines are
    // looked at, and read once all the same.
    const test::TZweibyteKodierung zweibyte;
    for (const std::string& datei : {
             "Anna | 03.04.1980\r\nB\x81|rbel | 04.04.1980\r\n"s,
             "B\x81|rbel 04.04.1980\r\n"s,
             "Anna\x81\n | 03.04.1980\r\n"s,
             "Anna | 03.04.1980\x81\r\n"s,
             "\x81\v\x81\r | 03.04.1980\v\r\n"s,
             "Anna | 03.04.1980\r\n\xC3\xA4|\x81"s,
             "J\xC3\xBCrgen | 03.04.1980\r\n"s,
             "\xEF\xBB\xBFJ\xC3\xBCrgen | 03.04.1980\x81\r\n"s,
         }) {
        SCOPED_TRACE(datei);
        Vergleichen(datei, Stichtag, 6, zweibyte);
    }
    // Piece size 3 splits the pairs of lead byte and second byte. The expected names hold the
    // units that the fake code page gives those pairs.
    const TAusgang lauf =
        Lauf("B\x81|rbel | 04.04.1980\r\nCarl\x81\n | 03.04.1980\r\n", 3, zweibyte, Stichtag, 6);
    EXPECT_TRUE(lauf.Protokoll.ends_with(
        u"):\r\n1. B\u307Crbel: Fr, 04. Apr. 1980 (In 2 Tagen 45 Jahre)\r\n"
        u"2. Carl\u300A: Do, 03. Apr. 1980 (In 1 Tag 45 Jahre)\r\n"));
}

TEST(Geburtstagsliste, JederLaufLiestEinmal) {
    // The whole program, whatever the file holds and however it ends.
    const test::TZweibyteKodierung zweibyte;
    // The cast gives both pointers one type for the initializer list.
    for (const rtl::TAnsiKodierung* ansi :
         {&rtl::Windows1252(), static_cast<const rtl::TAnsiKodierung*>(&zweibyte)}) {
        for (const std::string& datei :
             {"Anna | 03.04.1980\r\n"s, "Anna 03.04.1980\r\n"s,
              "R\xE9n\xE9"
              "e | 03.04.1980\r\n"s,
              "\xEF\xBB\xBF\xFF"s, test::Utf16(u"Anna | 03.04.1980", true)}) {
            TFakePlattform plattform;
            plattform.FAnsi = ansi;
            plattform.FStueck = 4;
            plattform.FDateien[u"Daten.txt"] = datei;
            plattform.ArgumenteSetzen({u"Daten.txt"});
            app::Starten(plattform);
            EXPECT_EQ(plattform.FLesevorgaenge, 1) << datei;
        }
    }
}

TEST(Geburtstagsliste, LesefehlerNachDemErstenStueck) {
    // Nothing of what was read before the error counts: neither the faulty line nor the
    // birthday in the first piece is printed, only the load failure.
    for (const std::string& datei :
         {"Anna | 02.04.1980\r\nBernd 03.04.1980\r\nCarla | 1.1.1990\r\n"s,
          "Bernd 03.04.1980\r\nAnna | 02.04.1980\r\n"s}) {
        // The read fails before piece 1, 2 or 3 of 16 bytes. At least one piece, and with it a
        // complete first line, has already arrived.
        for (const std::size_t nach : {1, 2, 3}) {
            TFakePlattform plattform;
            plattform.FStueck = 16;
            plattform.FLesefehlerNach = nach;
            plattform.FDateien[u"Daten.txt"] = datei;
            plattform.ArgumenteSetzen({u"Daten.txt"});
            EXPECT_EQ(app::Starten(plattform), liste::ExitFehler);
            const Text& protokoll = plattform.FProtokoll;
            EXPECT_EQ(protokoll.substr(std::min(protokoll.find(u'\a'), protokoll.size())),
                      u"\aEs trat ein Fehler beim Laden der Indatei \"Daten.txt\" auf!\r\n");
            EXPECT_EQ(protokoll.find(u"Anna"), Text::npos);
            // Exactly one bell, so the faulty line read before the error produced none.
            EXPECT_EQ(plattform.FSignaltoene, 1);
        }
    }
}

TEST(Geburtstagsliste, AbkuerzungGleichtDerVollenPruefung) {
    const app::THeute heute(rtl::TagesnummerAus(Stichtag), 6);
    std::mt19937 zufall(11);
    std::vector<std::string> zeilen = {
        "Anna | 02.04.1980", "Anna|2.4.1980",      " Anna |02.04.1980 ", "Anna | 31.04.1980",
        "Anna | 29.02.1981", "Anna | 1.1.1",       "Anna | 01.01.0000",  "Anna | 123.01.1990",
        "| 02.04.1980",      "Anna | 02.04.19800", "Anna | 02.04.1980 x"};
    for (int k = 0; k < 20000; ++k) zeilen.push_back(ZufallsZeile(zufall));
    for (const std::string& zeile : zeilen) {
        const std::string_view bytes(zeile);
        // The shortcut may decline with Unentschieden. Any answer it does give must equal the full
        // check's answer.
        const rtl::Tagesnummer schnell = app::EintragSchnellPruefen(bytes, heute);
        if (schnell != app::Unentschieden) {
            EXPECT_EQ(schnell, app::EintragPruefen(bytes, heute)) << zeile;
        }
        // Lines this helper picks out must be valid entries whose day lies outside the window.
        if (test::UeblicheZeileAusserhalb(bytes, heute)) {
            const rtl::Tagesnummer tag = app::EintragPruefen(bytes, heute);
            EXPECT_TRUE(tag > 0 && !heute.ImFenster(tag)) << zeile;
        }
        rtl::Text text;
        rtl::Utf8Dekodieren(zeile, text);
        // The same line decoded to text must get the same result as its bytes.
        const rtl::Tagesnummer voll = app::EintragPruefen(rtl::TextView(text), heute);
        EXPECT_EQ(app::EintragPruefen(bytes, heute), voll) << zeile;
    }
}

// Whole runs over small files, on Wednesday 2 April 2025 with six days.
const rtl::Tagesnummer Mittwoch = *rtl::TagesnummerAus(2025, 4, 2);

// One fake platform and console serve every Lauf call in a test, so Lauf clears the protocol
// before each call.
class ListePruefen : public testing::Test {
  protected:
    app::TLauf Lauf(std::string bytes) {
        plattform.FDateien[u"d.txt"] = std::move(bytes);
        plattform.FProtokoll.clear();
        return app::ListeAbarbeiten(plattform, {u"d.txt", 6, Mittwoch, namen}, konsole);
    }
    // The report's entry lines.
    Text Eintraege() const {
        const Text kopf = u"Geburtstage (*=Heute: Mi, 02. Apr. 2025):\r\n";
        const std::size_t anfang = plattform.FProtokoll.find(kopf);
        // Without the header, for instance after a load failure or a faulty entry, "?" makes any
        // expected entry list fail.
        return anfang == Text::npos ? u"?" : plattform.FProtokoll.substr(anfang + kopf.size());
    }

    test::TFakePlattform plattform;
    wk::TKonsole konsole{plattform};
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
};

TEST_F(ListePruefen, LeereZeilenZaehlenNicht) {
    ASSERT_EQ(Lauf("\r\n  \r\nAnna | 2.4.1990\r\n\t\r\n\r\nBernd | 3.4.1950\r\n \r\n"),
              app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(),
              u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n"
              u"2. Bernd: Mo, 03. Apr. 1950 (In 1 Tag 75 Jahre)\r\n");
}

TEST_F(ListePruefen, NurDieErsteFehlerhafteZeileWirdGemeldet) {
    // Checking stops at Bernd's line, the first faulty one. Carla's "31.2.1990", also faulty, is
    // never reached, and Anna's valid entry is not printed.
    ASSERT_EQ(Lauf("Anna | 1.2.1990\n\n  Bernd 3.4.1950 \nCarla | 31.2.1990\n"),
              app::TLauf::Eintragsfehler);
    EXPECT_EQ(plattform.FProtokoll, u"\aFehlerhafter Eintrag: \"  Bernd 3.4.1950 \"\r\n");
}

TEST_F(ListePruefen, VertikalerTabulatorTrennt) {
    // "Anna\v02.04.1990" is a valid entry. The second line becomes "Bernd||03.04.1990 |x", three
    // words, hence faulty.
    ASSERT_EQ(Lauf("Anna\v02.04.1990\nBernd\v\v03.04.1990 |x"), app::TLauf::Eintragsfehler);
    EXPECT_EQ(plattform.FProtokoll, u"\aFehlerhafter Eintrag: \"Bernd||03.04.1990 |x\"\r\n");
    ASSERT_EQ(Lauf("Anna\v02.04.1990"), app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(), u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n");
}

TEST_F(ListePruefen, EineMillionLeererZeilen) {
    // A million blank lines before the entry must neither cost an extra read nor stop the run.
    ASSERT_EQ(Lauf(std::string(1'000'000, '\n') + "Anna | 2.4.1990" + std::string(1000, '\n')),
              app::TLauf::Bericht);
    EXPECT_EQ(Eintraege(), u"*1. Anna: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n");
}

TEST_F(ListePruefen, KodierungenGebenDieselbenZeilen) {
    const Text erwartet =
        u"*1. Jörg Groß: Mo, 02. Apr. 1990 (Heute 35 Jahre)\r\n"
        u"2. Zoë: Mo, 03. Apr. 1950 (In 1 Tag 75 Jahre)\r\n";
    // Each buffer starts with its mark, and Utf16Kodieren appends the encoded text behind it.
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    rtl::Utf16Kodieren(u"Jörg Groß | 2.4.1990\r\nZoë | 3.4.1950\r\n", false, le);
    rtl::Utf16Kodieren(u"Jörg Groß | 2.4.1990\rZoë | 3.4.1950", true, be);
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBFJ\xC3\xB6rg Gro\xC3\x9F | 2.4.1990\nZo\xC3\xAB | 3.4.1950\n"),
          std::string("J\xC3\xB6rg Gro\xC3\x9F | 2.4.1990\r\nZo\xC3\xAB | 3.4.1950"),
          std::string("J\xF6rg Gro\xDF | 2.4.1990\n\rZo\xEB | 3.4.1950\r\n"), le, be}) {
        ASSERT_EQ(Lauf(bytes), app::TLauf::Bericht);
        EXPECT_EQ(Eintraege(), erwartet);
    }
}

TEST_F(ListePruefen, Ladefehler) {
    // A name with no file behind it is a load failure.
    EXPECT_EQ(app::ListeAbarbeiten(plattform, {u"fehlt.txt", 6, Mittwoch, namen}, konsole),
              app::TLauf::Ladefehler);
    // Invalid UTF-8 after the mark, a UTF-16 mark with a single byte, and a mark with a cut-off
    // sequence each fail to load, with nothing printed.
    for (const std::string bytes : {"\xEF\xBB\xBF"
                                    "Anna\xFF | 1.2.1990",
                                    "\xFF\xFE"
                                    "A",
                                    "\xFE\xFF"
                                    "A",
                                    "\xEF\xBB\xBF\xC3"}) {
        EXPECT_EQ(Lauf(bytes), app::TLauf::Ladefehler) << bytes;
        EXPECT_EQ(plattform.FProtokoll, u"");
    }
    // A BOM alone, or one followed by a whole unit and an odd byte, is no failure.
    for (const std::string& bytes :
         {std::string("\xFF\xFE"), std::string("\xFE\xFF"), std::string("\xEF\xBB\xBF"),
          std::string("\xFF\xFE"
                      "A\0B",
                      5)}) {
        // These four decode normally; whether they yield a report or another outcome is left open.
        EXPECT_NE(Lauf(bytes), app::TLauf::Ladefehler) << bytes;
    }
}

}  // namespace
