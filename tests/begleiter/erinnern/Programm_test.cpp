// geburtstag-erinnern on the in-memory platform and session: which birthdays are due, in
// which order, what the notification and the text say, the JSON, catching up and its state,
// and the exit status.
#include "begleiter/erinnern/Programm.h"

#include <gtest/gtest.h>

#include "tests/FakePlattform.h"
#include "tests/FakeSitzung.h"
#include "tests/Hilfen.h"

namespace {

using namespace std::chrono;

// Where the fake session places the catch-up state. The tests read and preset it through the fake
// platform's files.
constexpr rtl::TextView Zustandsdatei = u"/zustand/geburtstag/erinnern";

// The platform and session live across several starts, so files and the state persist from run to
// run. Each start first clears the outputs and notifications, so every check sees only that run.
struct TLauf {
    test::TFakePlattform Plattform;
    test::TFakeSitzung Sitzung;
    int Status = -1;

    explicit TLauf(year_month_day heute) { Plattform.FHeute = heute; }

    void Starten(std::initializer_list<rtl::TextView> argumente) {
        Plattform.ArgumenteSetzen(argumente);
        Plattform.FAusgabeBytes.clear();
        Plattform.FProtokoll.clear();
        Plattform.FFehlerausgabe.clear();
        Sitzung.FMeldungen.clear();
        Status = erinnern::Starten(Plattform, Sitzung);
    }
    std::string Text() const { return test::Utf8(Plattform.FProtokoll); }
    std::string Fehler() const { return test::Utf8(Plattform.FFehlerausgabe); }
    // Throws through at() if run k sent fewer notifications, so a missing notification fails the
    // test instead of reading garbage.
    std::string Titel(std::size_t k = 0) const {
        return test::Utf8(Sitzung.FMeldungen.at(k).Titel);
    }
    std::string Koerper(std::size_t k = 0) const {
        std::string koerper;
        for (const rtl::Text& zeile : Sitzung.FMeldungen.at(k).Zeilen) {
            koerper += test::Utf8(zeile) + "\n";
        }
        return koerper;
    }
};

// Today is 17.12.2026, and the default window covers days 0 to 5. Emil on 22.12 is in it, Gustav
// on 23.12 (6 days) and Frida on 16.12 (past) are not. Berta, born 2025, gets the singular "1
// Jahr". Carl and Dora share a date and keep their list order. With -t 1 only today remains.
TEST(Programm, EinePersonHeuteUndMehrereNachDatum) {
    TLauf lauf(2026y / December / 17d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna Bäcker | 17.12.1979\n";
    lauf.Starten({u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Titel(), "Heute hat Anna Bäcker Geburtstag (47)");
    EXPECT_EQ(lauf.Koerper(), "Anna Bäcker: heute, 47 Jahre\n");
    EXPECT_EQ(lauf.Text(), "");

    // Sorted by date, then in list order; outside the window nobody.
    lauf.Plattform.FDateien[u"liste.txt"] =
        "Carl | 20.12.1990\nBerta | 18.12.2025\nAnna | 17.12.1979\nDora | 20.12.1950\n"
        "Emil | 22.12.1980\nFrida | 16.12.1980\nGustav | 23.12.1980\n";
    lauf.Starten({u"liste.txt"});
    EXPECT_EQ(lauf.Titel(), "Geburtstage: 5 in den nächsten 6 Tagen");
    EXPECT_EQ(lauf.Koerper(),
              "Anna: heute, 47 Jahre\nBerta: morgen (18.12.), 1 Jahr\n"
              "Carl: in 3 Tagen (20.12.), 36 Jahre\nDora: in 3 Tagen (20.12.), 76 Jahre\n"
              "Emil: in 5 Tagen (22.12.), 46 Jahre\n");
    lauf.Starten({u"-t", u"1", u"liste.txt"});
    EXPECT_EQ(lauf.Titel(), "Heute hat Anna Geburtstag (47)");
}

// On 27.12 the window reaches over the year end: 01.01 is 5 days away with age 2027-2000=27, and
// 02.01 at 6 days falls out. A 29.02 birthday in the non-leap year 2027 is due on 28.02.
TEST(Programm, JahresendeUndNeunundzwanzigsterFebruar) {
    TLauf ende(2026y / December / 27d);
    ende.Plattform.FDateien[u"liste.txt"] =
        "Neujahr | 01.01.2000\nSilvester | 31.12.1999\nZu spät | 02.01.2000\n";
    ende.Starten({u"liste.txt"});
    EXPECT_EQ(ende.Koerper(),
              "Silvester: in 4 Tagen (31.12.), 27 Jahre\nNeujahr: in 5 Tagen (01.01.), 27 Jahre\n");

    TLauf schalt(2027y / February / 28d);
    schalt.Plattform.FDateien[u"liste.txt"] = "Leo | 29.02.2000\n";
    schalt.Starten({u"-t1", u"liste.txt"});
    EXPECT_EQ(schalt.Titel(), "Heute hat Leo Geburtstag (27)");
}

// Nobody is due on 1.6, so there is no notification, text or error, and the status is 0. The empty
// second line of the list is accepted.
TEST(Programm, NiemandFaelligIstStill) {
    TLauf lauf(2026y / June / 1d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna | 17.12.1979\n\n";
    for (const auto& argumente :
         {std::initializer_list<rtl::TextView>{u"liste.txt"}, {u"--text", u"liste.txt"}}) {
        lauf.Starten(argumente);
        EXPECT_EQ(lauf.Status, 0);
        EXPECT_TRUE(lauf.Sitzung.FMeldungen.empty());
        EXPECT_EQ(lauf.Text(), "");
        EXPECT_EQ(lauf.Fehler(), "");
    }
    // Scripts get an empty array rather than nothing, which no JSON reader takes.
    lauf.Starten({u"--json", u"liste.txt"});
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "[]\n");
}

// When the session has no notification service, the same text goes to standard output. --text
// chooses it even when the service is there. The title comes first, then each entry indented by
// two spaces.
TEST(Programm, OhneDienstUndMitTextAlsText) {
    TLauf lauf(2026y / December / 17d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna | 17.12.1979\nLeo | 19.12.2000\n";
    const std::string text =
        "Geburtstage: 2 in den nächsten 6 Tagen\n  Anna: heute, 47 Jahre\n"
        "  Leo: in 2 Tagen (19.12.), 26 Jahre\n";
    lauf.Sitzung.FDienst = false;
    lauf.Starten({u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Text(), text);
    lauf.Sitzung.FDienst = true;
    lauf.Starten({u"--text", u"liste.txt"});
    EXPECT_TRUE(lauf.Sitzung.FMeldungen.empty());
    EXPECT_EQ(lauf.Text(), text);
}

// Each fault goes to error output and into a first notification. The sound list still gets its own
// second notification. Mia from the faulty list is not shown, though she is due today. The status
// is 1.
TEST(Programm, FehlerhafteListeNieStill) {
    TLauf lauf(2026y / June / 1d);
    lauf.Plattform.FDateien[u"gut.txt"] = "Anna | 02.06.1979\n";
    lauf.Plattform.FDateien[u"falsch.txt"] = "Mia | 01.06.1990\nBerta 1.1.1990\n";
    lauf.Starten({u"falsch.txt", u"gut.txt", u"fehlt.txt"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler(),
              "geburtstag-erinnern: falsch.txt: Fehlerhafter Eintrag: \"Berta 1.1.1990\"\n"
              "geburtstag-erinnern: Die Datei \"fehlt.txt\" existiert nicht.\n");
    ASSERT_EQ(lauf.Sitzung.FMeldungen.size(), 2U);
    EXPECT_EQ(lauf.Titel(0), "Geburtstagslisten fehlerhaft");
    EXPECT_EQ(lauf.Koerper(0),
              "falsch.txt: Fehlerhafter Eintrag: \"Berta 1.1.1990\"\n"
              "Die Datei \"fehlt.txt\" existiert nicht.\n");
    // The sound list is still shown; nothing of the faulty one, not even before its fault.
    EXPECT_EQ(lauf.Titel(1), "Morgen hat Anna Geburtstag (47)");
}

// Anna is in both lists and appears once, under familie.txt, the first list. Each -t sets the
// window for the lists after it: Oma at 8 days is outside familie's 6, and Ben at 7 is inside
// freunde's 10. With --tage=9 after the only list, Oma is in. In the third run the count of 3
// (Anna, Oma, Ben) and the title's 10 days show the final "-t 3" narrowing neither list.
TEST(Programm, ZweiListenDieselbePersonEinmalUndJeEinFenster) {
    TLauf lauf(2026y / December / 17d);
    lauf.Plattform.FDateien[u"familie.txt"] = "Anna | 17.12.1979\nOma | 25.12.1940\n";
    lauf.Plattform.FDateien[u"freunde.txt"] = "Ben | 24.12.1985\nAnna | 17.12.1979\n";
    lauf.Starten({u"--json", u"-t", u"6", u"familie.txt", u"-t", u"10", u"freunde.txt"});
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes,
              "[\n"
              "  {\"name\": \"Anna\", \"geburtsdatum\": \"1979-12-17\", \"geburtstag\": "
              "\"2026-12-17\", \"tage\": 0, \"alter\": 47, \"liste\": \"familie.txt\"},\n"
              "  {\"name\": \"Ben\", \"geburtsdatum\": \"1985-12-24\", \"geburtstag\": "
              "\"2026-12-24\", \"tage\": 7, \"alter\": 41, \"liste\": \"freunde.txt\"}\n"
              "]\n");
    // A -t after all lists is the window of them all; before the first -t the first counts.
    lauf.Starten({u"--json", u"familie.txt", u"--tage=9"});
    EXPECT_NE(lauf.Plattform.FAusgabeBytes.find("Oma"), std::string::npos);
    lauf.Starten({u"familie.txt", u"-t", u"10", u"freunde.txt", u"-t", u"3"});
    EXPECT_EQ(lauf.Titel(), "Geburtstage: 3 in den nächsten 10 Tagen");
}

// Today is 27.02.2027 with a window of 4, so days 0 to 3. Tom's 29.02 falls on 28.02, tomorrow,
// with no age. Anna on 01.03 is in 2 days and 48. "2.3" is read as 02.03, in 3 days. With -t2 only
// Tom at 1 day stays. His "geburtsdatum" keeps 02-29 while "geburtstag" is 2027-02-28.
TEST(Programm, GeburtstageOhneJahrAusIhrerEigenenDatei) {
    TLauf lauf(2027y / February / 27d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna | 01.03.1979\n";
    // As geburtstag-import keeps them, and as a user writes them by hand (no last '.').
    lauf.Plattform.FDateien[u"ohne-jahr.txt"] = "Tom | 29.02.\r\nRenée | 2.3\r\n";
    lauf.Starten({u"-t", u"4", u"liste.txt", u"--ohne-jahr=ohne-jahr.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Titel(), "Geburtstage: 3 in den nächsten 4 Tagen");
    EXPECT_EQ(lauf.Koerper(),
              "Tom: morgen (28.02.)\nAnna: in 2 Tagen (01.03.), 48 Jahre\nRenée: in 3 Tagen "
              "(02.03.)\n");
    lauf.Starten({u"--json", u"--ohne-jahr", u"ohne-jahr.txt", u"-t2", u"liste.txt"});
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes,
              "[\n  {\"name\": \"Tom\", \"geburtsdatum\": \"--02-29\", \"geburtstag\": "
              "\"2027-02-28\", \"tage\": 1, \"alter\": null, \"liste\": \"ohne-jahr.txt\"}\n]\n");

    // Neither is ever taken for the other.
    lauf.Starten({u"--ohne-jahr=liste.txt", u"ohne-jahr.txt"});
    // Each file given the other kind of date is faulty at its first entry, and both faults are
    // reported.
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler(),
              "geburtstag-erinnern: liste.txt: Fehlerhafter Eintrag: \"Anna | 01.03.1979\"\n"
              "geburtstag-erinnern: ohne-jahr.txt: Fehlerhafter Eintrag: \"Tom | 29.02.\"\n");
}

// Every command-line error gives status 2, the prefixed message and the hint, and no notification.
// The day count must be a number from 1 to 99.
TEST(Programm, Aufruffehler) {
    TLauf lauf(2026y / December / 17d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna | 17.12.1979\n";
    const struct {
        std::initializer_list<rtl::TextView> Argumente;
        std::string Meldung;
    } faelle[] = {
        {{}, "keine Liste angegeben"},
        {{u"-t", u"0", u"liste.txt"}, "ungültige Anzahl Tage für --tage: \"0\" (1 bis 99)"},
        {{u"-t", u"100", u"liste.txt"}, "ungültige Anzahl Tage für --tage: \"100\" (1 bis 99)"},
        {{u"-t", u"x", u"liste.txt"}, "ungültige Anzahl Tage für --tage: \"x\" (1 bis 99)"},
        {{u"--text", u"--json", u"liste.txt"}, "--text und --json schließen einander aus"},
        {{u"--zeit", u"liste.txt"}, "unbekannte Option \"--zeit\""},
    };
    for (const auto& fall : faelle) {
        lauf.Starten(fall.Argumente);
        EXPECT_EQ(lauf.Status, 2) << fall.Meldung;
        EXPECT_EQ(lauf.Fehler(), "geburtstag-erinnern: " + fall.Meldung +
                                     "\n\"geburtstag-erinnern --help\" zeigt die Hilfe.\n");
        EXPECT_TRUE(lauf.Sitzung.FMeldungen.empty());
    }
}

TEST(Programm, HilfePasstInAchtzigSpalten) {
    TLauf lauf(2026y / December / 17d);
    lauf.Starten({u"--help"});
    EXPECT_EQ(lauf.Status, 0);
    // Each help line may have at most 79 UTF-16 code units.
    for (const rtl::Text& zeile : test::Zeilen(lauf.Plattform.FProtokoll)) {
        EXPECT_LE(zeile.size(), 79U) << test::Utf8(zeile);
    }
}

// Today is 2.1.2027 and the state says 29.12.2026. Catching up covers the days after the state:
// Silvester (31.12, 2 days ago) and Neujahr (yesterday). Alt on 28.12 is not caught up. The state
// becomes today's date, and its folder is created through the session. With the state at
// 2026-01-01 the look-back stops at 30 days: on 2.1 Alt is 5 days back and 46, and on 28.1 Alt at
// 31 days drops out while Silvester at 28 stays.
TEST(Programm, NachholenNachDreiTagenUndUeberDasJahresende) {
    TLauf lauf(2027y / January / 2d);
    lauf.Plattform.FDateien[u"liste.txt"] =
        "Alt | 28.12.1980\nSilvester | 31.12.1999\nNeujahr | 01.01.2000\nHeute | 02.01.2001\n";
    lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)] = "2026-12-29\n";
    lauf.Starten({u"--nachholen", u"-t", u"1", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Titel(), "Geburtstage: 1 heute, 2 nachgeholt");
    EXPECT_EQ(lauf.Koerper(),
              "Silvester: vor 2 Tagen (31.12.), 27 Jahre\nNeujahr: gestern (01.01.), 27 Jahre\n"
              "Heute: heute, 26 Jahre\n");
    EXPECT_EQ(lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)], "2027-01-02\n");
    EXPECT_EQ(lauf.Sitzung.FAngelegt, std::vector<rtl::Text>{u"/zustand/geburtstag/"});

    // A second start on the same day shows nothing.
    lauf.Starten({u"--nachholen", u"-t", u"1", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_TRUE(lauf.Sitzung.FMeldungen.empty());
    EXPECT_EQ(lauf.Text(), "");

    // At most 30 days back.
    lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)] = "2026-01-01\n";
    lauf.Starten({u"--json", u"-n", u"-t", u"1", u"liste.txt"});
    EXPECT_NE(lauf.Plattform.FAusgabeBytes.find("\"tage\": -5, \"alter\": 46"), std::string::npos);
    lauf.Plattform.FHeute = 2027y / January / 28d;
    lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)] = "2026-01-01\n";
    lauf.Starten({u"--json", u"-n", u"-t", u"1", u"liste.txt"});
    EXPECT_EQ(lauf.Plattform.FAusgabeBytes.find("Alt"), std::string::npos);
    EXPECT_NE(lauf.Plattform.FAusgabeBytes.find("Silvester"), std::string::npos);
}

// Without a state, Anna on 16.12 is not caught up, and today is written. Unreadable contents,
// including an empty file and trailing junk, give a message, status 0 and a fresh date. A failed
// write (code 13) or a failed folder creation still shows the reminder but gives status 1 and
// keeps 2026-12-15. A faulty list also keeps the state. Without a folder, nothing is caught up and
// the status is 1.
TEST(Programm, ZustandFehltKaputtUnschreibbar) {
    TLauf lauf(2026y / December / 17d);
    lauf.Plattform.FDateien[u"liste.txt"] = "Anna | 16.12.1979\nLeo | 17.12.2000\n";
    // Missing: the first run catches nothing up.
    lauf.Starten({u"-n", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Titel(), "Heute hat Leo Geburtstag (26)");
    EXPECT_EQ(lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)], "2026-12-17\n");

    for (const char* kaputt : {"", "gestern\n", "2026-13-01\n", "2026-12-1x\n", "2026-12-16x"}) {
        lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)] = kaputt;
        lauf.Starten({u"-n", u"liste.txt"});
        EXPECT_EQ(lauf.Status, 0) << kaputt;
        EXPECT_EQ(lauf.Fehler(),
                  "geburtstag-erinnern: Der Zustand "
                  "\"/zustand/geburtstag/erinnern\" ist unlesbar; es wird nichts "
                  "nachgeholt.\n");
        EXPECT_EQ(lauf.Titel(), "Heute hat Leo Geburtstag (26)");
        EXPECT_EQ(lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)], "2026-12-17\n");
    }

    // Unwritable: the reminder is shown, and the failure is reported.
    lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)] = "2026-12-15\n";
    lauf.Plattform.FErsetzenFehler = 13;
    lauf.Starten({u"-n", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Titel(), "Geburtstage: 1 in den nächsten 6 Tagen, 1 nachgeholt");
    EXPECT_EQ(lauf.Fehler(),
              "geburtstag-erinnern: Der Zustand \"/zustand/geburtstag/erinnern\" "
              "konnte nicht geschrieben werden (Fehlercode 13).\n");
    lauf.Plattform.FErsetzenFehler = 0;
    lauf.Sitzung.FAnlegenFehler = 20;
    lauf.Starten({u"-n", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)], "2026-12-15\n");

    // A faulty list leaves the state as it was: its days are caught up once it is mended.
    lauf.Sitzung.FAnlegenFehler = 0;
    lauf.Plattform.FDateien[u"falsch.txt"] = "kaputt\n";
    lauf.Starten({u"-n", u"liste.txt", u"falsch.txt"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Plattform.FDateien[rtl::Text(Zustandsdatei)], "2026-12-15\n");

    // Without a state folder nothing is caught up, and the run says so.
    lauf.Sitzung.FOrdner.clear();
    lauf.Starten({u"-n", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler(),
              "geburtstag-erinnern: Kein Zustandsordner bekannt; es wird nichts nachgeholt.\n");
    EXPECT_EQ(lauf.Titel(), "Heute hat Leo Geburtstag (26)");
}

}  // namespace
