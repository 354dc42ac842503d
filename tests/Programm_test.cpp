// The whole program in process, against the in-memory platform.
#include "app/Programm.h"

#include <gtest/gtest.h>

#include "FakePlattform.h"
#include "liste/Exitstatus.h"

namespace {

using rtl::Text;

// The banner comes first on every run, before the help, a report or any error. It starts with an
// empty line, and every line ends in CRLF.
const Text Kopf =
    u"\r\ngeburtstag V1.01 (D10.3)\r\n"
    u"    Das geburtstag-Projekt, Copyright 2025-2026\r\n"
    u"    E-Mail: geburtstag@example.org, Internet: https://example.org/geburtstag/\r\n\r\n";

// Printed right after the banner. On a call error a bell precedes it and the error line follows
// it.
const Text Hilfe =
    u"Dieses Programm zeigt an, wer in den nächsten Tagen Geburtstag hat.\r\n\r\n"
    u"Syntax: geburtstag <Indatei> [Tage] [/?|/H]\r\n\r\n"
    u"Indatei     =  In dieser Datei stehen alle Namen mit Geburtstagsdatum.\r\n"
    u"               Format: \"Name | TT.MM.JJJJ\" + Zeilenschaltung\r\n"
    u"Tage        =  Anzahl Vorschautage (Standard: 6).\r\n"
    u"/? oder /H  =  Zeigt diese Hilfe.\r\n\r\n"
    u"Beispiel1: geburtstag Daten.txt\r\n"
    u"Beispiel2: geburtstag Daten.txt 9\r\n\r\n";

// Each test runs app::Starten on the in-memory platform, whose FProtokoll collects every text
// written, in order.
class Programm : public testing::Test {
  protected:
    int Starten(std::initializer_list<rtl::TextView> argumente) {
        plattform.ArgumenteSetzen(argumente);
        return app::Starten(plattform);
    }
    test::TFakePlattform plattform;
};

// A missing input file and an unknown switch are call errors, so the bell rings before the help.
// An explicit /h is no error and gets no bell. The message shows the switch as "/Hilfe", not as
// typed.
TEST_F(Programm, AlarmKommtVorDerHilfeNurBeiFehlern) {
    EXPECT_EQ(Starten({}), liste::ExitAufruffehler);
    EXPECT_EQ(plattform.FProtokoll,
              Kopf + u"\a" + Hilfe + u"Es wurde keine Indatei angegeben!\r\n");

    plattform.FProtokoll.clear();
    EXPECT_EQ(Starten({u"/h"}), liste::ExitOk);
    EXPECT_EQ(plattform.FProtokoll, Kopf + Hilfe);

    plattform.FProtokoll.clear();
    EXPECT_EQ(Starten({u"/hilfe", u"Daten.txt"}), liste::ExitAufruffehler);
    EXPECT_EQ(plattform.FProtokoll,
              Kopf + u"\a" + Hilfe + u"Der Parameter \"/Hilfe\" existiert nicht!\r\n");
}

// Each CRLF-ended line of the program's own output must stay at 79 characters or fewer. The last
// check makes sure nothing follows the final CRLF.
TEST_F(Programm, EigeneZeilenPassenInAchtzigSpalten) {
    // A line of 80 characters wraps on an 80-column console and leaves an empty line behind.
    for (const auto argumente :
         {std::initializer_list<rtl::TextView>{}, std::initializer_list<rtl::TextView>{u"/?"}}) {
        plattform.FProtokoll.clear();
        Starten(argumente);
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = plattform.FProtokoll.find(u"\r\n", anfang)) != Text::npos;
             anfang = ende + 2) {
            const Text zeile = plattform.FProtokoll.substr(anfang, ende - anfang);
            EXPECT_LE(zeile.size(), 79u) << std::string(zeile.begin(), zeile.end());
        }
        EXPECT_EQ(anfang, plattform.FProtokoll.size());
    }
}

// The file holds a malformed line, so the clean help output shows the switch is handled before the
// file is read.
TEST_F(Programm, SchalterGehtDerDateiVor) {
    plattform.FDateien[u"Daten.txt"] = "Kaputt\n";
    EXPECT_EQ(Starten({u"Daten.txt", u"/?"}), liste::ExitOk);
    EXPECT_EQ(plattform.FProtokoll, Kopf + Hilfe);
}

// A folder counts as a missing input file, while an existing but unreadable file gives the load
// error. Both end with ExitFehler.
TEST_F(Programm, FehlendeOderUnlesbareDatei) {
    plattform.FVerzeichnisse.insert(u"ordner");
    EXPECT_EQ(Starten({u"ordner"}), liste::ExitFehler);
    EXPECT_EQ(plattform.FProtokoll, Kopf + u"\aDie Indatei \"ordner\" existiert nicht!\r\n");

    plattform.FProtokoll.clear();
    plattform.FUnlesbar.insert(u"gesperrt.txt");
    EXPECT_EQ(Starten({u"gesperrt.txt"}), liste::ExitFehler);
    EXPECT_EQ(plattform.FProtokoll,
              Kopf + u"\aEs trat ein Fehler beim Laden der Indatei \"gesperrt.txt\" auf!\r\n");
}

// 31.4. is no valid date. The whole run fails with the raw line quoted, and Anna's valid entry is
// not reported.
TEST_F(Programm, FehlerhafterEintragEndetMitStatusEins) {
    plattform.FDateien[u"d.txt"] = "Anna | 2.4.1980\nBernd | 31.4.1980\n";
    EXPECT_EQ(Starten({u"d.txt"}), liste::ExitFehler);
    EXPECT_EQ(plattform.FProtokoll, Kopf + u"\aFehlerhafter Eintrag: \"Bernd | 31.4.1980\"\r\n");
}

// Today is Wed, 02 Apr 2025, and six preview days span 2 to 7 April. So Dora (1 Apr, past) and
// Fritz (8 Apr) are left out, while Carla (7 Apr, in 5 days) is in. Entries keep file order, not
// date order. The age is the year difference: 2025−1980 gives 45, and Emil born in 2025 is 0.
TEST_F(Programm, Bericht) {
    plattform.FDateien[u"d.txt"] =
        "Anna | 02.04.1980\nBernd | 03.04.2024\nCarla | 07.04.1950\nDora | 01.04.1990\n"
        "Emil | 05.04.2025\nFritz | 08.04.1950\nGabi | 03.04.2024\n";
    EXPECT_EQ(Starten({u"d.txt"}), liste::ExitOk);
    EXPECT_EQ(plattform.FProtokoll, Kopf +
                                        u"Indatei: \"d.txt\"\r\nVorschautage: 6\r\n\r\n"
                                        u"Geburtstage (*=Heute: Mi, 02. Apr. 2025):\r\n"
                                        u"*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)\r\n"
                                        u"2. Bernd: Mi, 03. Apr. 2024 (In 1 Tag 1 Jahr)\r\n"
                                        u"3. Carla: Fr, 07. Apr. 1950 (In 5 Tagen 75 Jahre)\r\n"
                                        u"4. Emil: Sa, 05. Apr. 2025 (In 3 Tagen 0 Jahre)\r\n"
                                        u"5. Gabi: Mi, 03. Apr. 2024 (In 1 Tag 1 Jahr)\r\n");
    EXPECT_EQ(plattform.FSignaltoene, 0);
}

// Console setup and the error mode are each set exactly once per run.
TEST_F(Programm, StartreihenfolgeUndFehlermodus) {
    EXPECT_EQ(Starten({u"/?"}), liste::ExitOk);
    EXPECT_EQ(plattform.FKonsoleEingerichtet, 1);
    EXPECT_EQ(plattform.FFehlermodusGesetzt, 1);
    EXPECT_EQ(plattform.FFehlermodus, 0u);  // restored at the end
}

// Unlike the next test, writes keep failing, so the handler's own error line never appears.
TEST_F(Programm, SchreibfehlerErreichtDieOberstePrueferin) {
    // The third write fails: the banner's first line is out, the rest is not.
    plattform.FSchreibfehlerAb = 3;
    EXPECT_EQ(Starten({u"/?"}), liste::ExitFehler);
    EXPECT_EQ(plattform.FProtokoll, u"\r\ngeburtstag V1.01 (D10.3)\r\n\a");
    EXPECT_EQ(plattform.FFehlermodus, 0u);
}

TEST_F(Programm, FehlerzeileNachEinemFehlerDerAusgabe) {
    // Only the one write fails; the handler's own lines then get through.
    struct TEinmalFehler : test::TFakePlattform {
        void Schreiben(rtl::TextView text) override {
            // The counter counts every call, so only the third write throws.
            if (++FSchreibvorgaenge == 3) throw rtl::EEinAusgabeFehler(u"Platte voll");
            FProtokoll += text;
        }
    } einmal;
    einmal.ArgumenteSetzen({u"/?"});
    EXPECT_EQ(app::Starten(einmal), liste::ExitFehler);
    EXPECT_EQ(einmal.FProtokoll,
              u"\r\ngeburtstag V1.01 (D10.3)\r\n\a\r\nEEinAusgabeFehler: Platte voll\r\n");
}

// Everything was written but the final flush fails, and that alone makes the run fail.
TEST_F(Programm, LetztesSchreibenSchlaegtFehl) {
    plattform.FLeerenSchlaegtFehl = true;
    EXPECT_EQ(Starten({u"/?"}), liste::ExitFehler);
}

TEST_F(Programm, FehlerErstBeimLetztenSchreibenWieJederAndere) {
    // Output to a full disk: whatever waits in the buffer fails when it is written out, and is
    // dropped.
    struct TVolleAusgabe : test::TFakePlattform {
        void Schreiben(rtl::TextView text) override {
            FProtokoll += text;
            FAusstehend = true;
        }
        // The flag is cleared before throwing, so a later flush with nothing newly written
        // succeeds.
        void Leeren() override {
            if (!FAusstehend) return;
            FAusstehend = false;
            throw rtl::EEinAusgabeFehler(u"Platte voll");
        }
        bool FAusstehend = false;
    } voll;
    voll.FDateien[u"d.txt"] = "Anna | 02.04.1980\n";
    voll.ArgumenteSetzen({u"d.txt"});
    EXPECT_EQ(app::Starten(voll), liste::ExitFehler);
    // This platform records text as it is written, so the whole report is in the log. The error
    // surfaces only at the flush, and its line follows the last report line.
    EXPECT_EQ(voll.FProtokoll, Kopf +
                                   u"Indatei: \"d.txt\"\r\nVorschautage: 6\r\n\r\n"
                                   u"Geburtstage (*=Heute: Mi, 02. Apr. 2025):\r\n"
                                   u"*1. Anna: Mi, 02. Apr. 1980 (Heute 45 Jahre)\r\n"
                                   u"\a\r\nEEinAusgabeFehler: Platte voll\r\n");
    // The only beep is the one for the output error; the report itself rings none.
    EXPECT_EQ(voll.FSignaltoene, 1);
}

}  // namespace
