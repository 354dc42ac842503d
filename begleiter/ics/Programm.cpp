/*
 * The command-line side of geburtstag-ics. Starten hands the option table and help text to
 * gemeinsam::Starten, which calls Ausfuehren with the parsed command line. Ausfuehren checks the
 * operand and the output target, then fills TKalenderangaben from the options
 * (ErinnerungUndAlterLesen) and SOURCE_DATE_EPOCH. It reads both lists whole, converts them with
 * ListeUmwandeln and writes the result. Command-line faults return through begleiter.Aufruffehler
 * before any list is read; faults of input, conversion or output return liste::ExitFehler after a
 * message.
 */
#include "Programm.h"

#include <array>

#include "Listenkalender.h"
#include "Zeitstempel.h"
#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Exitstatus.h"
#include "liste/Meldung.h"
#include "rtl/Kodierung.h"

namespace ics {

namespace {

constexpr rtl::TextView Name = u"geburtstag-ics";
constexpr gemeinsam::TOption Ausgabe{u'o', u"ausgabe", true};
constexpr gemeinsam::TOption Erinnerung{u'e', u"erinnerung", true};
// A short letter of 0 goes with the options the help lists only in their long form.
constexpr gemeinsam::TOption Um{0, u"um", true};
constexpr gemeinsam::TOption MitAlter{0, u"mit-alter", false};
constexpr gemeinsam::TOption Jahre{0, u"jahre", true};
constexpr gemeinsam::TOption OhneJahr{0, u"ohne-jahr", true};
// Only --mit-alter is tested with Hat; --erinnerung is read from every occurrence in GetOptionen,
// the rest through Wert.
constexpr std::array<gemeinsam::TOption, 6> Optionen{Ausgabe,  Erinnerung, Um,
                                                     MitAlter, Jahre,      OhneJahr};
// These bounds are the ones the help text and the error messages quote.
constexpr int MeisteJahre = 50;
constexpr int LaengsteErinnerung = 365;

constexpr rtl::TextView Hilfe =
    u"Aufruf: geburtstag-ics [OPTION]... LISTE\n"
    u"Schreibt die Geburtstagsliste LISTE als Kalender im iCalendar-Format\n"
    u"(RFC 5545): ein jährliches ganztägiges Ereignis je Person, zum Einlesen in\n"
    u"Kalenderprogramme. Ist LISTE \"-\", wird die Standardeingabe gelesen.\n"
    u"\n"
    u"  -o, --ausgabe=DATEI     den Kalender in DATEI schreiben (sonst auf die\n"
    u"                          Standardausgabe); DATEI wird als Ganzes ersetzt\n"
    u"  -e, --erinnerung=TAGE   eine Erinnerung TAGE Tage vor jedem Geburtstag\n"
    u"                          (0 bis 365; 0: am Tag selbst); mehrmals möglich\n"
    u"      --um=HH:MM          die Uhrzeit der Erinnerungen (sonst 00:00)\n"
    u"      --mit-alter         statt einer Serie je Person die nächsten\n"
    u"                          Geburtstage ab heute einzeln, mit dem Alter im\n"
    u"                          Titel (\"Anna Bäcker wird 47\")\n"
    u"      --jahre=JAHRE       mit --mit-alter: so viele Geburtstage je Person\n"
    u"                          (1 bis 50; sonst 2)\n"
    u"      --ohne-jahr=DATEI   auch die Geburtstage ohne Jahr aus DATEI (je Zeile\n"
    u"                          \"Name | TT.MM.\"), jährlich, ohne Alter\n"
    u"  -h, --help              diese Hilfe anzeigen und beenden\n"
    u"      --version           die Version anzeigen und beenden\n"
    u"\n"
    u"Die Liste wird gelesen wie von geburtstag: je Zeile \"Name | TT.MM.JJJJ\", in\n"
    u"UTF-8, UTF-16 oder Windows-1252. Ist eine Zeile fehlerhaft, wird sie gemeldet\n"
    u"und nichts geschrieben. Wer am 29. Februar geboren ist, hat in Jahren ohne\n"
    u"diesen Tag am 28. Februar Geburtstag. Eine Serie vor 1900 Geborener beginnt\n"
    u"1900 (am 29. Februar 1904), das Geburtsjahr steht im Titel; nach 2582\n"
    u"Geborene werden mit einer Meldung ausgelassen. Dieselbe Person bekommt bei\n"
    u"jedem Lauf dieselbe UID, so dass ein erneuter Import die Ereignisse erneuert,\n"
    u"statt sie zu verdoppeln.\n"
    u"\n"
    u"Ist SOURCE_DATE_EPOCH gesetzt (Sekunden seit 1970), gilt es als Zeitpunkt\n"
    u"der Erstellung (DTSTAMP): dieselbe Liste ergibt dann dieselbe Datei.\n"
    u"\n"
    u"Exit-Status: 0 Kalender geschrieben, 1 Liste fehlt, ist unlesbar oder\n"
    u"fehlerhaft, oder der Kalender ließ sich nicht schreiben, 2 falscher Aufruf.\n"
    u"\n"
    u"Beispiel: geburtstag-ics -e 7 -e 0 --um 09:00 -o geburtstage.ics liste.txt\n";

// The time of --um: HH:MM, 00:00 to 23:59, two digits each.
std::optional<std::chrono::minutes> UhrzeitLesen(rtl::TextView text) {
    // The size and colon test comes first, so the indexes below stay within the five characters.
    if (text.size() != 5 || text[2] != u':') return std::nullopt;
    int ziffern[4];
    for (int i = 0; i < 4; ++i) {
        // Indexes 0 and 1 map to 0 and 1, and 2 and 3 map to 3 and 4, skipping the colon. For
        // example, "09:30" gives the digits 0, 9, 3, 0, that is 9 h 30 min = 570 minutes.
        const char16_t z = text[i < 2 ? i : i + 1];
        if (z < u'0' || z > u'9') return std::nullopt;
        ziffern[i] = z - u'0';
    }
    const int stunde = ziffern[0] * 10 + ziffern[1];
    const int minute = ziffern[2] * 10 + ziffern[3];
    // Each part has two digits, so "24:00" or "12:60" pass the digit test and are rejected only
    // here.
    if (stunde > 23 || minute > 59) return std::nullopt;
    return std::chrono::hours{stunde} + std::chrono::minutes{minute};
}

// The raw SOURCE_DATE_EPOCH bytes are decoded as UTF-8 so they can be quoted in a message.
rtl::Text AlsText(std::string_view bytes) {
    rtl::Text text;
    rtl::Utf8Dekodieren(bytes, text);
    return text;
}

// The reminders, their time and the age from the command line into `angaben`; the exit
// status of a wrong command line, or nothing.
std::optional<int> ErinnerungUndAlterLesen(gemeinsam::TBegleiter& begleiter,
                                           const gemeinsam::TBefehlszeile& befehlszeile,
                                           TKalenderangaben& angaben) {
    // Every -e is taken in command-line order and duplicates are kept, so "-e 7 -e 0" gives
    // Erinnerungen {7, 0}.
    for (const gemeinsam::TBefehlszeile::TGesetzt& gesetzt : befehlszeile.GetOptionen()) {
        if (gesetzt.Option->Lang != Erinnerung.Lang) continue;
        const std::optional<int> tage = gemeinsam::AnzahlLesen(gesetzt.Wert, 0, LaengsteErinnerung);
        if (!tage) {
            return begleiter.Aufruffehler(
                rtl::Formatieren(u"ungültige Anzahl Tage für --erinnerung: \"%s\" (0 bis %d)",
                                 {gesetzt.Wert, LaengsteErinnerung}));
        }
        angaben.Erinnerungen.push_back(*tage);
    }
    // Read after all -e options, so the empty check below holds wherever --um stands on the
    // command line.
    if (const std::optional<rtl::Text> uhrzeit = befehlszeile.Wert(Um.Lang)) {
        angaben.Uhrzeit = UhrzeitLesen(*uhrzeit);
        if (!angaben.Uhrzeit) {
            return begleiter.Aufruffehler(rtl::Formatieren(
                u"ungültige Uhrzeit für --um: \"%s\" (HH:MM, 00:00 bis 23:59)", {*uhrzeit}));
        }
        if (angaben.Erinnerungen.empty()) {
            return begleiter.Aufruffehler(u"--um braucht eine Erinnerung (-e TAGE)");
        }
    }
    if (befehlszeile.Hat(MitAlter.Lang)) {
        // Two birthdays per person is the default the help names; Heute is fetched only in this
        // mode.
        angaben.MitAlter = 2;
        angaben.Heute = begleiter.GetPlattform().Heute();
    }
    if (const std::optional<rtl::Text> jahre = befehlszeile.Wert(Jahre.Lang)) {
        // The range is checked before --mit-alter, so a bad count is reported as such even without
        // --mit-alter.
        const std::optional<int> anzahl = gemeinsam::AnzahlLesen(*jahre, 1, MeisteJahre);
        if (!anzahl) {
            return begleiter.Aufruffehler(rtl::Formatieren(
                u"ungültige Anzahl Jahre für --jahre: \"%s\" (1 bis %d)", {*jahre, MeisteJahre}));
        }
        if (!angaben.MitAlter) return begleiter.Aufruffehler(u"--jahre gilt nur mit --mit-alter");
        // Read after --mit-alter, so an explicit count replaces the default 2.
        angaben.MitAlter = *anzahl;
    }
    return std::nullopt;
}

// The run after the command line was read.
int Ausfuehren(gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile,
               const char* quellzeit) {
    const std::vector<rtl::Text>& operanden = befehlszeile.GetOperanden();
    if (operanden.empty()) return begleiter.Aufruffehler(u"keine Liste angegeben");
    if (operanden.size() > 1) {
        return begleiter.Aufruffehler(
            rtl::Formatieren(u"nur eine Liste möglich, zu viel: \"%s\"", {operanden[1]}));
    }
    const rtl::Text& liste = operanden[0];
    // Without -o the target is the dash, that is, standard output.
    const rtl::Text ziel = befehlszeile.Wert(Ausgabe.Lang).value_or(rtl::Text(gemeinsam::Strich));
    const std::optional<rtl::Text> ohneJahr = befehlszeile.Wert(OhneJahr.Lang);
    // The calendar written over one of the lists would lose it, under any of its names.
    for (const rtl::Text* quelle : {&liste, ohneJahr ? &*ohneJahr : nullptr}) {
        if (quelle != nullptr && *quelle != gemeinsam::Strich && ziel != gemeinsam::Strich &&
            (ziel == *quelle || begleiter.GetPlattform().DieselbeDatei(ziel, *quelle))) {
            return begleiter.Aufruffehler(
                rtl::Formatieren(u"der Kalender würde die Liste \"%s\" ersetzen", {*quelle}));
        }
    }
    // Standard input can be read only once, so only one list may come from it.
    if (ohneJahr && *ohneJahr == gemeinsam::Strich && liste == gemeinsam::Strich) {
        return begleiter.Aufruffehler(u"nur eine der Listen kann die Standardeingabe sein");
    }

    TKalenderangaben angaben;
    if (const std::optional<int> status =
            ErinnerungUndAlterLesen(begleiter, befehlszeile, angaben)) {
        return *status;
    }
    // An empty value counts as not set, as a shell's "SOURCE_DATE_EPOCH= befehl" means.
    if (quellzeit != nullptr && *quellzeit != '\0') {
        const std::optional<std::chrono::sys_seconds> zeit = QuellzeitLesen(quellzeit);
        if (!zeit) {
            begleiter.Melden(
                rtl::Formatieren(u"SOURCE_DATE_EPOCH ist keine Anzahl Sekunden seit 1970: \"%s\"",
                                 {AlsText(quellzeit)}));
            return liste::ExitFehler;
        }
        angaben.Zeitstempel = *zeit;
    } else {
        // Floored to whole seconds, which is the unit of QuellzeitLesen's result and all that
        // ZeitstempelText writes.
        angaben.Zeitstempel =
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

    // bytes and ohneJahrBytes must outlive the ListeUmwandeln call, which gets views into them.
    std::string bytes;
    const gemeinsam::TEingabe eingabe =
        gemeinsam::EingabeGanzLesen(begleiter.GetPlattform(), liste, bytes);
    if (eingabe != gemeinsam::TEingabe::Ok) {
        begleiter.Melden(gemeinsam::EingabeFehlermeldung(eingabe, liste));
        return liste::ExitFehler;
    }
    std::string ohneJahrBytes;
    // The second list is opened only after the first was read without error.
    if (ohneJahr) {
        const gemeinsam::TEingabe seitenEingabe =
            gemeinsam::EingabeGanzLesen(begleiter.GetPlattform(), *ohneJahr, ohneJahrBytes);
        if (seitenEingabe != gemeinsam::TEingabe::Ok) {
            begleiter.Melden(gemeinsam::EingabeFehlermeldung(seitenEingabe, *ohneJahr));
            return liste::ExitFehler;
        }
    }
    TListenkalender ergebnis =
        ListeUmwandeln(bytes, begleiter.GetPlattform().Ansi(), angaben,
                       ohneJahr ? std::optional<std::string_view>(ohneJahrBytes) : std::nullopt);
    switch (ergebnis.Art) {
        case TListenkalender::TArt::Unlesbar:
            begleiter.Melden(gemeinsam::EingabeFehlermeldung(
                gemeinsam::TEingabe::Unlesbar, ergebnis.OhneJahrFehler ? *ohneJahr : liste));
            return liste::ExitFehler;
        case TListenkalender::TArt::Eintragsfehler:
            // The list of birthdays without a year is named: its lines are not those of the list.
            begleiter.Melden(
                ergebnis.OhneJahrFehler
                    ? rtl::Formatieren(u"%s: %s",
                                       {*ohneJahr, liste::FehlerhafterEintrag(ergebnis.Zeile)})
                    : liste::FehlerhafterEintrag(ergebnis.Zeile));
            return liste::ExitFehler;
        case TListenkalender::TArt::Kalender:
            break;
    }
    // Left-out people are reported but are not an error: the exit status still depends only on the
    // write.
    for (const rtl::Text& zeile : ergebnis.Ausgelassen) {
        begleiter.Melden(
            rtl::Formatieren(u"nach %d geboren, nicht in den Kalender übernommen: \"%s\"",
                             {static_cast<int>(SpaetestesJahr), zeile}));
    }
    return gemeinsam::ErgebnisSchreiben(begleiter, ziel, ergebnis.Kalender) ? liste::ExitOk
                                                                            : liste::ExitFehler;
}

}  // namespace

int Starten(plattform::TPlattform& plattform, const char* quellzeit) {
    const gemeinsam::TProgrammangaben angaben{Name, Hilfe, Optionen};
    return gemeinsam::Starten(plattform, angaben,
                              [quellzeit](gemeinsam::TBegleiter& begleiter,
                                          const gemeinsam::TBefehlszeile& befehlszeile) {
                                  // quellzeit is captured as the pointer from getenv, read once
                                  // inside Ausfuehren.
                                  return Ausfuehren(begleiter, befehlszeile, quellzeit);
                              });
}

}  // namespace ics
