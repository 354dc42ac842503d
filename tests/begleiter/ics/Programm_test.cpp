// geburtstag-ics on the in-memory platform: command line, input, messages, where the calendar
// goes, and the exit status.
#include "begleiter/ics/Programm.h"

#include <gtest/gtest.h>

#include "begleiter/ics/Zeitstempel.h"
#include "tests/FakePlattform.h"

namespace {

// Every calendar written starts with this line; the calendar uses CRLF line ends throughout.
constexpr std::string_view Kopf = "BEGIN:VCALENDAR\r\n";

// One run: the fake platform it used, and the exit status, which stays -1 until Starten sets it.
struct TLauf {
    test::TFakePlattform Plattform;
    int Status = -1;
};

constexpr char Liste[] = "Anna | 03.01.1979\nLeo | 29.02.2000\n";

// Each call puts liste.txt and falsch.txt in place, leaving other files untouched, and then runs
// the program. The quellzeit text is read as SOURCE_DATE_EPOCH, as the messages below show. The
// default gives DTSTAMP 20250402T120000Z.
void Starten(TLauf& lauf, std::initializer_list<rtl::TextView> argumente,
             const char* quellzeit = "1743595200") {
    lauf.Plattform.FDateien[u"liste.txt"] = Liste;
    // The second line lacks '|' and the third has no date, so this list fails on "Berta 1.1.1990".
    lauf.Plattform.FDateien[u"falsch.txt"] = "Anna | 03.01.1979\nBerta 1.1.1990\nCarl\n";
    lauf.Plattform.ArgumenteSetzen(argumente);
    lauf.Status = ics::Starten(lauf.Plattform, quellzeit);
}

// With no -o the calendar goes to standard output; with -o it goes to the file only; and
// --ausgabe=- means standard output again, even after the list.
TEST(Programm, KalenderAufDieStandardausgabeOderInEineDatei) {
    TLauf aus;
    Starten(aus, {u"liste.txt"});
    EXPECT_EQ(aus.Status, 0);
    EXPECT_EQ(aus.Plattform.FFehlerausgabe, u"");
    EXPECT_TRUE(aus.Plattform.FAusgabeBytes.starts_with(Kopf));
    EXPECT_NE(aus.Plattform.FAusgabeBytes.find("\r\nDTSTAMP:20250402T120000Z\r\n"),
              std::string::npos);
    // Without -e no alarm is written.
    EXPECT_EQ(aus.Plattform.FAusgabeBytes.find("VALARM"), std::string::npos);

    TLauf ein;  // standard input
    ein.Plattform.FEingabe = Liste;
    ein.Plattform.FEingabeStueck = 5;
    Starten(ein, {u"-"});
    EXPECT_EQ(ein.Status, 0);
    // Standard input, read through the fake with FEingabeStueck set to 5, must give the same bytes
    // as the file.
    EXPECT_EQ(ein.Plattform.FAusgabeBytes, aus.Plattform.FAusgabeBytes);

    TLauf datei;
    Starten(datei, {u"-o", u"k.ics", u"liste.txt"});
    EXPECT_EQ(datei.Status, 0);
    EXPECT_EQ(datei.Plattform.FAusgabeBytes, "");
    EXPECT_EQ(datei.Plattform.FDateien[u"k.ics"], aus.Plattform.FAusgabeBytes);

    TLauf strich;
    Starten(strich, {u"liste.txt", u"--ausgabe=-"});
    EXPECT_EQ(strich.Plattform.FAusgabeBytes, aus.Plattform.FAusgabeBytes);
}

// TRIGGER counts from the event start at midnight. Without --um, 3 days gives -P3D and 0 gives
// PT0S. With --um 09:00, 7 days before at 9:00 is 7 days less 9 hours, so -P6DT15H; 1 day gives
// -PT15H and 0 gives PT9H after the start. Leading zeros are read ("007" gives 7), "--erinn" is
// accepted for --erinnerung, and a repeated --um takes the last value (00:30 gives PT30M).
TEST(Programm, Erinnerung) {
    struct {
        std::initializer_list<rtl::TextView> Argumente;
        std::string_view Ausloeser;
    } const faelle[] = {
        {{u"-e", u"3", u"liste.txt"}, "\r\nTRIGGER:-P3D\r\n"},
        {{u"-e0", u"liste.txt"}, "\r\nTRIGGER:PT0S\r\n"},
        {{u"liste.txt", u"--erinnerung=365"}, "\r\nTRIGGER:-P365D\r\n"},
        {{u"--erinn", u"007", u"liste.txt"}, "\r\nTRIGGER:-P7D\r\n"},
        // Several reminders, each its own alarm in the order given, at the time of --um.
        {{u"-e", u"7", u"-e1", u"--erinnerung=0", u"--um", u"09:00", u"liste.txt"},
         "TRIGGER:-P6DT15H\r\nEND:VALARM\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
         "DESCRIPTION:Geburtstag: Anna (*1979)\r\nTRIGGER:-PT15H\r\nEND:VALARM\r\n"
         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Geburtstag: Anna (*1979)\r\n"
         "TRIGGER:PT9H\r\n"},
        {{u"--um=23:59", u"-e", u"0", u"--um=00:30", u"liste.txt"}, "\r\nTRIGGER:PT30M\r\n"},
    };
    for (const auto& fall : faelle) {
        TLauf lauf;
        Starten(lauf, fall.Argumente);
        EXPECT_EQ(lauf.Status, 0);
        // Only the trigger is checked, so a search replaces a full comparison.
        EXPECT_NE(lauf.Plattform.FAusgabeBytes.find(fall.Ausloeser), std::string::npos)
            << fall.Ausloeser;
    }
}

// Usage errors give status 2 and end with the help hint; failures with the input or
// SOURCE_DATE_EPOCH give 1 without it. Either way nothing reaches standard output and k.ics is
// never created. The limits shown are 0 to 365 days, 1 to 50 years, and exactly HH:MM.
// 253402300800 is one second past the largest value the Zeitstempel test accepts.
TEST(Programm, FehlerMeldungUndStatusOhneKalender) {
    const rtl::Text hinweis = u"\"geburtstag-ics --help\" zeigt die Hilfe.\n";
    struct {
        std::initializer_list<rtl::TextView> Argumente;
        const char* Quellzeit;
        int Status;
        rtl::Text Meldung;
    } const faelle[] = {
        {{}, "0", 2, u"geburtstag-ics: keine Liste angegeben\n" + hinweis},
        {{u"liste.txt", u"b.txt"},
         "0",
         2,
         u"geburtstag-ics: nur eine Liste möglich, zu viel: \"b.txt\"\n" + hinweis},
        {{u"-e", u"366", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Tage für --erinnerung: \"366\" (0 bis 365)\n" +
             hinweis},
        {{u"-e-1", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Tage für --erinnerung: \"-1\" (0 bis 365)\n" + hinweis},
        {{u"--erinnerung=", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Tage für --erinnerung: \"\" (0 bis 365)\n" + hinweis},
        {{u"-e", u"3 ", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Tage für --erinnerung: \"3 \" (0 bis 365)\n" + hinweis},
        {{u"-e", u"1", u"-e", u"x", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Tage für --erinnerung: \"x\" (0 bis 365)\n" + hinweis},
        {{u"-e", u"1", u"--um", u"9:00", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Uhrzeit für --um: \"9:00\" (HH:MM, 00:00 bis 23:59)\n" +
             hinweis},
        {{u"-e", u"1", u"--um", u"24:00", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Uhrzeit für --um: \"24:00\" (HH:MM, 00:00 bis 23:59)\n" +
             hinweis},
        {{u"-e", u"1", u"--um=12:60", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Uhrzeit für --um: \"12:60\" (HH:MM, 00:00 bis 23:59)\n" +
             hinweis},
        {{u"-e", u"1", u"--um=12.30", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Uhrzeit für --um: \"12.30\" (HH:MM, 00:00 bis 23:59)\n" +
             hinweis},
        {{u"--mit-alter", u"--jahre=0", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Jahre für --jahre: \"0\" (1 bis 50)\n" + hinweis},
        {{u"--mit-alter", u"--jahre=51", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: ungültige Anzahl Jahre für --jahre: \"51\" (1 bis 50)\n" + hinweis},
        {{u"--jahre=3", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: --jahre gilt nur mit --mit-alter\n" + hinweis},
        {{u"--mit-alter=3", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: Option \"--mit-alter\" nimmt keinen Wert\n" + hinweis},
        {{u"--um=09:00", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: --um braucht eine Erinnerung (-e TAGE)\n" + hinweis},
        {{u"-x", u"liste.txt"}, "0", 2, u"geburtstag-ics: unbekannte Option \"-x\"\n" + hinweis},
        {{u"-o", u"liste.txt", u"liste.txt"},
         "0",
         2,
         u"geburtstag-ics: der Kalender würde die Liste \"liste.txt\" ersetzen\n" + hinweis},
        {{u"fehlt.txt"}, "0", 1, u"geburtstag-ics: Die Datei \"fehlt.txt\" existiert nicht.\n"},
        {{u"-o", u"k.ics", u"falsch.txt"},
         "0",
         1,
         u"geburtstag-ics: Fehlerhafter Eintrag: \"Berta 1.1.1990\"\n"},
        {{u"liste.txt"},
         "gestern",
         1,
         u"geburtstag-ics: SOURCE_DATE_EPOCH ist keine Anzahl Sekunden seit 1970: \"gestern\"\n"},
        {{u"liste.txt"},
         "253402300800",
         1,
         u"geburtstag-ics: SOURCE_DATE_EPOCH ist keine Anzahl Sekunden seit 1970: "
         u"\"253402300800\"\n"},
    };
    for (const auto& fall : faelle) {
        TLauf lauf;
        Starten(lauf, fall.Argumente, fall.Quellzeit);
        // The expected message is printed on a status mismatch to tell the cases apart.
        EXPECT_EQ(lauf.Status, fall.Status) << testing::PrintToString(fall.Meldung);
        EXPECT_EQ(lauf.Plattform.FFehlerausgabe, fall.Meldung);
        EXPECT_EQ(lauf.Plattform.FAusgabeBytes, "");
        // The falsch.txt case passes -o, so this shows that a faulty entry stops the run before
        // the file is written.
        EXPECT_EQ(lauf.Plattform.FDateien.count(u"k.ics"), 0u);
    }
}

// --mit-alter takes today from the platform: the next two birthdays, or as many as --jahre.
TEST(Programm, MitAlter) {
    TLauf lauf;  // today is 2 April 2025
    Starten(lauf, {u"--mit-alter", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    const std::string& kalender = lauf.Plattform.FAusgabeBytes;
    std::string titel;
    for (std::size_t i = kalender.find("\r\nSUMMARY:"); i != std::string::npos;
         i = kalender.find("\r\nSUMMARY:", i + 1)) {
        // The offset 10 skips "\r\nSUMMARY:", and the CRLF search starts at i + 2 so it finds the
        // line end rather than the leading CRLF.
        titel += kalender.substr(i + 10, kalender.find("\r\n", i + 2) - i - 10) + ";";
    }
    EXPECT_EQ(titel, "Anna wird 47;Anna wird 48;Leo wird 26;Leo wird 27;");
    TLauf drei;
    Starten(drei, {u"--mit-alter", u"--jahre", u"3", u"liste.txt"});
    EXPECT_NE(drei.Plattform.FAusgabeBytes.find("SUMMARY:Leo wird 28\r\n"), std::string::npos);
}

// --ohne-jahr: the birthdays without a year after those of the list, read in the same way;
// a faulty line there is named with its file, and nothing is written.
TEST(Programm, OhneJahr) {
    TLauf lauf;
    // A yearless list with a UTF-8 mark, CRLF ends and a blank line; dates end with or without a
    // final dot.
    lauf.Plattform.FDateien[u"ohne.txt"] =
        "\xEF\xBB\xBFRen\xC3\xA9"
        "e | 18.12.\r\n\r\nLeo | 29.2\r\n";
    Starten(lauf, {u"--ohne-jahr=ohne.txt", u"liste.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe, u"");
    const std::string& kalender = lauf.Plattform.FAusgabeBytes;
    const std::size_t anna = kalender.find("SUMMARY:Geburtstag: Anna (*1979)");
    const std::size_t renee = kalender.find("SUMMARY:Geburtstag: Ren\u00e9e\r\n");
    // A yearless 29 February is placed in the leap year 1904 and repeats on BYMONTHDAY=-1, the
    // last day of February, so it also falls in years without a 29th.
    const std::size_t leo = kalender.find(
        "DTSTART;VALUE=DATE:19040229\r\nDTEND;VALUE=DATE:19040301\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"
        "SUMMARY:Geburtstag: Leo\r\n");
    EXPECT_NE(anna, std::string::npos);
    EXPECT_NE(renee, std::string::npos);
    EXPECT_NE(leo, std::string::npos);
    // Entries of the list come first, then the yearless ones in their file order.
    EXPECT_LT(anna, renee);
    EXPECT_LT(renee, leo);

    // From standard input, with the list from a file; the same calendar.
    TLauf ein;
    // The same yearless bytes are read from standard input while the main list is still a file.
    ein.Plattform.FEingabe = lauf.Plattform.FDateien[u"ohne.txt"];
    Starten(ein, {u"--ohne-jahr", u"-", u"liste.txt"});
    EXPECT_EQ(ein.Plattform.FAusgabeBytes, kalender);

    const rtl::Text hinweis = u"\"geburtstag-ics --help\" zeigt die Hilfe.\n";
    struct {
        std::initializer_list<rtl::TextView> Argumente;
        int Status;
        rtl::Text Meldung;
    } const faelle[] = {
        {{u"--ohne-jahr=falsch.txt", u"liste.txt"},
         1,
         u"geburtstag-ics: falsch.txt: Fehlerhafter Eintrag: \"Anna | 03.01.1979\"\n"},
        {{u"--ohne-jahr=fehlt.txt", u"liste.txt"},
         1,
         u"geburtstag-ics: Die Datei \"fehlt.txt\" existiert nicht.\n"},
        {{u"--ohne-jahr=kaputt.txt", u"liste.txt"},
         1,
         u"geburtstag-ics: Die Datei \"kaputt.txt\" konnte nicht gelesen werden.\n"},
        {{u"--ohne-jahr=-", u"-"},
         2,
         u"geburtstag-ics: nur eine der Listen kann die Standardeingabe sein\n" + hinweis},
        {{u"--ohne-jahr=ohne.txt", u"-o", u"ohne.txt", u"liste.txt"},
         2,
         u"geburtstag-ics: der Kalender würde die Liste \"ohne.txt\" ersetzen\n" + hinweis},
    };
    // Each run resets ohne.txt and then checks that it is unchanged, including the case where -o
    // names it. falsch.txt fails as a yearless list on its first line, which has a year, and the
    // message then carries the file name.
    for (const auto& fall : faelle) {
        TLauf falsch;
        falsch.Plattform.FDateien[u"ohne.txt"] = "Leo | 29.2.";
        falsch.Plattform.FDateien[u"kaputt.txt"] = "\xEF\xBB\xBF\xC3";
        Starten(falsch, fall.Argumente);
        EXPECT_EQ(falsch.Status, fall.Status);
        EXPECT_EQ(falsch.Plattform.FFehlerausgabe, fall.Meldung);
        EXPECT_EQ(falsch.Plattform.FAusgabeBytes, "");
        EXPECT_EQ(falsch.Plattform.FDateien[u"ohne.txt"], "Leo | 29.2.");
    }
}

// One entry no calendar can take is left out with a message; the others are written.
TEST(Programm, SpaeteGeburtWirdAusgelassen) {
    TLauf lauf;
    lauf.Plattform.FDateien[u"spaet.txt"] = "Anna | 03.01.1979\nZeno | 31.12.9999\nLeo|1.1.1\n";
    Starten(lauf, {u"-o", u"k.ics", u"spaet.txt"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-ics: nach 2582 geboren, nicht in den Kalender übernommen: "
              u"\"Zeno | 31.12.9999\"\n");
    const std::string& kalender = lauf.Plattform.FDateien[u"k.ics"];
    EXPECT_NE(kalender.find("SUMMARY:Geburtstag: Anna (*1979)"), std::string::npos);
    EXPECT_NE(kalender.find("SUMMARY:Geburtstag: Leo (*0001)"), std::string::npos);
    EXPECT_EQ(kalender.find("Zeno"), std::string::npos);
}

TEST(Programm, UnlesbareListe) {
    TLauf lauf;
    lauf.Plattform.FUnlesbar.insert(u"gesperrt.txt");
    lauf.Plattform.FDateien[u"kaputt.txt"] = "\xEF\xBB\xBF\xC3";
    Starten(lauf, {u"gesperrt.txt"});
    EXPECT_EQ(lauf.Status, 1);
    // The same TLauf is reused: kaputt.txt, which Starten does not replace, survives, and the
    // error output collects both messages.
    Starten(lauf, {u"kaputt.txt"});
    EXPECT_EQ(lauf.Status, 1);
    // A locked file and bytes that fail to decode get the same message.
    EXPECT_EQ(lauf.Plattform.FFehlerausgabe,
              u"geburtstag-ics: Die Datei \"gesperrt.txt\" konnte nicht gelesen werden.\n"
              u"geburtstag-ics: Die Datei \"kaputt.txt\" konnte nicht gelesen werden.\n");
    TLauf ein;
    ein.Plattform.FEingabeUnlesbar = true;
    Starten(ein, {u"-"});
    EXPECT_EQ(ein.Status, 1);
    EXPECT_EQ(ein.Plattform.FFehlerausgabe,
              u"geburtstag-ics: Die Standardeingabe konnte nicht gelesen werden.\n");
}

// A failed replace of the -o file reports its error number in the message. A failure on standard
// output gives only "Schreibfehler". Both give status 1.
TEST(Programm, AusgabeFehlerGibtStatus1) {
    TLauf datei;
    datei.Plattform.FErsetzenFehler = 28;
    Starten(datei, {u"-o", u"k.ics", u"liste.txt"});
    EXPECT_EQ(datei.Status, 1);
    EXPECT_EQ(datei.Plattform.FFehlerausgabe,
              u"geburtstag-ics: Die Datei \"k.ics\" konnte nicht geschrieben werden: "
              u"Systemfehler 28 (Fehlercode 28).\n");
    TLauf aus;
    aus.Plattform.FSchreibfehlerAb = 1;
    Starten(aus, {u"liste.txt"});
    EXPECT_EQ(aus.Status, 1);
    EXPECT_EQ(aus.Plattform.FFehlerausgabe, u"geburtstag-ics: Schreibfehler\n");
}

// A null or empty source time falls back to the system clock. The run's DTSTAMP must lie between
// two clock readings taken just before and after it, both floored to whole seconds like the stamp.
TEST(Programm, OhneQuellzeitDieUhr) {
    for (const char* quellzeit : {static_cast<const char*>(nullptr), ""}) {
        auto jetzt = [] {
            return ics::ZeitstempelText(
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        };
        const std::string vorher = jetzt();
        TLauf lauf;
        Starten(lauf, {u"liste.txt"}, quellzeit);
        const std::string nachher = jetzt();
        EXPECT_EQ(lauf.Status, 0);
        const std::string& text = lauf.Plattform.FAusgabeBytes;
        const std::size_t stempel = text.find("\r\nDTSTAMP:");
        ASSERT_NE(stempel, std::string::npos);
        // The offset 10 skips "\r\nDTSTAMP:", and 16 characters is the whole stamp
        // YYYYMMDDTHHMMSSZ. Fixed width lets string order stand for time order.
        EXPECT_GE(text.substr(stempel + 10, 16), vorher);
        EXPECT_LE(text.substr(stempel + 10, 16), nachher);
    }
}

TEST(Programm, HilfeUndVersion) {
    TLauf hilfe;
    Starten(hilfe, {u"--help"});
    EXPECT_EQ(hilfe.Status, 0);
    // Help and version go to FProtokoll, not to the calendar output. 41 and 27 are the lengths of
    // the expected prefixes.
    EXPECT_EQ(hilfe.Plattform.FProtokoll.substr(0, 41),
              u"Aufruf: geburtstag-ics [OPTION]... LISTE\n");
    TLauf version;
    Starten(version, {u"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Plattform.FProtokoll.substr(0, 27), u"geburtstag-ics (geburtstag)");
}

}  // namespace
