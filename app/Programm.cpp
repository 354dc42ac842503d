/*
 * Runs one whole call of the birthday program. Starten adjusts the date names, sets up the
 * console, switches off the critical-error boxes with TFehlermodus and hands over to
 * TProgramm::Hauptprogramm. Hauptprogramm prints the banner, turns the command line into a
 * TAuswertung and runs the list through ListeAbarbeiten only when a list file was named, then maps
 * each outcome to an exit status. FIndatei and FVorschautage are set by ParameterPruefen and read
 * by Ausfuehren, so the evaluation must come first. Any failure thrown inside is answered by
 * FehlerzeileSchreiben, and so is a failure of the final write-out in Starten.
 */
#include "Programm.h"

#include <new>

#include "Geburtstagsliste.h"
#include "Version.h"
#include "lib/WkParameter.h"
#include "lib/WkReplace.h"
#include "liste/Datumsregeln.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"
#include "rtl/Tagesnummer.h"
#include "rtl/Zahl.h"

namespace app {

namespace {

using liste::StandardVorschautage;
constexpr char16_t Schalterzeichen = u'/';
constexpr rtl::TextView HilfeFrage = u"/?";
constexpr rtl::TextView HilfeH = u"/H";

// Suppresses the critical-error boxes for as long as it lives.
class TFehlermodus {
  public:
    explicit TFehlermodus(plattform::TPlattform& plattform)
        : FPlattform(plattform), FAlterFehlermodus(plattform.FehlermodusSetzen()) {}
    ~TFehlermodus() { FPlattform.FehlermodusWiederherstellen(FAlterFehlermodus); }
    TFehlermodus(const TFehlermodus&) = delete;
    TFehlermodus& operator=(const TFehlermodus&) = delete;

  private:
    plattform::TPlattform& FPlattform;
    // The mode that FehlermodusSetzen returned, given back by the destructor; since copying is
    // deleted, it is restored exactly once.
    unsigned FAlterFehlermodus;
};

}  // namespace

// Clears the run state so that each run starts from nothing, then prints the banner between two
// empty lines.
void TProgramm::Initialisieren() {
    FIndatei.clear();
    FVorschautage = 0;
    FKonsole.SchreibeZeile(u"");
    FKonsole.ProgrammKopf(version::Jahre, version::VersionImKopf);
    FKonsole.SchreibeZeile(u"");
}

TAuswertung TProgramm::ParameterPruefen() {
    wk::TCharSet zeichen;
    zeichen.set(Schalterzeichen);
    const wk::TParamClass parameter(FPlattform, {}, zeichen, true);

    // A switch takes precedence over any file names, and only the first switch is looked at: /? or
    // /H shows the help and ends with exit status 0, while any other switch is a call error.
    if (parameter.ParameterCount() > 0) {
        const rtl::Text schalter = parameter.GetParameter(1);
        if (schalter == HilfeFrage || schalter == HilfeH) {
            HilfeAnzeigen(false);
            return TAuswertung::Hilfe;
        }
        HilfeAnzeigen(true);
        FKonsole.SchreibeZeile(
            rtl::Formatieren(u"Der Parameter \"%s\" existiert nicht!", {schalter}));
        return TAuswertung::Aufruffehler;
    }
    // One or two file arguments are accepted: the list and, optionally, the number of preview
    // days. No file, or three or more, falls through to the call error at the end.
    if (parameter.DateienCount() == 1 || parameter.DateienCount() == 2) {
        FIndatei = parameter.GetDateien(1);
        if (!FPlattform.DateiExistiert(FIndatei)) {
            FPlattform.Signalton();
            FKonsole.SchreibeZeile(
                rtl::Formatieren(u"Die Indatei \"%s\" existiert nicht!", {FIndatei}));
            return TAuswertung::IndateiFehlt;
        }
        FVorschautage = rtl::ZahlMitVorgabe(parameter.GetDateien(2), StandardVorschautage);
        // A count outside the allowed range does not fail the call; it silently becomes the
        // default, so a value above MeisteVorschautage runs with StandardVorschautage.
        if (FVorschautage < liste::WenigsteVorschautage ||
            FVorschautage > liste::MeisteVorschautage) {
            FVorschautage = StandardVorschautage;
        }
        return TAuswertung::Indatei;
    }
    HilfeAnzeigen(true);
    FKonsole.SchreibeZeile(u"Es wurde keine Indatei angegeben!");
    return TAuswertung::Aufruffehler;
}

void TProgramm::HilfeAnzeigen(bool fehler) {
    // The alert sounds only for call errors; help that was asked for stays silent.
    if (fehler) FPlattform.Signalton();
    const rtl::Text name = FPlattform.Programmname();
    FKonsole.SchreibeZeile(u"Dieses Programm zeigt an, wer in den nächsten Tagen Geburtstag hat.");
    FKonsole.SchreibeZeile(u"");
    FKonsole.SchreibeZeile(
        rtl::Formatieren(u"Syntax: %s <Indatei> [Tage] [%s|%s]", {name, HilfeFrage, HilfeH}));
    FKonsole.SchreibeZeile(u"");
    // The embedded line break puts both lines of the list-file explanation into a single
    // SchreibeZeile call.
    FKonsole.SchreibeZeile(
        rtl::Formatieren(u"%s     =  In dieser Datei stehen alle Namen mit Geburtstagsdatum.\r\n"
                         u"               Format: \"Name | TT.MM.JJJJ\" + Zeilenschaltung",
                         {u"Indatei"}));
    FKonsole.SchreibeZeile(rtl::Formatieren(u"%s        =  Anzahl Vorschautage (Standard: %d).",
                                            {u"Tage", StandardVorschautage}));
    FKonsole.SchreibeZeile(
        rtl::Formatieren(u"%s oder %s  =  Zeigt diese Hilfe.", {HilfeFrage, HilfeH}));
    FKonsole.SchreibeZeile(u"");
    FKonsole.SchreibeZeile(rtl::Formatieren(u"Beispiel1: %s %s", {name, u"Daten.txt"}));
    FKonsole.SchreibeZeile(rtl::Formatieren(u"Beispiel2: %s %s %s", {name, u"Daten.txt", u"9"}));
    FKonsole.SchreibeZeile(u"");
}

TLauf TProgramm::Ausfuehren() {
    // Read once, so that a run across midnight checks and reports with the same day.
    const rtl::Tagesnummer heute = rtl::TagesnummerAus(FPlattform.Heute());
    // ListeAbarbeiten prints the faulty entry or the report itself; only the load failure is
    // reported here.
    const TLauf lauf =
        ListeAbarbeiten(FPlattform, {FIndatei, FVorschautage, heute, FNamen}, FKonsole);
    if (lauf == TLauf::Ladefehler) {
        FPlattform.Signalton();
        FKonsole.SchreibeZeile(
            rtl::Formatieren(u"Es trat ein Fehler beim Laden der Indatei \"%s\" auf!", {FIndatei}));
    }
    return lauf;
}

void TProgramm::FehlerzeileSchreiben(rtl::TextView art, rtl::TextView meldung) {
    // The failure may have been the output itself: one attempt, whatever comes of it, and
    // written out at once, so that nothing of it is left for the final write-out.
    try {
        FPlattform.Signalton();
        FKonsole.SchreibeZeile(u"");
        FKonsole.SchreibeZeile(rtl::Formatieren(u"%s: %s", {art, meldung}));
        FPlattform.Leeren();
    } catch (...) {
    }
}

int TProgramm::Hauptprogramm() {
    try {
        Initialisieren();
        switch (ParameterPruefen()) {
            case TAuswertung::Hilfe:
                return liste::ExitOk;
            case TAuswertung::Aufruffehler:
                return liste::ExitAufruffehler;
            case TAuswertung::IndateiFehlt:
                return liste::ExitFehler;
            case TAuswertung::Indatei:
                break;
        }
        // A faulty entry and a load failure both give ExitFehler; only a printed report gives
        // ExitOk.
        return Ausfuehren() == TLauf::Bericht ? liste::ExitOk : liste::ExitFehler;
    } catch (const rtl::EFehler& fehler) {
        FehlerzeileSchreiben(fehler.GetArt(), fehler.GetMeldung());
    } catch (const std::bad_alloc&) {
        FehlerzeileSchreiben(u"EOutOfMemory", u"Zu wenig Arbeitsspeicher.");
    } catch (const std::exception&) {
        FehlerzeileSchreiben(u"EFehler", u"Unerwarteter interner Fehler.");
    }
    // Reached only after one of the handlers above has caught a failure.
    return liste::ExitFehler;
}

int Starten(plattform::TPlattform& plattform) {
    // 1. The date names, adjusted once; afterwards they are only read.
    rtl::TDatumsnamen namen = plattform.Datumsnamen();
    wk::TagesnamenKuerzen(namen);
    wk::MonatsnamenErsetzen(namen, plattform);

    // 2. The console.
    wk::TKonsole konsole(plattform);
    konsole.KonsoleEinrichten();

    // 3. The main program, with the critical-error boxes suppressed until the process ends.
    const TFehlermodus fehlermodus(plattform);
    // The program keeps references to namen and konsole; both are declared earlier, so they
    // outlive it.
    TProgramm programm(plattform, konsole, namen);
    int status = programm.Hauptprogramm();

    // What is still buffered goes out now. Output to a file or a pipe may fail only here; that
    // failure is answered like any other.
    try {
        plattform.Leeren();
    } catch (const rtl::EFehler& fehler) {
        // This writes and flushes again; if that fails as well, FehlerzeileSchreiben swallows it,
        // so the process still returns a status.
        programm.FehlerzeileSchreiben(fehler.GetArt(), fehler.GetMeldung());
        // The error status overrides even a successful run, because the report may not have
        // reached its target.
        status = liste::ExitFehler;
    }
    return status;
}

}  // namespace app
