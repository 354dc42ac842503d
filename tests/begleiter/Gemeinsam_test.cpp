// The pieces both companion programs share: the command line, the frame with --help,
// --version, messages and exit statuses, reading inputs and writing results.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/Programm.h"
#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Befehlszeile.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "rtl/Fehler.h"
#include "tests/FakePlattform.h"

namespace {

using gemeinsam::TOption;
using rtl::Text;

// Three options: -o/--ausgabe takes a value, -q/--leise takes none, and --erinnerung has no short
// form (0) and takes a value.
constexpr std::array<TOption, 3> Optionen{{
    {u'o', u"ausgabe", true},
    {u'q', u"leise", false},
    {0, u"erinnerung", true},
}};

// The command line as a line of text: each option as NAME=WERT, then the operands in [],
// or "!" and the message.
Text Lesen(std::vector<Text> argumente) {
    // On a parse error the result is only "!" and the message, with no options or operands.
    const gemeinsam::TBefehlszeileAuswertung a = gemeinsam::BefehlszeileLesen(argumente, Optionen);
    if (a.Fehler) return u"!" + *a.Fehler;
    Text ergebnis;
    // Options come out in the order given, each as "NAME=WERT" and a trailing space. A flag
    // without a value shows as "leise= ".
    for (const auto& gesetzt : a.Befehlszeile.GetOptionen()) {
        ergebnis += rtl::Formatieren(u"%s=%s ", {gesetzt.Option->Lang, gesetzt.Wert});
    }
    for (const Text& operand : a.Befehlszeile.GetOperanden()) ergebnis += u"[" + operand + u"]";
    return ergebnis;
}

// Traces: "-qoliste.txt" sets q, then o takes the rest of the argument as its value. "--aus" is a
// unique start of "ausgabe". Repeated options are kept in order, with each value. The pieces "--"
// and "=3" join into the single argument "--=3", which is reported as the unknown option "--". A
// missing value is an error even after an operand.
TEST(Befehlszeile, LiestWieGnuWerkzeuge) {
    const struct {
        std::vector<Text> Argumente;
        Text Erwartet;
    } faelle[] = {
        {{}, u""},
        {{u"a.vcf", u"b.csv"}, u"[a.vcf][b.csv]"},
        {{u"-o", u"liste.txt", u"a.vcf"}, u"ausgabe=liste.txt [a.vcf]"},
        {{u"-oliste.txt", u"a.vcf"}, u"ausgabe=liste.txt [a.vcf]"},
        {{u"-qoliste.txt"}, u"leise= ausgabe=liste.txt "},
        {{u"--ausgabe", u"l.txt"}, u"ausgabe=l.txt "},
        {{u"--ausgabe=l.txt"}, u"ausgabe=l.txt "},
        {{u"--ausgabe="}, u"ausgabe= "},
        {{u"--aus=l.txt"}, u"ausgabe=l.txt "},                    // an unambiguous beginning
        {{u"a.vcf", u"-q", u"b.vcf"}, u"leise= [a.vcf][b.vcf]"},  // options anywhere
        {{u"-"}, u"[-]"},                                         // standard input
        {{u"--", u"-q", u"--x", u"-"}, u"[-q][--x][-]"},          // "--" ends the options
        {{u"-o", u"-"}, u"ausgabe=- "},
        {{u"-o", u"--"}, u"ausgabe=-- "},  // a value may look like an option
        {{u"--erinnerung", u"3", u"-o", u"a", u"-o", u"b"}, u"erinnerung=3 ausgabe=a ausgabe=b "},
        {{u"-x"}, u"!unbekannte Option \"-x\""},
        {{u"-qx"}, u"!unbekannte Option \"-x\""},
        {{u"--xyz"}, u"!unbekannte Option \"--xyz\""},
        {{u"--"
          u"=3"},
         u"!unbekannte Option \"--\""},
        {{u"-o"}, u"!Option \"-o\" braucht einen Wert"},
        {{u"a", u"--ausgabe"}, u"!Option \"--ausgabe\" braucht einen Wert"},
        {{u"--leise=ja"}, u"!Option \"--leise\" nimmt keinen Wert"},
    };
    // The expected text is printed on failure so that the failing case can be found in the table.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lesen(fall.Argumente), fall.Erwartet) << testing::PrintToString(fall.Erwartet);
    }
}

// "--ein" starts both "eins" and "einzeln", so the parse reports it as ambiguous instead of
// picking one.
TEST(Befehlszeile, MehrdeutigerAnfangIstEinFehler) {
    constexpr std::array<TOption, 2> zwei{{{0, u"eins"}, {0, u"einzeln"}}};
    const std::vector<Text> argumente{u"--ein"};
    EXPECT_EQ(gemeinsam::BefehlszeileLesen(argumente, zwei).Fehler,
              u"Option \"--ein\" ist mehrdeutig");
    const std::vector<Text> genau{u"--eins"};  // the whole name is never ambiguous
    EXPECT_FALSE(gemeinsam::BefehlszeileLesen(genau, zwei).Fehler);
}

// A program on the frame that echoes its operands and returns the status it is told.
struct TLauf {
    // The in-memory platform. Its FProtokoll is what went to standard output, and its
    // FFehlerausgabe what went to error output.
    test::TFakePlattform Plattform;
    // The exit status of the last start; -1 until a start has run.
    int Status = -1;
    // Filled only when the default body runs, so an empty list after a start means the body was
    // never called.
    std::vector<Text> Operanden;

    // Sets the arguments on the fake platform and runs the frame. Without a given body, it runs
    // one that records the operands and returns ExitOk.
    int Starten(std::initializer_list<rtl::TextView> argumente,
                const gemeinsam::TAusfuehrung& ausfuehren = nullptr) {
        Plattform.ArgumenteSetzen(argumente);
        // The options and program details are static, so they outlive every start. The frame reads
        // the name and usage text from angaben.
        static constexpr std::array<TOption, 1> optionen{{{u'o', u"ausgabe", true}}};
        static const gemeinsam::TProgrammangaben angaben{
            u"geburtstag-probe", u"Aufruf: geburtstag-probe DATEI\n", optionen};
        Status = gemeinsam::Starten(
            Plattform, angaben,
            ausfuehren ? ausfuehren
                       : [this](gemeinsam::TBegleiter&, const gemeinsam::TBefehlszeile& b) {
                             Operanden = b.GetOperanden();
                             return app::ExitOk;
                         });
        return Status;
    }
};

// --help, -h and the start "--he" all print only the usage text to standard output and return
// ExitOk without running the body, even with an operand. For --version, the fake's CRLF text
// convention turns every line end into "\r\n". The GEBURTSTAG_VERSION literal joins the
// surrounding UTF-16 literals.
TEST(Begleiter, HilfeUndVersionAufDerStandardausgabe) {
    for (const rtl::TextView hilfe : {u"--help", u"-h", u"--he"}) {
        TLauf lauf;
        EXPECT_EQ(lauf.Starten({u"x.vcf", hilfe}), app::ExitOk);
        EXPECT_EQ(lauf.Plattform.FProtokoll, u"Aufruf: geburtstag-probe DATEI\n");
        EXPECT_TRUE(lauf.Operanden.empty()) << "the program does not run";
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"");
    }
    TLauf lauf;
    lauf.Plattform.FTextkonvention = {u"\r\n", true};
    EXPECT_EQ(lauf.Starten({u"--version"}), app::ExitOk);
    EXPECT_EQ(lauf.Plattform.FProtokoll,
              u"geburtstag-probe (geburtstag) " GEBURTSTAG_VERSION
              "\r\nCopyright 2025-2026 Das geburtstag-Projekt\r\n"
              u"Lizenz: Expat (MIT) <https://example.org/geburtstag/>\r\n");
}

// A bad command line gives ExitAufruffehler. The message, prefixed with the program name, goes to
// error output together with a hint to --help. Nothing goes to standard output.
TEST(Begleiter, FalscheBefehlszeileGibtStatus2UndDenHinweis) {
    TLauf lauf;
    EXPECT_EQ(lauf.Starten({u"--gibtsnicht"}), app::ExitAufruffehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-probe: unbekannte Option \"--gibtsnicht\"\n"
              u"\"geburtstag-probe --help\" zeigt die Hilfe.\n");
    EXPECT_EQ(lauf.Plattform.FProtokoll, u"");
}

// "-" reaches the body as an ordinary operand, in order with the others.
TEST(Begleiter, DasProgrammBekommtSeineOperanden) {
    TLauf lauf;
    EXPECT_EQ(lauf.Starten({u"-", u"a.vcf"}), app::ExitOk);
    EXPECT_EQ(lauf.Operanden, (std::vector<Text>{u"-", u"a.vcf"}));
}

// Each exception thrown by the body ends the run with ExitFehler and a message prefixed with the
// program name. EEinAusgabeFehler shows its own text, bad_alloc a fixed memory message, and any
// other std exception a generic internal-error message.
TEST(Begleiter, FehlerWerdenGemeldetUndGebenStatus1) {
    const struct {
        std::function<void()> Wurf;
        Text Meldung;
    } faelle[] = {
        {[] { throw rtl::EEinAusgabeFehler(u"Die Ausgabe klemmt."); }, u"Die Ausgabe klemmt."},
        {[] { throw std::bad_alloc(); }, u"Zu wenig Arbeitsspeicher."},
        {[] { throw std::logic_error("x"); }, u"Unerwarteter interner Fehler."},
    };
    for (const auto& fall : faelle) {
        TLauf lauf;
        EXPECT_EQ(lauf.Starten({u"a"},
                               [&](gemeinsam::TBegleiter&, const gemeinsam::TBefehlszeile&) {
                                   fall.Wurf();
                                   return app::ExitOk;
                               }),
                  app::ExitFehler);
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"geburtstag-probe: " + fall.Meldung + u"\n");
    }
}

// The body returns ExitOk, but the fake's flush fails afterwards. The frame reports
// "Schreibfehler" and turns the status into ExitFehler.
TEST(Begleiter, NichtGeleerteAusgabeGibtStatus1) {
    TLauf lauf;
    lauf.Plattform.FLeerenSchlaegtFehl = true;
    EXPECT_EQ(lauf.Starten({u"a"}), app::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"geburtstag-probe: Schreibfehler\n");
}

// A name reads that file, and "-" reads standard input, which the fake hands over in 4-byte pieces
// that must be joined. Each call replaces the contents of bytes, shown by the initial "alt"
// vanishing. An absent file gives Fehlt, and a file or input marked unreadable gives Unlesbar. The
// message names standard input instead of a file for "-".
TEST(Eingabe, DateiOderStandardeingabe) {
    test::TFakePlattform plattform;
    plattform.FDateien[u"a.vcf"] = "Datei";
    plattform.FUnlesbar.insert(u"gesperrt.vcf");
    plattform.FEingabe = "Eingabe in Stuecken";
    plattform.FEingabeStueck = 4;
    std::string bytes = "alt";
    EXPECT_EQ(gemeinsam::EingabeLesen(plattform, u"a.vcf", bytes), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(bytes, "Datei");
    EXPECT_EQ(gemeinsam::EingabeLesen(plattform, u"-", bytes), gemeinsam::TEingabe::Ok);
    EXPECT_EQ(bytes, "Eingabe in Stuecken");
    EXPECT_EQ(gemeinsam::EingabeLesen(plattform, u"fehlt.vcf", bytes), gemeinsam::TEingabe::Fehlt);
    EXPECT_EQ(gemeinsam::EingabeLesen(plattform, u"gesperrt.vcf", bytes),
              gemeinsam::TEingabe::Unlesbar);
    plattform.FEingabeUnlesbar = true;
    EXPECT_EQ(gemeinsam::EingabeLesen(plattform, u"-", bytes), gemeinsam::TEingabe::Unlesbar);

    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Fehlt, u"x.vcf"),
              u"Die Datei \"x.vcf\" existiert nicht.");
    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Unlesbar, u"x.vcf"),
              u"Die Datei \"x.vcf\" konnte nicht gelesen werden.");
    EXPECT_EQ(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Unlesbar, u"-"),
              u"Die Standardeingabe konnte nicht gelesen werden.");
}

// The lines of a file or of standard input in pieces (a line across piece ends whole, UTF-16
// split between its bytes), and no line of what cannot be read or decoded.
TEST(Eingabe, ZeilenEinlesen) {
    test::TFakePlattform plattform;
    // CRLF line ends; the empty line between the two lines is not passed on.
    plattform.FDateien[u"a.vcf"] = "eins\r\n\r\nzwei";
    // A UTF-16LE byte order mark followed by one odd byte, which cannot be decoded and so gives
    // KeinText.
    plattform.FDateien[u"kaputt.vcf"] =
        "\xFF\xFE"
        "B";
    plattform.FUnlesbar.insert(u"gesperrt.vcf");
    // The length 20 is given explicitly because the UTF-16LE bytes contain NULs, which would end a
    // plain C-string literal.
    plattform.FEingabe = std::string(
        "\xFF\xFE"
        "J\0\xF6\0r\0g\0\n\0v\0i\0e\0r\0",
        20);
    // Three-byte pieces split UTF-16 code units across reads, so the reader must carry bytes over
    // between pieces.
    plattform.FEingabeStueck = 3;
    auto lesen = [&plattform](rtl::TextView name, std::vector<rtl::Text>& zeilen) {
        // Cleared on each call, so the final empty check shows that an unreadable file delivers no
        // lines.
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
    EXPECT_TRUE(zeilen.empty());
}

// Every line end is accepted: LF, CRLF and a lone CR. A BOM selects UTF-8 or UTF-16 and sets
// MitMarke. Bytes that are not UTF-8 without a BOM are read with the given Windows-1252 table, and
// the vertical tab comes out as "|". Reading stops at a NUL, so "c" after "b\0" is lost. A BOM
// followed by undecodable bytes gives no result at all.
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
    for (const auto& fall : faelle) {
        std::vector<Text> zeilen;
        const auto art = rtl::ZeilenLesen(fall.Bytes, rtl::Windows1252(), [&](rtl::TextView z) {
            zeilen.emplace_back(z);
            return true;
        });
        // For cases without an expected encoding only the absent result is checked; their lines
        // are not compared.
        ASSERT_EQ(art.has_value(), fall.Kodierung.has_value()) << fall.Bytes;
        if (!art) continue;
        EXPECT_EQ(art->Kodierung, *fall.Kodierung) << fall.Bytes;
        EXPECT_EQ(art->MitMarke, fall.MitMarke) << fall.Bytes;
        EXPECT_EQ(zeilen, fall.Zeilen) << fall.Bytes;
    }
}

// "-" writes the bytes unchanged to standard output, keeping NULs and appending each write to the
// last. A file name replaces that file's contents. When the fake's replace fails with code 28, the
// call returns false, the old contents stay and the message with the code goes to error output.
TEST(Ausgabe, StandardausgabeOderDatei) {
    test::TFakePlattform plattform;
    constexpr std::array<TOption, 0> keine{};
    const gemeinsam::TProgrammangaben angaben{u"geburtstag-probe", u"", keine};
    // The companion pairs the platform with the program details; its name prefixes every message
    // written through it.
    gemeinsam::TBegleiter begleiter(plattform, angaben);

    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"-", std::string_view("a\0b", 3)));
    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"-", "c"));
    EXPECT_EQ(plattform.FAusgabeBytes, std::string("a\0bc", 4));

    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"liste.txt", "neu"));
    EXPECT_EQ(plattform.FDateien[u"liste.txt"], "neu");
    EXPECT_EQ(plattform.FFehlerausgabe, u"");

    plattform.FErsetzenFehler = 28;
    EXPECT_FALSE(gemeinsam::ErgebnisSchreiben(begleiter, u"liste.txt", "anders"));
    EXPECT_EQ(plattform.FDateien[u"liste.txt"], "neu");
    EXPECT_EQ(plattform.FFehlerausgabe,
              u"geburtstag-probe: Die Datei \"liste.txt\" konnte nicht geschrieben werden: "
              u"Systemfehler 28 (Fehlercode 28).\n");
}

}  // namespace
