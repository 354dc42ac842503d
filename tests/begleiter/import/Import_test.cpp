// geburtstag-import as a whole, against the in-memory platform: what goes where, the
// messages, the summary and the exit status.
#include "begleiter/import/Import.h"

#include <gtest/gtest.h>

#include "liste/Exitstatus.h"
#include "tests/FakePlattform.h"

namespace {

using rtl::Text;

// Four cards for the tests that read k.vcf: one with a full date, one whose BDAY has no year, one
// whose name holds a '|' and a control character, and one with no BDAY at all.
constexpr std::string_view Karten =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna B\xC3\xA4"
    "cker\r\nBDAY:1979-01-03\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ben\r\nBDAY:--1218\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cem|\x01Yilmaz\r\nBDAY:1980-02-29\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ohne\r\nEND:VCARD\r\n";

// Each TLauf keeps one platform across its calls, so a file written by one call is there for the
// next. A call only replaces the arguments before it runs the import.
struct TLauf {
    test::TFakePlattform Plattform;
    // Holds the status of the last call, and -1 before any call.
    int Status = -1;

    // Every run starts with the four cards available under the name k.vcf.
    TLauf() { Plattform.FDateien[u"k.vcf"] = std::string(Karten); }
    int operator()(std::initializer_list<rtl::TextView> argumente) {
        Plattform.ArgumenteSetzen(argumente);
        Status = kontakte::Importieren(Plattform);
        return Status;
    }
};

// Without -o the list goes to standard output. The status is ExitFehler because of the card
// without a year; a contact with no birthday alone still ends with ExitOk, as the next test shows.
TEST(Import, ListeAufDieStandardausgabe) {
    TLauf lauf;
    EXPECT_EQ(lauf({u"k.vcf"}), liste::ExitFehler);
    // Dates come out as DD.MM.YYYY. The '|' and the control character in Cem's name each become a
    // space, so the name cannot split the "Name | Datum" line.
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes,
              "Anna B\xC3\xA4"
              "cker | 03.01.1979\nCem  Yilmaz | 29.02.1980\n");
    // The summary wraps after a count, and the next line is indented to the width of
    // "geburtstag-import: ".
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: k.vcf: Ben: Geburtstag ohne Jahr (\"--1218\")\n"
              u"geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,\n"
              u"                   1 Kontakt ohne Geburtstag\n");
    EXPECT_EQ(lauf.Plattform.FProtokoll, u"") << "no text beside the list";
}

// Reads standard input ("-") and writes the list to standard output ("-o -"); the header line
// makes ';' the separator. The contact "Kein" with an empty date only counts as one without
// birthday and leaves the status at 0.
TEST(Import, AllesUebernommenGibtStatus0) {
    TLauf lauf;
    lauf.Plattform.FEingabe = "Name;Geburtstag\r\nJ\xF6rg;9.1.1957\r\nKein;\r\n";
    // The line end and the byte-order mark of this convention show in both outputs: the list gets
    // the mark and "\r\n", and the message also ends in "\r\n".
    lauf.Plattform.FTextkonvention = {u"\r\n", true};
    EXPECT_EQ(lauf({u"-", u"-o", u"-"}), liste::ExitOk);
    // The input name holds a byte that is no valid UTF-8; the list has the name in UTF-8.
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "\xEF\xBB\xBFJ\xC3\xB6rg | 09.01.1957\r\n");
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: 1 Geburtstag übernommen, 1 Kontakt ohne Geburtstag\r\n");
}

// Standard output that goes on a file holding something (">>" onto a list) gets no second
// byte-order mark; a new text does.
TEST(Import, ByteOrderMarkNurAmAnfangEinesTextes) {
    // Runs once with standard output as a new text and once as one that already holds something.
    for (const bool neu : {true, false}) {
        TLauf lauf;
        lauf.Plattform.FTextkonvention = {u"\r\n", true};
        lauf.Plattform.FAusgabeNeu = neu;
        lauf.Plattform.FEingabe = "Name;Geburtstag\r\nAnna;9.1.1957\r\n";
        EXPECT_EQ(lauf({u"-"}), liste::ExitOk);
        EXPECT_EQ(lauf.Plattform.FAusgabeBytes,
                  std::string(neu ? "\xEF\xBB\xBF" : "") + "Anna | 09.01.1957\r\n");
        // A new list file always begins a text.
        EXPECT_EQ(lauf({u"-o", u"neu.txt", u"-"}), liste::ExitOk);
        // The file from the second call gets the mark even in the run where standard output got
        // none.
        EXPECT_EQ(lauf.Plattform.FDateien[u"neu.txt"],
                  "\xEF\xBB\xBF"
                  "Anna | 09.01.1957\r\n");
    }
}

// A year that would make somebody older than 120 at the import is taken and named.
TEST(Import, UeberHundertzwanzigJahreWirdGenannt) {
    // The two dates lie one day apart, so the limit of 120 years, reckoned at the import, falls
    // between them. The warning still takes the contact and leaves the status at 0, and the
    // summary does not count it.
    TLauf lauf;
    lauf.Plattform.FEingabe = "Name;Geburtstag\nAlt;2.4.1904\nJung;3.4.1904\n";
    EXPECT_EQ(lauf({u"-"}), liste::ExitOk);
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "Alt | 02.04.1904\nJung | 03.04.1904\n");
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: Standardeingabe: Alt: übernommen, wäre aber über 120 Jahre "
              u"alt; ein Ersatzjahr? (\"2.4.1904\")\n"
              u"geburtstag-import: 2 Geburtstage übernommen\n");
}

// The list already has Anna in a single-byte encoding, and k.vcf is given twice. Only Cem is new.
// "3 schon in der Liste" counts Anna twice and Cem's second copy, so a contact taken earlier in
// the same run counts as already listed. The old line keeps its "3.1.1979" byte for byte, and the
// new line takes the list's "\r\n".
TEST(Import, AnhaengenOhneDoppelte) {
    TLauf lauf;
    lauf.Plattform.FDateien[u"liste.txt"] =
        "Anna B\xE4"
        "cker | 3.1.1979\r\n";  // ANSI
    EXPECT_EQ(lauf({u"-o", u"liste.txt", u"k.vcf", u"k.vcf"}), liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FDateien[u"liste.txt"],
              "Anna B\xE4"
              "cker | 3.1.1979\r\nCem  Yilmaz | 29.02.1980\r\n");
    // With the list going to a file, standard output stays empty.
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "");
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: k.vcf: Ben: Geburtstag ohne Jahr (\"--1218\")\n"
              u"geburtstag-import: k.vcf: Ben: Geburtstag ohne Jahr (\"--1218\")\n"
              u"geburtstag-import: 1 Geburtstag übernommen, 3 schon in der Liste, 2 ohne Jahr,\n"
              u"                   2 Kontakte ohne Geburtstag\n");

    // Nobody new: the list is not written again.
    const int ersetzungen = lauf.Plattform.FErsetzungen;
    // The long form --ausgabe= names the list just as -o does.
    lauf({u"--ausgabe=liste.txt", u"k.vcf"});
    // FErsetzungen counts how often the platform replaced a file; with no new contact the count
    // stays the same.
    EXPECT_EQ(lauf.Plattform.FErsetzungen, ersetzungen);
}

// A CSV with only its header still creates the list, empty, and the status is 0. The count uses
// the plural for 0.
TEST(Import, NeueListeWirdAngelegt) {
    TLauf lauf;
    lauf.Plattform.FDateien[u"leer.csv"] = "Name,Birthday\n";
    EXPECT_EQ(lauf({u"-o", u"neu.txt", u"leer.csv"}), liste::ExitOk);
    EXPECT_EQ(lauf.Plattform.FDateien[u"neu.txt"], "");
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"geburtstag-import: 0 Geburtstage übernommen\n");
}

TEST(Import, EineListeDieSichNichtErweiternLaesstBleibtUnberuehrt) {
    // The three lists are a line that is no entry, a byte-order mark followed by a cut-off
    // character, and a NUL. The NUL case is built with length 14, the 13 characters before the NUL
    // plus the NUL, since the literal alone would end at the NUL.
    const struct {
        std::string Liste;
        Text Meldung;
    } faelle[] = {
        {"Anna | 3.1.1979\nFalsch\x01 | 1.1\n",
         u"geburtstag-import: liste.txt: Fehlerhafter Eintrag: \"Falsch  | 1.1\"\n"},
        {"\xEF\xBB\xBF\xC3",
         u"geburtstag-import: Die Liste \"liste.txt\" ist kein lesbarer Text.\n"},
        {std::string("A | 1.1.2000\n\0", 14),
         u"geburtstag-import: Die Liste \"liste.txt\" enthält ein NUL-Zeichen.\n"},
    };
    for (const auto& fall : faelle) {
        TLauf lauf;
        lauf.Plattform.FDateien[u"liste.txt"] = fall.Liste;
        // Every case ends with ExitFehler, leaves the file as it was and replaces nothing.
        EXPECT_EQ(lauf({u"-o", u"liste.txt", u"k.vcf"}), liste::ExitFehler);
        EXPECT_EQ(lauf.Plattform.FDateien[u"liste.txt"], fall.Liste);
        EXPECT_EQ(lauf.Plattform.FErsetzungen, 0);
        // The one message is the whole error output: no contact of k.vcf and no summary is
        // reported, so a faulty list ends the run before any contact is named.
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, fall.Meldung);
    }
    TLauf lauf;
    lauf.Plattform.FDateien[u"liste.txt"] = "";
    // FUnlesbar makes reading the existing list fail, which has a message of its own.
    lauf.Plattform.FUnlesbar.insert(u"liste.txt");
    EXPECT_EQ(lauf({u"-o", u"liste.txt", u"k.vcf"}), liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: Die Datei \"liste.txt\" konnte nicht gelesen werden.\n");
}

// Five inputs: a missing file, a CSV without a birthday column, a file whose bytes are no readable
// text, unreadable standard input, and k.vcf. Each fault gets one message in argument order, and
// the contacts of the readable input are still listed.
TEST(Import, UnlesbareEingabenUndDerRest) {
    TLauf lauf;
    lauf.Plattform.FDateien[u"tabelle.csv"] = "Name,Telefon\nAnna,1\n";
    lauf.Plattform.FDateien[u"kaputt.vcf"] =
        "\xFF\xFE"
        "B";
    lauf.Plattform.FEingabeUnlesbar = true;
    EXPECT_EQ(lauf({u"fehlt.vcf", u"tabelle.csv", u"kaputt.vcf", u"-", u"k.vcf"}),
              liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes,
              "Anna B\xC3\xA4"
              "cker | 03.01.1979\nCem  Yilmaz | 29.02.1980\n")
        << "the rest is still written";
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: Die Datei \"fehlt.vcf\" existiert nicht.\n"
              u"geburtstag-import: tabelle.csv: weder vCard noch CSV mit Geburtstagsspalte\n"
              u"geburtstag-import: Die Datei \"kaputt.vcf\" ist kein lesbarer Text.\n"
              u"geburtstag-import: Die Standardeingabe konnte nicht gelesen werden.\n"
              u"geburtstag-import: k.vcf: Ben: Geburtstag ohne Jahr (\"--1218\")\n"
              u"geburtstag-import: 2 Geburtstage übernommen, 1 ohne Jahr,\n"
              u"                   1 Kontakt ohne Geburtstag\n");
}

// In a message, the escape character in a name shows as a space ("C [31m"). "1.1" without a year
// counts as an unreadable date, not as a birthday without year. The name from standard input holds
// a letter that the list's single-byte encoding cannot show, so it is left out and counted on its
// own.
TEST(Import, JederAusgelasseneKontaktWirdGenannt) {
    TLauf lauf;
    lauf.Plattform.FDateien[u"k.csv"] =
        "Name;Geburtstag\n;1.1.2000\nA;31.02.2000\nB;am Montag\nC\x1B[31m;1.1\n";
    lauf.Plattform.FDateien[u"liste.txt"] = "X\xE4 | 1.1.2000\n";  // ANSI
    lauf.Plattform.FEingabe = "Name,Birthday\n\xC5\x81ukasz,1990-01-01\n";
    EXPECT_EQ(lauf({u"-o", u"liste.txt", u"k.csv", u"-"}), liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: k.csv: Kontakt ohne Namen (\"1.1.2000\")\n"
              u"geburtstag-import: k.csv: A: unmögliches Datum (\"31.02.2000\")\n"
              u"geburtstag-import: k.csv: B: unlesbares Datum (\"am Montag\")\n"
              u"geburtstag-import: k.csv: C [31m: unlesbares Datum (\"1.1\")\n"
              u"geburtstag-import: Standardeingabe: Łukasz: Name in der Kodierung der Liste "
              u"nicht darstellbar (\"1990-01-01\")\n"
              u"geburtstag-import: 0 Geburtstage übernommen, 1 mit unmöglichem Datum,\n"
              u"                   2 mit unlesbarem Datum, 1 ohne Namen,\n"
              u"                   1 in der Kodierung der Liste nicht darstellbar\n");
}

// A quoted field that never closes takes in the rest of the file: said, and status 1.
TEST(Import, OffenesAnfuehrungszeichenWirdGemeldet) {
    // The quote opened before Ben runs to the end of the file, so Ben's and Cem's rows become one
    // field. Anna is still taken, the swallowed row counts as a contact without birthday, and the
    // message makes the status ExitFehler.
    TLauf lauf;
    lauf.Plattform.FDateien[u"offen.csv"] =
        "Name,Birthday\nAnna,1980-01-02\n\"Ben,1981-01-01\nCem,1982-02-03\n";
    EXPECT_EQ(lauf({u"offen.csv"}), liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "Anna | 02.01.1980\n");
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: offen.csv: Anführungszeichen ohne Ende; der Rest steht im "
              u"Feld (\"Ben,1981-01-01\")\n"
              u"geburtstag-import: 1 Geburtstag übernommen, 1 Kontakt ohne Geburtstag\n");
}

// Giving no file at all is a usage error, and the message points to the help.
TEST(Import, FalscherAufruf) {
    TLauf lauf;
    EXPECT_EQ(lauf({}), liste::ExitAufruffehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-import: Es wurde keine Datei angegeben.\n"
              u"\"geburtstag-import --help\" zeigt die Hilfe.\n");
    // An -o with no value after it is also a usage error, and k.vcf is not listed.
    TLauf ohneWert;
    EXPECT_EQ(ohneWert({u"k.vcf", u"-o"}), liste::ExitAufruffehler);
    EXPECT_EQ(ohneWert.Plattform.FAusgabeBytes, "");
}

TEST(Import, SchreibfehlerDerListe) {
    TLauf lauf;
    // Makes the replacement of the list fail with code 28.
    lauf.Plattform.FErsetzenFehler = 28;
    EXPECT_EQ(lauf({u"-o", u"neu.txt", u"k.vcf"}), liste::ExitFehler);
    // A failed replacement leaves no list file behind.
    EXPECT_EQ(lauf.Plattform.FDateien.count(u"neu.txt"), 0u);
    // The message is searched for, not compared, because the message for Ben comes before it.
    EXPECT_NE(lauf.Plattform.FFehlerausgabe.find(
                  u"geburtstag-import: Die Datei \"neu.txt\" konnte nicht geschrieben werden: "
                  u"Systemfehler 28 (Fehlercode 28).\n"),
              Text::npos);
    // After the failed write the summary says "nicht übernommen" and keeps the same counts.
    EXPECT_TRUE(lauf.Plattform.FFehlerausgabe.ends_with(
        u"geburtstag-import: 2 Geburtstage nicht übernommen, 1 ohne Jahr,\n"
        u"                   1 Kontakt ohne Geburtstag\n"));
}

}  // namespace
