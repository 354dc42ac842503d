/*
 * Runs every companion program in one frame: Starten adds -h/--help and --version to the program's
 * options, reads the command line, and answers a wrong command line, help or version itself;
 * otherwise it hands the parsed line to the program's own work. TBegleiter writes messages to
 * standard error as the program name, ": " and the text, and writes output text with '\n' turned
 * into the platform's line end. Berichtet wraps both the run and the final flush, so anything
 * thrown becomes one message and a failed status.
 */
#include "Begleiter.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "Version.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"

namespace gemeinsam {

namespace {

// The columns a message line may fill, so that it stands in an 80-column console without
// wrapping.
constexpr std::size_t MeldungsBreite = 79;

// Kept as namespace constants so the help option's address given to BefehlszeileLesen outlives the
// result; Hat finds both by their long names.
constexpr TOption Hilfe{u'h', u"help"};
constexpr TOption Versionsangabe{0, u"version"};

// Runs the step and reports what it throws; false then.
template <class F>
bool Berichtet(TBegleiter& begleiter, F&& schritt) {
    try {
        schritt();
        return true;
    } catch (const rtl::EFehler& fehler) {
        begleiter.Melden(fehler.GetMeldung());
    } catch (const std::bad_alloc&) {
        begleiter.Melden(u"Zu wenig Arbeitsspeicher.");
    } catch (const std::exception&) {
        begleiter.Melden(u"Unerwarteter interner Fehler.");
    }
    return false;
}

}  // namespace

void TBegleiter::Melden(rtl::TextView meldung) {
    FPlattform.FehlerSchreiben(rtl::Formatieren(
        u"%s: %s%s", {FAngaben.Name, meldung, FPlattform.Textkonvention().Zeilenende}));
}

void TBegleiter::Aufzaehlen(std::span<const rtl::Text> teile) {
    // Columns are characters: a surrogate pair takes one.
    auto spalten = [](rtl::TextView text) {
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char16_t z) { return z < 0xDC00 || z > 0xDFFF; }));
    };
    // The indent is the name's width plus the ": " of Melden, so continuation lines start under
    // the message text.
    const rtl::Text einzug(spalten(FAngaben.Name) + 2, u' ');
    rtl::Text meldung;
    std::size_t breite = einzug.size();
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const bool letzter = k + 1 == teile.size();
        // A part needs its own width plus its comma, except the last. With a 17-character name,
        // breite starts at 19; at breite 75 a part "abc" needs 4, and 75 + 1 + 4 = 80 exceeds 79,
        // so a new line begins and breite becomes 23.
        const std::size_t noetig = spalten(teile[k]) + (letzter ? 0 : 1);
        // The first part always stays on the first line, even if it alone passes 79 columns.
        if (k > 0 && breite + 1 + noetig > MeldungsBreite) {
            meldung += FPlattform.Textkonvention().Zeilenende;
            meldung += einzug;
            breite = einzug.size();
        } else if (k > 0) {
            meldung += u' ';
            ++breite;
        }
        meldung += teile[k];
        if (!letzter) meldung += u',';
        breite += noetig;
    }
    Melden(meldung);
}

int TBegleiter::Aufruffehler(rtl::TextView meldung) {
    Melden(meldung);
    FPlattform.FehlerSchreiben(
        rtl::Formatieren(u"\"%s --help\" zeigt die Hilfe.%s",
                         {FAngaben.Name, FPlattform.Textkonvention().Zeilenende}));
    return liste::ExitAufruffehler;
}

void TBegleiter::TextAusgeben(rtl::TextView text) {
    const rtl::TextView zeilenende = FPlattform.Textkonvention().Zeilenende;
    rtl::Text ausgabe;
    ausgabe.reserve(text.size());
    for (const char16_t zeichen : text) {
        if (zeichen == u'\n') {
            ausgabe += zeilenende;
        } else {
            ausgabe += zeichen;
        }
    }
    FPlattform.Schreiben(ausgabe);
}

int Starten(plattform::TPlattform& plattform, const TProgrammangaben& angaben,
            const TAusfuehrung& ausfuehren) {
    TBegleiter begleiter(plattform, angaben);
    std::vector<TOption> optionen(angaben.Optionen.begin(), angaben.Optionen.end());
    optionen.push_back(Hilfe);
    optionen.push_back(Versionsangabe);

    // Stays 1 if the step throws before any branch assigns a status.
    int status = liste::ExitFehler;
    Berichtet(begleiter, [&] {
        const std::vector<rtl::Text> argumente = plattform.Befehlsargumente();
        const TBefehlszeileAuswertung auswertung =
            BefehlszeileLesen(argumente, optionen, {plattform.Schalterzeichen(), &Hilfe});
        // A wrong command line wins over --help, and --help over --version, when several apply.
        if (auswertung.Fehler) {
            status = begleiter.Aufruffehler(*auswertung.Fehler);
        } else if (auswertung.Befehlszeile.Hat(Hilfe.Lang)) {
            begleiter.TextAusgeben(angaben.Hilfe);
            status = liste::ExitOk;
        } else if (auswertung.Befehlszeile.Hat(Versionsangabe.Lang)) {
            begleiter.TextAusgeben(
                rtl::Formatieren(u"%s (geburtstag) %s\nCopyright %s Das geburtstag-Projekt\n"
                                 u"Lizenz: Expat (MIT) <https://example.org/geburtstag/>\n",
                                 {angaben.Name, version::Version, version::Jahre}));
            status = liste::ExitOk;
        } else {
            status = ausfuehren(begleiter, auswertung.Befehlszeile);
        }
    });
    // What is still buffered goes out now; if it cannot, the run has failed.
    if (!Berichtet(begleiter, [&] { plattform.Leeren(); })) status = liste::ExitFehler;
    return status;
}

}  // namespace gemeinsam
