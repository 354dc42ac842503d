/*
 * Runs the reminder from the parsed command line to its output and the saved state. Starten hands
 * name, help and options to the shared starter, whose callback Ausfuehren first turns the command
 * line into sources with their windows (QuellenLesen), then, under --nachholen, reads the last
 * reminded day (NachholungLesen). It reads every source into one TTermine (QuelleLesen), shows the
 * sorted birthdays as a notification, text or JSON, and flushes the output. Only then, with
 * --nachholen and no faulty list, does it write today as the new state. The exit status is passed
 * by reference through the helpers, and each failure sets it.
 */
#include "Programm.h"

#include <array>
#include <optional>
#include <vector>

#include "Darstellung.h"
#include "Termine.h"
#include "Zustand.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Datumsregeln.h"
#include "liste/Eintrag.h"
#include "liste/Exitstatus.h"
#include "liste/Meldung.h"

namespace erinnern {

namespace {

constexpr rtl::TextView Name = u"geburtstag-erinnern";
// A 0 in the first place means the option has no short letter. Only Tage and OhneJahr have a
// value, which QuellenLesen reads from the option.
constexpr gemeinsam::TOption Tage{u't', u"tage", true};
constexpr gemeinsam::TOption Textausgabe{0, u"text"};
constexpr gemeinsam::TOption Jsonausgabe{0, u"json"};
constexpr gemeinsam::TOption Nachholen{u'n', u"nachholen"};
constexpr gemeinsam::TOption OhneJahr{0, u"ohne-jahr", true};
constexpr std::array<gemeinsam::TOption, 5> Optionen{Tage, Textausgabe, Jsonausgabe, Nachholen,
                                                     OhneJahr};

// The window of a list without -t, and its bounds: those of geburtstag.
constexpr int Vorgabetage = liste::StandardVorschautage;
// A -t value outside WenigsteTage to MeisteTage is a call error, raised in QuellenLesen.
constexpr int WenigsteTage = liste::WenigsteVorschautage;
constexpr int MeisteTage = liste::MeisteVorschautage;

// --nachholen looks back at most this many days.
constexpr int LaengsteNachholung = 30;

constexpr rtl::TextView Hilfe =
    u"Aufruf: geburtstag-erinnern [OPTION]... [-t TAGE] LISTE...\n"
    u"Erinnert an die Geburtstage von heute und den nächsten Tagen aus den\n"
    u"Geburtstagslisten LISTE: als Benachrichtigung auf dem Desktop, sonst als Text.\n"
    u"Hat niemand Geburtstag, bleibt es still. Ist LISTE \"-\", wird die\n"
    u"Standardeingabe gelesen.\n"
    u"\n"
    u"  -t, --tage=TAGE     Geburtstage von heute und den nächsten TAGE-1 Tagen\n"
    u"                      (1 bis 99, sonst 6); gilt für die Listen danach, bis\n"
    u"                      zum nächsten -t, und für die Listen vor dem ersten -t\n"
    u"      --text          die Erinnerung als Text ausgeben statt zu benachrichtigen\n"
    u"      --json          die Geburtstage als JSON ausgeben (für Skripte)\n"
    u"  -n, --nachholen     auch die Geburtstage der Tage seit der letzten Erinnerung\n"
    u"                      zeigen (höchstens 30 Tage zurück); ein zweiter Lauf am\n"
    u"                      selben Tag zeigt nichts mehr\n"
    u"      --ohne-jahr=DATEI  auch die Geburtstage ohne Jahr aus DATEI zeigen\n"
    u"                      (Zeilen \"Name | TT.MM.\"), ohne Alter; die Tage\n"
    u"                      gelten wie für eine Liste an ihrer Stelle\n"
    u"  -h, --help          diese Hilfe anzeigen und beenden\n"
    u"      --version       die Version anzeigen und beenden\n"
    u"\n"
    u"Die Listen werden gelesen wie von geburtstag: je Zeile \"Name | TT.MM.JJJJ\",\n"
    u"in UTF-8, UTF-16 oder Windows-1252. Die Geburtstage erscheinen nach Datum,\n"
    u"dieselbe Person aus zwei Listen einmal. Ohne Sitzungsbus oder ohne\n"
    u"Benachrichtigungsdienst (Textkonsole, ssh, cron) kommt die Erinnerung als Text.\n"
    u"Eine fehlerhafte oder unlesbare Liste wird immer gemeldet.\n"
    u"Den letzten Tag einer Erinnerung merkt sich --nachholen in der Datei\n"
    u"geburtstag/erinnern unter $XDG_STATE_HOME (sonst ~/.local/state; unter\n"
    u"Windows %LOCALAPPDATA%).\n"
    u"\n"
    u"Exit-Status: 0 erinnert (oder niemand hat Geburtstag), 1 eine Liste fehlt, ist\n"
    u"unlesbar oder fehlerhaft, oder die Ausgabe oder der Zustand ließ sich nicht\n"
    u"schreiben, 2 falscher Aufruf.\n"
    u"\n"
    u"Beispiel: geburtstag-erinnern --nachholen -t 3 familie.txt -t 14 freunde.txt\n";

// How the reminder reaches the user.
enum class TAusgabe { Benachrichtigung, Text, Json };

// A file to read: a list, or a file of birthdays without a year; with its window.
struct TQuelle {
    // Views either an operand or an option value held by the command line, and TTermine keeps it
    // as each birthday's Liste, so the command line must outlive both.
    rtl::TextView Name;
    // Always overwritten by QuellenLesen's last loop once all -t options are known.
    int Tage = Vorgabetage;
    // Set only for --ohne-jahr files, which QuelleLesen parses as "Name | TT.MM." lines instead of
    // list entries.
    bool OhneJahr = false;
};

// The files in the order of the command line, each with the window of the -t before it, or
// of the first -t where none comes before it.
std::optional<std::vector<TQuelle>> QuellenLesen(gemeinsam::TBegleiter& begleiter,
                                                 const gemeinsam::TBefehlszeile& befehlszeile,
                                                 int& status) {
    // Each option records how many operands came before it (Operandenvor), so walking the options
    // in order lets the operands be slotted in between them.
    const std::vector<rtl::Text>& listen = befehlszeile.GetOperanden();
    std::vector<TQuelle> quellen;
    // Parallel to quellen: the -t in force when each source was appended, or none before the first
    // -t.
    std::vector<std::optional<int>> fenster;
    std::optional<int> aktuell;
    std::optional<int> erstes;
    // Index of the first operand not yet appended.
    std::size_t naechste = 0;
    auto anhaengen = [&](rtl::TextView name, bool ohneJahr) {
        quellen.push_back({name, Vorgabetage, ohneJahr});
        fenster.push_back(aktuell);
    };
    // Before each option, the operands that preceded it on the command line are appended with the
    // current window. For "-t 3 a -t 14 b", the first -t sets 3, the second appends a with 3 and
    // then sets 14, and b is appended after the loop with 14.
    for (const gemeinsam::TBefehlszeile::TGesetzt& gesetzt : befehlszeile.GetOptionen()) {
        while (naechste < gesetzt.Operandenvor) anhaengen(listen[naechste++], false);
        if (gesetzt.Option->Lang == OhneJahr.Lang) {
            // An --ohne-jahr file takes its place among the lists, with the window then in force.
            anhaengen(gesetzt.Wert, true);
            continue;
        }
        // The output and --nachholen options do not affect the sources.
        if (gesetzt.Option->Lang != Tage.Lang) continue;
        // The value is only digits, at most nine of them, within the bounds; anything else gives
        // no value.
        aktuell = gemeinsam::AnzahlLesen(gesetzt.Wert, WenigsteTage, MeisteTage);
        if (!aktuell) {
            // Ausfuehren returns this status as it is.
            status = begleiter.Aufruffehler(
                rtl::Formatieren(u"ungültige Anzahl Tage für --tage: \"%s\" (%d bis %d)",
                                 {gesetzt.Wert, WenigsteTage, MeisteTage}));
            return std::nullopt;
        }
        // Only the first valid -t is remembered; it serves the sources before it.
        if (!erstes) erstes = aktuell;
    }
    while (naechste < listen.size()) anhaengen(listen[naechste++], false);
    // A source before any -t takes the first -t. For "a -t 5 b" both get 5, and without any -t
    // they get Vorgabetage.
    for (std::size_t k = 0; k < quellen.size(); ++k) {
        quellen[k].Tage = fenster[k].value_or(erstes.value_or(Vorgabetage));
    }
    return quellen;
}

// What --nachholen knows before the lists are read.
struct TNachholung {
    // When empty, Datei stays empty too, and Ausfuehren then writes no state.
    rtl::Text Ordner;            // the state folder; empty when there is none
    rtl::Text Datei;             // the state file in it
    // Passed to TTermine, which widens its window start to this many days before today.
    std::int32_t Zurueck = 0;    // days before today to catch up
    // When set, Ausfuehren shows no birthdays and writes no state.
    bool HeuteErinnert = false;  // today's reminder was shown already
};

TNachholung NachholungLesen(gemeinsam::TBegleiter& begleiter, plattform::TSitzung& sitzung,
                            rtl::Tagesnummer heute, int& status) {
    TNachholung nachholung;
    nachholung.Ordner = sitzung.Zustandsordner();
    // Without a state folder, the reminder still runs with nothing caught up, but the exit status
    // reports the failure.
    if (nachholung.Ordner.empty()) {
        begleiter.Melden(u"Kein Zustandsordner bekannt; es wird nichts nachgeholt.");
        status = liste::ExitFehler;
        return nachholung;
    }
    // The file name is joined straight onto the folder text.
    nachholung.Datei = nachholung.Ordner + rtl::Text(Zustandsname);
    const plattform::TPlattform& plattform = begleiter.GetPlattform();
    // Missing: the first run, with nothing to catch up.
    if (!plattform.DateiExistiert(nachholung.Datei)) return nachholung;
    std::string bytes;
    std::optional<rtl::Tagesnummer> zuletzt;
    // A failed read and bytes that are not a date both lead to the same message below.
    if (plattform::DateiGanzLesen(plattform, nachholung.Datei, bytes) == plattform::TLesen::Ok) {
        zuletzt = ZustandLesen(bytes);
    }
    if (!zuletzt) {
        // A damaged state costs the catching up of one run, not the reminder; the file is
        // written anew after it.
        begleiter.Melden(rtl::Formatieren(
            u"Der Zustand \"%s\" ist unlesbar; es wird nichts nachgeholt.", {nachholung.Datei}));
        // Returns with Zurueck 0 but with Datei set, so a successful run writes a readable state
        // again.
        return nachholung;
    }
    // A second run on the same day shows nothing.
    nachholung.HeuteErinnert = *zuletzt == heute;
    // Counts the days strictly between the last reminder and today. Last reminded 3 days ago gives
    // 2; yesterday gives 0; 100 days ago is capped at LaengsteNachholung, 30.
    nachholung.Zurueck = NachzuholendeTage(*zuletzt, heute, LaengsteNachholung);
    return nachholung;
}

// Reads one file into the birthdays; the message when it is missing, unreadable or faulty.
// A list holds only entries with a year, a file of birthdays without a year only
// "Name | TT.MM." lines, so that neither is ever taken for the other.
std::optional<rtl::Text> QuelleLesen(const plattform::TPlattform& plattform, const TQuelle& quelle,
                                     TTermine& termine) {
    // The count before this source, so that all it added can be discarded if it fails.
    const std::size_t vorher = termine.Anzahl();
    std::optional<rtl::Text> fehlerzeile;
    const gemeinsam::TEingabe eingabe =
        gemeinsam::ZeilenEinlesen(plattform, quelle.Name, [&](rtl::TextView zeile) {
            // Lines that rtl::IstLeer accepts are skipped in either kind of file.
            if (rtl::IstLeer(zeile)) return true;
            if (quelle.OhneJahr) {
                if (const std::optional<liste::TOhneJahr> eintrag =
                        liste::OhneJahrZerlegen(zeile)) {
                    termine.Hinzufuegen(eintrag->Name, eintrag->Tag, eintrag->Monat, std::nullopt,
                                        quelle.Tage, quelle.Name);
                    return true;
                }
            } else if (const std::optional<liste::TEintragsteile<char16_t>> eintrag =
                           liste::EintragLesen(zeile)) {
                termine.Hinzufuegen(eintrag->Name, eintrag->Tag, eintrag->Monat, eintrag->Jahr,
                                    quelle.Tage, quelle.Name);
                return true;
            }
            // The line that fits neither form is kept for the message, and the callback answers
            // false for it.
            fehlerzeile = rtl::Text(zeile);
            return false;
        });
    // A missing or unreadable file is reported before any faulty line, and in both cases the
    // source adds no birthdays at all.
    if (eingabe != gemeinsam::TEingabe::Ok) {
        termine.Verwerfen(vorher);
        return gemeinsam::EingabeFehlermeldung(eingabe, quelle.Name);
    }
    if (fehlerzeile) {
        termine.Verwerfen(vorher);
        // The message is the source name, then the text liste::FehlerhafterEintrag makes of the
        // line.
        return rtl::Formatieren(u"%s: %s", {quelle.Name, liste::FehlerhafterEintrag(*fehlerzeile)});
    }
    return std::nullopt;
}

int Ausfuehren(gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile,
               plattform::TSitzung& sitzung) {
    // Checked before the sources, so a conflicting call reads no file.
    if (befehlszeile.Hat(Textausgabe.Lang) && befehlszeile.Hat(Jsonausgabe.Lang)) {
        return begleiter.Aufruffehler(u"--text und --json schließen einander aus");
    }
    const std::vector<rtl::Text>& listen = befehlszeile.GetOperanden();
    // At least one list operand is needed, even when --ohne-jahr files are given.
    if (listen.empty()) return begleiter.Aufruffehler(u"keine Liste angegeben");
    int status = liste::ExitOk;
    const std::optional<std::vector<TQuelle>> quellen =
        QuellenLesen(begleiter, befehlszeile, status);
    // No sources only after an invalid -t, whose call error is already in status.
    if (!quellen) return status;
    const TAusgabe ausgabe = befehlszeile.Hat(Jsonausgabe.Lang)   ? TAusgabe::Json
                             : befehlszeile.Hat(Textausgabe.Lang) ? TAusgabe::Text
                                                                  : TAusgabe::Benachrichtigung;

    plattform::TPlattform& plattform = begleiter.GetPlattform();
    // Today is taken once, so every window and the saved state use the same day even if midnight
    // passes during the run.
    const rtl::Tagesnummer heute = rtl::TagesnummerAus(plattform.Heute());
    const bool nachholen = befehlszeile.Hat(Nachholen.Lang);
    TNachholung nachholung;
    // Without --nachholen the defaults hold: nothing to catch up, no state file, not yet reminded.
    if (nachholen) nachholung = NachholungLesen(begleiter, sitzung, heute, status);

    TTermine termine(heute, nachholung.Zurueck);
    std::vector<rtl::Text> fehler;
    // Every source is read even after one fails, so that all faulty lists are reported in one run.
    for (const TQuelle& quelle : *quellen) {
        if (std::optional<rtl::Text> meldung = QuelleLesen(plattform, quelle, termine)) {
            begleiter.Melden(*meldung);
            fehler.push_back(std::move(*meldung));
        }
    }
    // A faulty list is never silent: on the desktop it is shown where the reminder would be.
    if (!fehler.empty()) {
        // The birthdays from the sources that were read are still shown below.
        status = liste::ExitFehler;
        if (ausgabe == TAusgabe::Benachrichtigung) {
            // Each message becomes one line of the notification; the result of this call is not
            // used, since every message was already reported through Melden.
            sitzung.Benachrichtigen(fehler.size() == 1 ? u"Geburtstagsliste fehlerhaft"
                                                       : u"Geburtstagslisten fehlerhaft",
                                    fehler);
        }
    }

    // Once a day: what today's reminder showed is not shown again.
    const std::vector<TTermin> faellig =
        nachholung.HeuteErinnert ? std::vector<TTermin>{} : termine.Sortiert();
    // JSON is written even when nothing is due, and it is written for a day already reminded too.
    if (ausgabe == TAusgabe::Json) {
        plattform.BytesSchreiben(Json(faellig, heute));
    } else if (!faellig.empty()) {
        // GetTage gives the largest -t among the sources read, which the title uses for the
        // window.
        const rtl::Text titel = Titel(faellig, heute, termine.GetTage());
        std::vector<rtl::Text> zeilen;
        zeilen.reserve(faellig.size());
        for (const TTermin& termin : faellig) zeilen.push_back(Zeile(termin, heute));
        // Where no notification can be shown, the reminder is printed rather than lost.
        if (ausgabe == TAusgabe::Text || !sitzung.Benachrichtigen(titel, zeilen)) {
            // The text form is the title, then each line indented by two spaces.
            rtl::Text text = titel + u"\n";
            for (const rtl::Text& zeile : zeilen) text += u"  " + zeile + u"\n";
            begleiter.TextAusgeben(text);
        }
    }
    // The day counts as reminded only once everything shown has gone out.
    plattform.Leeren();

    // The state is written only under --nachholen, with a known state file, not yet reminded
    // today, and with no faulty list, so that after a faulty list the next run catches up these
    // days again. A day when nobody was due still counts as reminded.
    if (nachholen && fehler.empty() && !nachholung.Datei.empty() && !nachholung.HeuteErinnert) {
        // The folder is created first; 0 means success, and a code from either step is reported.
        int fehlercode = sitzung.OrdnerAnlegen(nachholung.Ordner);
        if (fehlercode == 0) {
            fehlercode = plattform.DateiErsetzen(nachholung.Datei, ZustandSchreiben(heute));
        }
        if (fehlercode != 0) {
            begleiter.Melden(
                rtl::Formatieren(u"Der Zustand \"%s\" konnte nicht geschrieben werden "
                                 u"(Fehlercode %d).",
                                 {nachholung.Datei, fehlercode}));
            // The reminder has gone out, but the exit status still reports the unwritten state.
            status = liste::ExitFehler;
        }
    }
    return status;
}

}  // namespace

// The session reaches Ausfuehren only through the lambda's capture, since the shared starter
// passes on only the companion and the command line.
int Starten(plattform::TPlattform& plattform, plattform::TSitzung& sitzung) {
    const gemeinsam::TProgrammangaben angaben{Name, Hilfe, Optionen};
    return gemeinsam::Starten(
        plattform, angaben,
        [&sitzung](gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile) {
            return Ausfuehren(begleiter, befehlszeile, sitzung);
        });
}

}  // namespace erinnern
