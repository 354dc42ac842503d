// The texts of the report's lines.
#include "app/Bericht.h"

#include <gtest/gtest.h>

#include <string>

#include "FakePlattform.h"
#include "lib/WkKonsole.h"
#include "rtl/Kodierung.h"

namespace {

TEST(Texte, TageUndJahre) {
    EXPECT_EQ(app::HeuteMarke(true), "*");
    EXPECT_EQ(app::HeuteMarke(false), "");
    EXPECT_EQ(app::TageText(0), u"Heute");
    EXPECT_EQ(app::TageText(1), u"In 1 Tag");
    EXPECT_EQ(app::TageText(2), u"In 2 Tagen");
    EXPECT_EQ(app::JahreText(1), u"1 Jahr");
    EXPECT_EQ(app::JahreText(0), u"0 Jahre");
    EXPECT_EQ(app::JahreText(-5), u"-5 Jahre");
    EXPECT_EQ(app::JahreText(-1), u"-1 Jahre");
}

// A line of the report from the bytes of a UTF-8 list is the UTF-8 form of the line from
// its text: names beyond ASCII and beyond the BMP, today's mark, one day and many, one year
// and many, a number of one digit and of more; the platform is given both alike.
TEST(Berichtszeile, AusBytesWieAusText) {
    const rtl::Tagesnummer heute = *rtl::TagesnummerAus(2025, 4, 2);
    const app::THeute h(heute, 14);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    const rtl::TKurznamenUtf8 namenUtf8 = rtl::KurznamenUtf8(namen);
    for (const rtl::TextView name : {rtl::TextView(u"Anna"), rtl::TextView(u"Jürgen Åberg"),
                                     rtl::TextView(u"\U0001F382 Zoë")}) {
        for (const int tage : {0, 1, 9}) {
            for (const int jahr : {1980, 2024, 2025}) {
                for (const int laufnummer : {1, 10, 123456}) {
                    const app::TGeburtstag<> text{name, heute + tage,
                                                  *rtl::TagesnummerAus(jahr, 3, 3), jahr};
                    std::string bytes;
                    rtl::Utf8Kodieren(name, bytes);
                    const app::TGeburtstag<char> ausBytes{bytes, text.Tag, text.Geburtsdatum, jahr};
                    test::TFakePlattform plattform;
                    wk::TKonsole konsole(plattform);
                    app::BerichtszeileSchreiben(text, laufnummer, h, namen, konsole);
                    const rtl::Text ausText = plattform.FProtokoll;
                    plattform.FProtokoll.clear();
                    app::BerichtszeileSchreiben(ausBytes, laufnummer, h, namenUtf8, konsole);
                    EXPECT_EQ(plattform.FProtokoll, ausText) << tage << " " << jahr;
                    EXPECT_EQ(plattform.FSchreibvorgaenge, 2);
                }
            }
        }
    }
}

}  // namespace
