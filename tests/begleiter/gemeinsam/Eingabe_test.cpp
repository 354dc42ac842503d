// Reading an input: a file or standard input, whole or as decoded lines.
#include "begleiter/gemeinsam/Eingabe.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Befehlszeile.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"
#include "tests/FakePlattform.h"

namespace {

using gemeinsam::TOption;
using rtl::Text;

TEST(Eingabe, DateiOderStandardeingabe) {
    test::TFakePlattform plattform;
    plattform.FDateien[u"a.vcf"] = "Datei";
    // Marks a file that exists but cannot be read, so the result differs from that for a missing
    // file.
    plattform.FUnlesbar.insert(u"gesperrt.vcf");
    plattform.FEingabe = "Eingabe in Stuecken";
    // Standard input arrives in pieces of 4 bytes; the reader must keep reading to the end to get
    // all 19 bytes.
    plattform.FEingabeStueck = 4;
    // Starts out non-empty to show that a read replaces the contents rather than appending to
    // them.
    std::string bytes = "alt";
    EXPECT_EQ(gemeinsam::EingabeGanzLesen(plattform, u"a.vcf", bytes), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(bytes, "Datei");
    EXPECT_EQ(gemeinsam::EingabeGanzLesen(plattform, u"-", bytes), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(bytes, "Eingabe in Stuecken");
    EXPECT_EQ(gemeinsam::EingabeGanzLesen(plattform, u"fehlt.vcf", bytes),
              gemeinsam::TEingabe::Fehlt);
    EXPECT_EQ(gemeinsam::EingabeGanzLesen(plattform, u"gesperrt.vcf", bytes),
              gemeinsam::TEingabe::Unlesbar);
    // From here on, reading standard input fails and gives Unlesbar.
    plattform.FEingabeUnlesbar = true;
    EXPECT_EQ(gemeinsam::EingabeGanzLesen(plattform, u"-", bytes), gemeinsam::TEingabe::Unlesbar);

    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Fehlt, u"x.vcf"),
              u"Die Datei \"x.vcf\" existiert nicht.");
    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Unlesbar, u"x.vcf"),
              u"Die Datei \"x.vcf\" konnte nicht gelesen werden.");
    // For "-" the message names standard input instead of a file.
    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Unlesbar, u"-"),
              u"Die Standardeingabe konnte nicht gelesen werden.");
}

// The lines of a file or of standard input in pieces (a line across piece ends whole, UTF-16
// split between its bytes), and no line of what cannot be read or decoded.
TEST(Eingabe, ZeilenEinlesen) {
    test::TFakePlattform plattform;
    // The empty line between the CR LF ends yields no line, and the last line needs no line end.
    plattform.FDateien[u"a.vcf"] = "eins\r\n\r\nzwei";
    // A UTF-16LE mark followed by one lone byte cannot be decoded, so the result is KeinText and
    // no line.
    plattform.FDateien[u"kaputt.vcf"] =
        "\xFF\xFE"
        "B";
    plattform.FUnlesbar.insert(u"gesperrt.vcf");
    // The length is given because the text holds NUL bytes: 2 mark bytes plus 9 units of 2 bytes
    // each make 20.
    plattform.FEingabe = std::string(
        "\xFF\xFE"
        "J\0\xF6\0r\0g\0\n\0v\0i\0e\0r\0",
        20);
    // Pieces of 3 bytes split UTF-16 units between their bytes and split lines across piece ends;
    // both must still come out whole.
    plattform.FEingabeStueck = 3;
    // Clears the list, then collects each line the reader hands over; the callback returns true
    // every time.
    auto lesen = [&plattform](rtl::TextView name, std::vector<rtl::Text>& zeilen) {
        zeilen.clear();
        return gemeinsam::ZeilenEinlesen(plattform, name, [&zeilen](rtl::TextView zeile) {
            zeilen.emplace_back(zeile);
            return true;
        });
    };
    std::vector<rtl::Text> zeilen;
    EXPECT_EQ(lesen(u"a.vcf", zeilen), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(zeilen, (std::vector<rtl::Text>{u"eins", u"zwei"}));
    EXPECT_EQ(lesen(u"-", zeilen), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(zeilen, (std::vector<rtl::Text>{u"Jörg", u"vier"}));
    EXPECT_EQ(lesen(u"kaputt.vcf", zeilen), gemeinsam::TEingabe::KeinText);
    EXPECT_EQ(lesen(u"fehlt.vcf", zeilen), gemeinsam::TEingabe::Fehlt);
    EXPECT_EQ(lesen(u"gesperrt.vcf", zeilen), gemeinsam::TEingabe::Unlesbar);
    // Unreadable input delivers no line at all.
    EXPECT_TRUE(zeilen.empty());
}

TEST(Eingabe, ZeilenWieDieListe) {
    const struct {
        std::string Bytes;
        std::optional<rtl::TKodierung> Kodierung;
        bool MitMarke;
        std::vector<Text> Zeilen;
    } faelle[] = {
        {"a\r\nb\nc\rd", rtl::TKodierung::Utf8, false, {u"a", u"b", u"c", u"d"}},
        {"\xEF\xBB\xBF"
         "J\xC3\xB6rg\n",
         rtl::TKodierung::Utf8,
         true,
         {u"Jörg"}},
        {"J\xF6rg\vx\n", rtl::TKodierung::Ansi, false, {u"Jörg|x"}},
        {std::string("\xFF\xFEJ\0\xF6\0\n\0", 8), rtl::TKodierung::Utf16LE, true, {u"Jö"}},
        {std::string("\xFE\xFF\0J\0\r", 6), rtl::TKodierung::Utf16BE, true, {u"J"}},
        {std::string("a\nb\0c\n", 6), rtl::TKodierung::Utf8, false, {u"a", u"b"}},
        {"\xEF\xBB\xBF\xF6", std::nullopt, false, {}},
        {"\xFF\xFE"
         "A",
         std::nullopt,
         false,
         {}},
    };
    // The cases cover CR LF, LF and lone CR as line ends, marks being detected, Ansi with a
    // vertical tab shown as '|', and a NUL byte after which "c" is never delivered.
    for (const auto& fall : faelle) {
        std::vector<Text> zeilen;
        // Windows-1252 is used for bytes that are not valid UTF-8, as in the third case, where the
        // lone byte after "J" gives "ö".
        const auto art = liste::ZeilenLesen(fall.Bytes, rtl::Windows1252(), [&](rtl::TextView z) {
            zeilen.emplace_back(z);
            return true;
        });
        // There is no result when the bytes cannot be decoded: a UTF-8 mark before an invalid
        // byte, or a UTF-16 mark with an odd byte count. In that case no lines are checked.
        ASSERT_EQ(art.has_value(), fall.Kodierung.has_value()) << fall.Bytes;
        if (!art) continue;
        EXPECT_EQ(art->Art.Kodierung, *fall.Kodierung) << fall.Bytes;
        EXPECT_EQ(art->Art.MitMarke, fall.MitMarke) << fall.Bytes;
        EXPECT_EQ(zeilen, fall.Zeilen) << fall.Bytes;
    }
}

}  // namespace
