#include "Eingabe.h"

namespace gemeinsam {

TEingabe EingabeLesen(const plattform::TPlattform& plattform, rtl::TextView name,
                      std::string& bytes) {
    bytes.clear();
    if (name == Strich) {
        const plattform::TLesen ergebnis = plattform.EingabeLesen(
            [&bytes](std::span<char> stueck) { bytes.append(stueck.data(), stueck.size()); });
        return ergebnis == plattform::TLesen::Ok ? TEingabe::Ok : TEingabe::Unlesbar;
    }
    if (!plattform.DateiExistiert(name)) return TEingabe::Fehlt;
    return plattform::DateiGanzLesen(plattform, name, bytes) == plattform::TLesen::Ok
               ? TEingabe::Ok
               : TEingabe::Unlesbar;
}

rtl::Text EingabeFehlermeldung(TEingabe fehler, rtl::TextView name) {
    if (name == Strich) return u"Die Standardeingabe konnte nicht gelesen werden.";
    return rtl::Formatieren(fehler == TEingabe::Fehlt
                                ? u"Die Datei \"%s\" existiert nicht."
                                : u"Die Datei \"%s\" konnte nicht gelesen werden.",
                            {name});
}

}  // namespace gemeinsam
