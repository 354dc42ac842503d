#include "Eingabe.h"

#include "rtl/Liste.h"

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
    return plattform.DateiLesen(name, bytes) == plattform::TLesen::Ok ? TEingabe::Ok
                                                                      : TEingabe::Unlesbar;
}

rtl::Text EingabeFehlermeldung(TEingabe fehler, rtl::TextView name) {
    if (name == Strich) return u"Die Standardeingabe konnte nicht gelesen werden.";
    return rtl::Formatieren(fehler == TEingabe::Fehlt
                                ? u"Die Datei \"%s\" existiert nicht."
                                : u"Die Datei \"%s\" konnte nicht gelesen werden.",
                            {name});
}

// TODO(i12): stands in until the shared text source of geburtstag's reader is merged; then
// this goes and the declaration names that one.
std::optional<TTextart> ZeilenLesen(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                                    const std::function<bool(rtl::TextView zeile)>& zeile) {
    TTextart art;
    std::size_t marke = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        art = {rtl::TKodierung::Utf8, true};
        marke = 3;
        if (!rtl::IstGueltigesUtf8(bytes.substr(marke))) return std::nullopt;
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        art = {bytes[0] == '\xFF' ? rtl::TKodierung::Utf16LE : rtl::TKodierung::Utf16BE, true};
        marke = 2;
        if (bytes.size() == 3) return std::nullopt;
    } else {
        art.Kodierung =
            rtl::IstGueltigesUtf8(bytes) ? rtl::TKodierung::Utf8 : rtl::TKodierung::Ansi;
    }
    rtl::TListe liste;
    liste.Fuellen(std::string(bytes.substr(marke)), art.Kodierung, ansi);
    liste.ZeichenErsetzen(u'\v', u'|');
    rtl::Text text;
    for (std::size_t i = 0; i < liste.Count(); ++i) {
        liste.Lesen(i, text);
        if (!zeile(text)) break;
    }
    return art;
}

}  // namespace gemeinsam
