/*
 * Writes a result to standard output when the target is "-", or else by replacing the target file
 * through the platform. A refused or failed replacement is reported with a reason, and false tells
 * the caller.
 */
#include "Ausgabe.h"

#include "Eingabe.h"

namespace gemeinsam {

bool ErgebnisSchreiben(TBegleiter& begleiter, rtl::TextView ziel, std::string_view bytes) {
    // Standard output gives no false from here; its failures take the path of all output.
    if (ziel == Strich) {
        begleiter.GetPlattform().BytesSchreiben(bytes);
        return true;
    }
    plattform::TPlattform& plattform = begleiter.GetPlattform();
    const int fehler = plattform.DateiErsetzen(ziel, bytes);
    if (fehler == 0) return true;
    rtl::TextView grund;
    // Each of these four codes is a refusal that leaves the file as it was, and gets its own
    // wording. Any other code is reported with the platform's error text and its number.
    switch (fehler) {
        case plattform::ErsetzenSchreibgeschuetzt:
            grund = u"ist schreibgeschützt";
            break;
        case plattform::ErsetzenNichtErlaubt:
            grund = u"darf nicht überschrieben werden";
            break;
        case plattform::ErsetzenEigentuemer:
            grund = u"bekäme einen anderen Eigentümer oder eine andere Gruppe";
            break;
        case plattform::ErsetzenHarteLinks:
            grund = u"hat weitere Namen (harte Links), die beim alten Stand blieben";
            break;
        default:
            begleiter.Melden(rtl::Formatieren(
                u"Die Datei \"%s\" konnte nicht geschrieben werden: %s (Fehlercode %d).",
                {ziel, plattform.Fehlertext(fehler), fehler}));
            return false;
    }
    begleiter.Melden(
        rtl::Formatieren(u"Die Datei \"%s\" %s; sie bleibt unverändert.", {ziel, grund}));
    return false;
}

}  // namespace gemeinsam
