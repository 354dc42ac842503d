// CSV as the exporters write it, on decoded lines.
#include "begleiter/import/Csv.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/Hilfen.h"

namespace {

using rtl::Text;

// The contact as "Name = T.M.J" (or the finding's number for anything but a whole date).
std::string Zeigen(const kontakte::TKontakt& k) {
    const auto& d = k.Geburtstag;
    return test::Utf8(k.Name) + " = " +
           (d.Befund == kontakte::TBefund::Ok
                ? std::to_string(d.Tag) + "." + std::to_string(d.Monat) + "." +
                      std::to_string(d.Jahr)
                : "Befund " + std::to_string(static_cast<int>(d.Befund)));
}

std::vector<std::string> Lesen(rtl::TextView text) {
    const kontakte::TCsvErgebnis ergebnis = kontakte::CsvLesen(test::Zeilen(text));
    std::vector<std::string> zeilen;
    if (!ergebnis.MitGeburtstagsspalte) zeilen.push_back("keine Geburtstagsspalte");
    for (const kontakte::TKontakt& k : ergebnis.Kontakte) zeilen.push_back(Zeigen(k));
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
        // A record of blank fields (spaces, a TAB) is no contact, as an empty one is not.
        {u"Name;Geburtstag\n ; \n\t;  \nAnna;03.01.1979\n", {"Anna = 3.1.1979"}},
        // A tie: as many ';' as ',' in the header (German Excel, column titles with commas);
        // ';' wins, and TAB before both. The wrong choice would find no birthday column.
        {u"Name;Geburtstag;Telefon, privat;Telefon, dienstlich, mobil\n"
         u"Anna;03.01.1979;0170 1;0170 2, 0170 3\n",
         {"Anna = 3.1.1979"}},
        {u"Name\tGeburtstag\tNotiz; kurz; lang\nAnna\t03.01.1979\tx; y; z\n", {"Anna = 3.1.1979"}},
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

// Dates A/B/JJJJ in the order the file proves, else the one the column's language gives.
TEST(Csv, DatumsfolgeAusDerDatei) {
    using kontakte::TFolgenquelle;
    const rtl::TextView kopf = u"Name,Birthday\n";
    const struct {
        rtl::TextView Zeilen;
        std::optional<bool> Vorgabe;
        TFolgenquelle Quelle;
        Erwartet Kontakte;
    } faelle[] = {
        {u"A,3/4/1975\nB,14/3/1980\n",
         std::nullopt,
         TFolgenquelle::Bewiesen,
         {"A = 3.4.1975", "B = 14.3.1980"}},
        // The proof may come after the dates it decides.
        {u"A,3/4/1975\nB,3/14/1980\n",
         std::nullopt,
         TFolgenquelle::Bewiesen,
         {"A = 4.3.1975", "B = 14.3.1980"}},
        {u"A,3/4/1975\nB,5/5/1990\n",
         std::nullopt,
         TFolgenquelle::Angenommen,
         {"A = 4.3.1975", "B = 5.5.1990"}},
        {u"B,5/5/1990\nC,1975-04-03\n",
         std::nullopt,
         TFolgenquelle::Keine,
         {"B = 5.5.1990", "C = 3.4.1975"}},
        // Both orders proved: nothing whose reading depends on them; 5/5 is the same either way.
        {u"A,3/4/1975\nB,14/3/1980\nC,3/14/1981\nD,5/5/1990\nE,13/13/1990\n",
         std::nullopt,
         TFolgenquelle::Widerspruch,
         {"A = Befund 5", "B = Befund 5", "C = Befund 5", "D = 5.5.1990", "E = Befund 3"}},
        {u"A,3/4/1975\nB,3/14/1980\n",
         false,
         TFolgenquelle::Vorgabe,
         {"A = 3.4.1975", "B = Befund 3"}},
        {u"A,3/4/1975\nB,14/3/1980\nC,3/14/1981\n",
         true,
         TFolgenquelle::Vorgabe,
         {"A = 4.3.1975", "B = Befund 3", "C = 14.3.1981"}},
    };
    for (const auto& fall : faelle) {
        kontakte::TCsvLeser leser(fall.Vorgabe);
        for (const Text& zeile : test::Zeilen(Text(kopf) + Text(fall.Zeilen))) leser.Zeile(zeile);
        const kontakte::TCsvErgebnis ergebnis = leser.Ende();
        Erwartet kontakte;
        for (const kontakte::TKontakt& k : ergebnis.Kontakte) kontakte.push_back(Zeigen(k));
        EXPECT_EQ(kontakte, fall.Kontakte) << test::Utf8(fall.Zeilen);
        EXPECT_EQ(ergebnis.Folgenquelle, fall.Quelle) << test::Utf8(fall.Zeilen);
    }
    // The file that contradicts itself names a date of each side.
    kontakte::TCsvLeser leser;
    for (const Text& zeile : test::Zeilen(u"Name,Birthday\nA,3/14/1981\nB,14/3/1980\n")) {
        leser.Zeile(zeile);
    }
    const kontakte::TCsvErgebnis ergebnis = leser.Ende();
    EXPECT_EQ(ergebnis.BeweisTagZuerst, u"14/3/1980");
    EXPECT_EQ(ergebnis.BeweisMonatZuerst, u"3/14/1981");
}

// Outlook's wedding day, beside the birthday; a date A/B/JJJJ in it counts for the order.
TEST(Csv, HochzeitstagVonOutlook) {
    auto tage = [](rtl::TextView text) {
        std::vector<std::string> zeilen;
        for (const kontakte::TKontakt& k : kontakte::CsvLesen(test::Zeilen(text)).Kontakte) {
            for (const kontakte::TJahrestag& t : k.Jahrestage) {
                zeilen.push_back(test::Utf8(k.Name) + ": " + test::Utf8(t.Bezeichnung) + " " +
                                 std::to_string(t.Datum.Tag) + "." + std::to_string(t.Datum.Monat) +
                                 "." + std::to_string(t.Datum.Jahr) + " " +
                                 std::to_string(static_cast<int>(t.Datum.Befund)));
            }
        }
        return zeilen;
    };
    EXPECT_EQ(tage(u"Name;Geburtstag;Jahrestag\nA;3.1.1979;18.6.2005\nB;3.1.1980;0.0.00\n"),
              (Erwartet{"A: Hochzeit 18.6.2005 0", "B: Hochzeit 0.0.0 1"}));
    // 18/6/2005 proves day first for the birthday 3/4/1975 too.
    EXPECT_EQ(Lesen(u"Name,Birthday,Anniversary\nA,3/4/1975,18/6/2005\nB,,0/0/00\n"),
              (Erwartet{"A = 3.4.1975", "B = Befund 1"}));
    EXPECT_EQ(tage(u"Name,Birthday,Anniversary\nA,3/4/1975,18/6/2005\n"),
              (Erwartet{"A: Hochzeit 18.6.2005 0"}));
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
