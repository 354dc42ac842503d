#include "Ausgabe.h"

#include "Eingabe.h"

namespace gemeinsam {

bool ErgebnisSchreiben(TBegleiter& begleiter, rtl::TextView ziel, std::string_view bytes) {
    if (ziel == Strich) {
        begleiter.GetPlattform().BytesSchreiben(bytes);
        return true;
    }
    const int fehler = begleiter.GetPlattform().DateiErsetzen(ziel, bytes);
    if (fehler == 0) return true;
    begleiter.Melden(rtl::Formatieren(
        u"Die Datei \"%s\" konnte nicht geschrieben werden (Fehlercode %d).", {ziel, fehler}));
    return false;
}

}  // namespace gemeinsam
