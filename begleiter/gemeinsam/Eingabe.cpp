/*
 * Reads an input named on the command line, a file or standard input for "-", through the
 * platform, which hands it to a consumer in pieces. EingabeGanzLesen collects the pieces into one
 * byte string; ZeilenEinlesen feeds them to a line collector and passes lines to the callback only
 * at the end; EingabeFehlermeldung turns a failed outcome into a German message.
 */
#include "Eingabe.h"

namespace gemeinsam {

namespace {

// The file `name`, or standard input for "-", in pieces.
TEingabe Lesen(const plattform::TPlattform& plattform, rtl::TextView name,
               const std::function<void(std::span<char>)>& verbraucher) {
    if (name == Strich) {
        return plattform.EingabeLesen(verbraucher) == plattform::TLesen::Ok ? TEingabe::Ok
                                                                            : TEingabe::Unlesbar;
    }
    // Checked first, so a missing file reports Fehlt rather than Unlesbar; standard input is never
    // Fehlt.
    if (!plattform.DateiExistiert(name)) return TEingabe::Fehlt;
    return plattform.DateiLesen(name, verbraucher) == plattform::TLesen::Ok ? TEingabe::Ok
                                                                            : TEingabe::Unlesbar;
}

}  // namespace

TEingabe EingabeGanzLesen(const plattform::TPlattform& plattform, rtl::TextView name,
                          std::string& bytes) {
    bytes.clear();
    const TEingabe eingabe = Lesen(plattform, name, [&bytes](std::span<char> stueck) {
        bytes.append(stueck.data(), stueck.size());
    });
    // Bytes read before a failure are dropped, so the caller never gets a cut-off input.
    if (eingabe != TEingabe::Ok) bytes.clear();
    return eingabe;
}

TEingabe ZeilenEinlesen(const plattform::TPlattform& plattform, rtl::TextView name,
                        const std::function<bool(rtl::TextView zeile)>& zeile) {
    liste::TZeilensammlung sammlung(plattform.Ansi());
    const TEingabe eingabe =
        Lesen(plattform, name, [&sammlung](std::span<char> stueck) { sammlung.Weiter(stueck); });
    if (eingabe != TEingabe::Ok) return eingabe;
    // The callback is given only to Ende, so no line reaches it unless the whole input was read.
    return sammlung.Ende(zeile) ? TEingabe::Ok : TEingabe::KeinText;
}

rtl::Text EingabeFehlermeldung(TEingabe fehler, rtl::TextView name) {
    // Standard input gets the same message whatever the kind of failure.
    if (name == Strich) return u"Die Standardeingabe konnte nicht gelesen werden.";
    return rtl::Formatieren(fehler == TEingabe::Fehlt
                                ? u"Die Datei \"%s\" existiert nicht."
                                : u"Die Datei \"%s\" konnte nicht gelesen werden.",
                            {name});
}

}  // namespace gemeinsam
