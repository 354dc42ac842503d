// The command line of a companion, read as GNU tools read theirs.
#include "begleiter/gemeinsam/Befehlszeile.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"
#include "tests/FakePlattform.h"
#include "tests/Hilfen.h"

namespace {

using gemeinsam::TOption;
using rtl::Text;

constexpr std::array<TOption, 3> Optionen{{
    {u'o', u"ausgabe", true},
    {u'q', u"leise", false},
    {0, u"erinnerung", true},
}};

// The command line as a line of text: each option as NAME=WERT, then the operands in [],
// or "!" and the message.
Text Lesen(std::vector<Text> argumente, const gemeinsam::TSystemschalter& system = {}) {
    const gemeinsam::TBefehlszeileAuswertung a =
        gemeinsam::BefehlszeileLesen(argumente, Optionen, system);
    if (a.Fehler) return u"!" + *a.Fehler;
    Text ergebnis;
    for (const auto& gesetzt : a.Befehlszeile.GetOptionen()) {
        ergebnis += rtl::Formatieren(u"%s=%s ", {gesetzt.Option->Lang, gesetzt.Wert});
    }
    for (const Text& operand : a.Befehlszeile.GetOperanden()) ergebnis += u"[" + operand + u"]";
    return ergebnis;
}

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
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lesen(fall.Argumente), fall.Erwartet) << testing::PrintToString(fall.Erwartet);
    }
}

TEST(Befehlszeile, MehrdeutigerAnfangIstEinFehler) {
    constexpr std::array<TOption, 2> zwei{{{0, u"eins"}, {0, u"einzeln"}}};
    const std::vector<Text> argumente{u"--ein"};
    EXPECT_EQ(gemeinsam::BefehlszeileLesen(argumente, zwei).Fehler,
              u"Option \"--ein\" ist mehrdeutig");
    const std::vector<Text> genau{u"--eins"};  // the whole name is never ambiguous
    EXPECT_FALSE(gemeinsam::BefehlszeileLesen(genau, zwei).Fehler);
}

// On Windows "/?" and "/H" ask for the help; every other switch written with '/' is a wrong
// command line rather than a file that is then missing.
TEST(Befehlszeile, SchalterDesSystems) {
    constexpr TOption hilfe{u'h', u"help"};
    const gemeinsam::TSystemschalter windows{u'/', &hilfe};
    const struct {
        std::vector<Text> Argumente;
        Text Erwartet;
    } faelle[] = {
        {{u"/?"}, u"help= "},
        {{u"/H"}, u"help= "},
        {{u"/h"}, u"help= "},
        {{u"a.vcf", u"/?"}, u"help= [a.vcf]"},
        {{u"/x"}, u"!unbekannter Schalter \"/x\""},
        {{u"/?", u"/x"}, u"!unbekannter Schalter \"/x\""},
        {{u"/hilfe"}, u"!unbekannter Schalter \"/hilfe\""},
        {{u"/??"}, u"!unbekannter Schalter \"/??\""},
        {{u"/o", u"l.txt"}, u"!unbekannter Schalter \"/o\"; Optionen beginnen mit \"-\": \"-o\""},
        {{u"/q"}, u"!unbekannter Schalter \"/q\"; Optionen beginnen mit \"-\": \"-q\""},
        // Paths stay operands: with a further separator, alone, or after "--".
        {{u"/Daten/a.vcf", u"/Daten\\b.vcf", u"/"}, u"[/Daten/a.vcf][/Daten\\b.vcf][/]"},
        {{u"--", u"/x", u"/?"}, u"[/x][/?]"},
        {{u"-o", u"/x"}, u"ausgabe=/x "},  // a value is never a switch
        {{u"--ausgabe", u"/?"}, u"ausgabe=/? "},
        {{u"C:\\a.vcf"}, u"[C:\\a.vcf]"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lesen(fall.Argumente, windows), fall.Erwartet)
            << testing::PrintToString(fall.Erwartet);
    }
    // Where the system has no such character, "/?" and "/x" are file names, as before.
    EXPECT_EQ(Lesen({u"/?", u"/x"}), u"[/?][/x]");
}

// Each option knows how many operands came before it, so that an option can hold for the
// operands after it ("-t 3 a.txt -t 14 b.txt").
TEST(Befehlszeile, OptionenWissenIhreStelleZwischenDenOperanden) {
    const std::vector<Text> argumente{u"-q",    u"a.txt",          u"-oX", u"b.txt",
                                      u"c.txt", u"--erinnerung=1", u"--",  u"-d"};
    const gemeinsam::TBefehlszeileAuswertung a = gemeinsam::BefehlszeileLesen(argumente, Optionen);
    ASSERT_FALSE(a.Fehler);
    std::vector<std::size_t> stellen;
    for (const auto& gesetzt : a.Befehlszeile.GetOptionen())
        stellen.push_back(gesetzt.Operandenvor);
    EXPECT_EQ(stellen, (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(a.Befehlszeile.GetOperanden().size(), 4U);
}

TEST(Befehlszeile, AnzahlNurAusZiffernImBereich) {
    EXPECT_EQ(gemeinsam::AnzahlLesen(u"1", 1, 99), 1);
    EXPECT_EQ(gemeinsam::AnzahlLesen(u"99", 1, 99), 99);
    EXPECT_EQ(gemeinsam::AnzahlLesen(u"007", 1, 99), 7);
    for (const rtl::TextView falsch :
         {u"", u"0", u"100", u"+5", u"-1", u" 5", u"5 ", u"x", u"0x10", u"99999999999999999999"}) {
        EXPECT_EQ(gemeinsam::AnzahlLesen(falsch, 1, 99), std::nullopt) << test::Utf8(falsch);
    }
}

}  // namespace
