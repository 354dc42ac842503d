// The frame a companion runs in: help, version, wrong command lines, failures, the exit status.
#include "begleiter/gemeinsam/Begleiter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Befehlszeile.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"
#include "tests/FakePlattform.h"

namespace {

using gemeinsam::TOption;
using rtl::Text;

// A program on the frame that echoes its operands and returns the status it is told.
struct TLauf {
    // The fake takes the arguments and records standard output in FProtokoll and error output in
    // FFehlerausgabe.
    test::TFakePlattform Plattform;
    // Holds -1 until Starten stores the frame's exit status.
    int Status = -1;
    // Only the default program fills this, so an empty list after a run with operands shows the
    // program was never called.
    std::vector<Text> Operanden;

    // Sets the arguments on the fake, then runs the frame with one option "-o"/"--ausgabe" that
    // takes a value, plus a usage text. Without an ausfuehren, the default program records the
    // operands and returns ExitOk.
    int Starten(std::initializer_list<rtl::TextView> argumente,
                const gemeinsam::TAusfuehrung& ausfuehren = nullptr) {
        Plattform.ArgumenteSetzen(argumente);
        // Static, so the options and the program data are built once and shared by every run.
        static constexpr std::array<TOption, 1> optionen{{{u'o', u"ausgabe", true}}};
        static const gemeinsam::TProgrammangaben angaben{
            u"geburtstag-probe", u"Aufruf: geburtstag-probe DATEI\n", optionen};
        Status = gemeinsam::Starten(
            Plattform, angaben,
            ausfuehren ? ausfuehren
                       : [this](gemeinsam::TBegleiter&, const gemeinsam::TBefehlszeile& b) {
                             Operanden = b.GetOperanden();
                             return liste::ExitOk;
                         });
        return Status;
    }
};

TEST(Begleiter, HilfeUndVersionAufDerStandardausgabe) {
    // Help is found after an operand and under the abbreviation "--he"; the usage text is printed
    // and the program is skipped.
    for (const rtl::TextView hilfe : {u"--help", u"-h", u"--he"}) {
        TLauf lauf;
        EXPECT_EQ(lauf.Starten({u"x.vcf", hilfe}), liste::ExitOk);
        EXPECT_EQ(lauf.Plattform.FProtokoll, u"Aufruf: geburtstag-probe DATEI\n");
        EXPECT_TRUE(lauf.Operanden.empty()) << "the program does not run";
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"");
    }
    TLauf lauf;
    // With the CR LF convention, every line of the version text ends in "\r\n".
    lauf.Plattform.FTextkonvention = {u"\r\n", true};
    EXPECT_EQ(lauf.Starten({u"--version"}), liste::ExitOk);
    EXPECT_EQ(lauf.Plattform.FProtokoll,
              u"geburtstag-probe (geburtstag) 1.01\r\n"
              u"Copyright 2025-2026 Das geburtstag-Projekt\r\n"
              u"Lizenz: Expat (MIT) <https://example.org/geburtstag/>\r\n");
}

TEST(Begleiter, FalscheBefehlszeileGibtStatus2UndDenHinweis) {
    TLauf lauf;
    // An unknown option gives status 2, the message behind the program name plus a hint to
    // "--help", and nothing on standard output.
    EXPECT_EQ(lauf.Starten({u"--gibtsnicht"}), liste::ExitAufruffehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-probe: unbekannte Option \"--gibtsnicht\"\n"
              u"\"geburtstag-probe --help\" zeigt die Hilfe.\n");
    EXPECT_EQ(lauf.Plattform.FProtokoll, u"");
}

// The frame takes the platform's switch character: with '/' the help and the usage error,
// without it a file name the program is given.
TEST(Begleiter, SchalterDesSystems) {
    for (const rtl::TextView hilfe : {u"/?", u"/H", u"/h"}) {
        TLauf lauf;
        // With '/' as the switch character, "/?", "/H" and "/h" each print the help.
        lauf.Plattform.FSchalterzeichen = u'/';
        EXPECT_EQ(lauf.Starten({hilfe}), liste::ExitOk);
        EXPECT_EQ(lauf.Plattform.FProtokoll, u"Aufruf: geburtstag-probe DATEI\n");
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"");
    }
    TLauf windows;
    windows.Plattform.FSchalterzeichen = u'/';
    // The unknown switch stops the run before the program starts, although "a.vcf" is a valid
    // operand.
    EXPECT_EQ(windows.Starten({u"/x", u"a.vcf"}), liste::ExitAufruffehler);
    EXPECT_EQ(windows.Plattform.FFehlerausgabe,
              u"geburtstag-probe: unbekannter Schalter \"/x\"\n"
              u"\"geburtstag-probe --help\" zeigt die Hilfe.\n");
    EXPECT_TRUE(windows.Operanden.empty()) << "the program does not run";
    TLauf posix;
    // With no switch character set, "/?" goes to the program as an operand.
    EXPECT_EQ(posix.Starten({u"/?"}), liste::ExitOk);
    EXPECT_EQ(posix.Operanden, (std::vector<Text>{u"/?"}));
}

TEST(Begleiter, DasProgrammBekommtSeineOperanden) {
    TLauf lauf;
    // "-" is handed on like any other operand, in its place.
    EXPECT_EQ(lauf.Starten({u"-", u"a.vcf"}), liste::ExitOk);
    EXPECT_EQ(lauf.Operanden, (std::vector<Text>{u"-", u"a.vcf"}));
}

TEST(Begleiter, AufzaehlungUmbrichtNach79Spalten) {
    // "geburtstag-probe: " takes 18 columns; a part and its comma must end by column 79. A
    // character beyond the basic plane takes one column, though two units.
    test::TFakePlattform plattform;
    constexpr std::array<TOption, 0> keine{};
    const gemeinsam::TProgrammangaben angaben{u"geburtstag-probe", u"", keine};
    gemeinsam::TBegleiter begleiter(plattform, angaben);
    const Text lang(56, u'a');  // with ", x," the line ends at column 78
    // The cake and 57 letters with their comma end at column 77, and " y" at 79.
    const std::vector<Text> teile{lang, u"x", u"\U0001F382" + Text(57, u'b'), u"y"};
    // Parts are joined by ", " behind the 18-column prefix. A part that would pass column 79
    // together with its comma starts a new line indented by 18 spaces, and the comma stays at the
    // end of the line before.
    begleiter.Aufzaehlen(teile);
    EXPECT_EQ(plattform.FFehlerausgabe, u"geburtstag-probe: " + lang + u", x,\n" +
                                            u"                  \U0001F382" + Text(57, u'b') +
                                            u", y\n");
    plattform.FFehlerausgabe.clear();
    plattform.FTextkonvention = {u"\r\n", true};
    begleiter.Aufzaehlen(std::vector<Text>{u"eins", u"zwei"});
    EXPECT_EQ(plattform.FFehlerausgabe, u"geburtstag-probe: eins, zwei\r\n");
    plattform.FFehlerausgabe.clear();
    // 18 columns plus 60 letters plus the comma end exactly at column 79, so the line is full. "
    // d" would reach column 81 and moves to the next line, after the CR LF set above.
    begleiter.Aufzaehlen(std::vector<Text>{Text(60, u'c'), u"d"});
    EXPECT_EQ(plattform.FFehlerausgabe,
              u"geburtstag-probe: " + Text(60, u'c') + u",\r\n                  d\r\n");
}

// An EEinAusgabeFehler keeps its own text, while bad_alloc and logic_error get fixed texts. Every
// case gives status 1.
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
                                   // The throw comes before the return, so the program's ExitOk is
                                   // never seen.
                                   fall.Wurf();
                                   return liste::ExitOk;
                               }),
                  liste::ExitFehler);
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"geburtstag-probe: " + fall.Meldung + u"\n");
    }
}

TEST(Begleiter, NichtGeleerteAusgabeGibtStatus1) {
    TLauf lauf;
    // Makes the fake's flush fail. The program returns ExitOk, yet the frame reports
    // "Schreibfehler" and gives status 1.
    lauf.Plattform.FLeerenSchlaegtFehl = true;
    EXPECT_EQ(lauf.Starten({u"a"}), liste::ExitFehler);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"geburtstag-probe: Schreibfehler\n");
}

}  // namespace
