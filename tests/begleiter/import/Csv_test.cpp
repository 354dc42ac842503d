// CSV as the exporters write it, on decoded lines.
#include "begleiter/import/Csv.h"

#include <gtest/gtest.h>

#include "tests/Hilfen.h"

namespace {

using rtl::Text;

// The contacts as "Name = T.M.J" (or the finding's number for anything but a whole date).
std::vector<std::string> Lesen(rtl::TextView text) {
    const kontakte::TCsvErgebnis ergebnis = kontakte::CsvLesen(test::Zeilen(text));
    std::vector<std::string> zeilen;
    if (!ergebnis.MitGeburtstagsspalte) zeilen.push_back("keine Geburtstagsspalte");
    for (const kontakte::TKontakt& k : ergebnis.Kontakte) {
        const auto& d = k.Geburtstag;
        zeilen.push_back(test::Utf8(k.Name) + " = " +
                         (d.Befund == kontakte::TBefund::Ok
                              ? std::to_string(d.Tag) + "." + std::to_string(d.Monat) + "." +
                                    std::to_string(d.Jahr)
                              : "Befund " + std::to_string(static_cast<int>(d.Befund))));
    }
    return zeilen;
}

using Erwartet = std::vector<std::string>;

TEST(Csv, TrennerAusDerKopfzeile) {
    const struct {
        rtl::TextView Text;
        Erwartet Kontakte;
    } faelle[] = {
        {u"Name,Birthday\nAnna,1979-01-03\n", {"Anna = 3.1.1979"}},
        {u"Name;Geburtstag\nAnna;03.01.1979\n", {"Anna = 3.1.1979"}},
        {u"Name\tGeburtstag\nAnna, Ben\t3.1.1979\n", {"Anna, Ben = 3.1.1979"}},
        // A delimiter inside quotes in the header does not count.
        {u"Name,\"Notiz; lang; mehr\",Birthday\n\"Anna; A\",x,1979-01-03\n",
         {"Anna; A = 3.1.1979"}},
        {u"sep=;\nName;Geburtstag\nAnna,A;03.01.1979\n", {"Anna,A = 3.1.1979"}},
        {u"\n\nName,Birthday\n\n,\nAnna,1979-01-03\n", {"Anna = 3.1.1979"}},
        {u"Name,Telefon\nAnna,123\n", {"keine Geburtstagsspalte"}},
        {u"", {"keine Geburtstagsspalte"}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lesen(fall.Text), fall.Kontakte) << testing::PrintToString(Text(fall.Text));
    }
}

TEST(Csv, Rfc4180Zitate) {
    EXPECT_EQ(Lesen(u"Name,Notes,Birthday\n"
                    u"\"Anna \"\"Nanni\"\" Bäcker\",\"zwei\nZeilen, mit Komma\",1979-01-03\n"
                    u"Ben,\"\",1980-02-29\n"
                    u"\"Cem\"x,,\"1981-03-04\"\n"
                    u"Dora,\"offen bis zum Ende\n"),
              (Erwartet{"Anna \"Nanni\" Bäcker = 3.1.1979", "Ben = 29.2.1980", "Cemx = 4.3.1981",
                        "Dora = Befund 1"}));
}

TEST(Csv, NamensspaltenInDeutschUndEnglisch) {
    EXPECT_EQ(Lesen(u"First Name,Middle Name,Last Name,Display Name,Birthday\n"
                    u"Anna,Maria,Bäcker,Nanni,1979-01-03\n"
                    u"Anna,Maria,Bäcker,,1979-01-03\n"
                    u"Anna,,,,1979-01-03\n"
                    u",,,,1979-01-03\n"),
              (Erwartet{"Nanni = 3.1.1979", "Anna Maria Bäcker = 3.1.1979", "Anna = 3.1.1979",
                        " = 3.1.1979"}));
    EXPECT_EQ(Lesen(u"\"Anrede\";\"Vorname\";\"Weitere Vornamen\";\"Nachname\";\"Geburtstag\"\n"
                    u"\"Frau\";\"Anna\";\"\";\"Bäcker\";\"3.1.1979\"\n"),
              (Erwartet{"Anna Bäcker = 3.1.1979"}));
    EXPECT_EQ(Lesen(u"\uFEFFNAME;ANZEIGENAME;GEBURTSTAG\nAnna;Nanni;03.01.1979\nBen;;03.01.1979\n"),
              (Erwartet{"Nanni = 3.1.1979", "Ben = 3.1.1979"}));
}

TEST(Csv, DatumsformenNachSprache) {
    // MM/TT/JJJJ under an English header only; Outlook's empty date is no birthday.
    EXPECT_EQ(
        Lesen(u"Name,Birthday\nA,1/3/1979\nB,0/0/00\nC,03.01.1979\nD,--01-03\nE,\n"),
        (Erwartet{"A = 3.1.1979", "B = Befund 1", "C = 3.1.1979", "D = Befund 2", "E = Befund 1"}));
    EXPECT_EQ(Lesen(u"Name;Geburtstag\nA;1/3/1979\nB;0.0.00\nC;1979-01-03\n"),
              (Erwartet{"A = Befund 4", "B = Befund 1", "C = 3.1.1979"}));
}

TEST(Csv, GeteiltesDatumVonThunderbird) {
    EXPECT_EQ(Lesen(u"Vorname,Nachname,Geburtsjahr,Geburtsmonat,Geburtstag\n"
                    u"Anna,Bäcker,1979,1,3\nBen,,,12,24\nCem,,,,\nDora,,1979,2,30\n"),
              (Erwartet{"Anna Bäcker = 3.1.1979", "Ben = Befund 2", "Cem = Befund 1",
                        "Dora = Befund 3"}));
    EXPECT_EQ(Lesen(u"Display Name,Birth Year,Birth Month,Birth Day\nAnna,1979,01,03\n"),
              (Erwartet{"Anna = 3.1.1979"}));
    // Without a month column, "Geburtstag" is a whole date again.
    EXPECT_EQ(Lesen(u"Name,Geburtsjahr,Geburtstag\nAnna,1979,03.01.1979\n"),
              (Erwartet{"Anna = 3.1.1979"}));
}

}  // namespace
