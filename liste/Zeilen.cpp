/*
 * Keeps the lines that are not blank in a TListe while the text is read. Each is decoded only at
 * the end, once the source has chosen the encoding. ZeilenLesen runs the same steps on bytes held
 * in memory.
 */
#include "Zeilen.h"

#include <string>

namespace liste {

bool TZeilensammlung::Behalten(const TAusschnitt& zeile) {
    // Always true, so reading never stops early; only the receiver in Ende may stop.
    if (!rtl::IstLeer(zeile.Bytes)) FListe.Anhaengen(zeile);
    return true;
}

void TZeilensammlung::Weiter(std::span<char> bytes) {
    FLeser.Weiter(bytes, [this](const TAusschnitt& zeile) { return Behalten(zeile); });
}

std::optional<TLesebefund> TZeilensammlung::Ende(
    const std::function<bool(rtl::TextView zeile)>& zeile) {
    const std::optional<TLesebefund> befund =
        FLeser.Ende([this](const TAusschnitt& z) { return Behalten(z); });
    // A text that cannot be decoded hands on no lines at all.
    if (!befund) return std::nullopt;
    rtl::Text dekodiert;
    for (std::size_t k = 0; k < FListe.Count(); ++k) {
        dekodiert.clear();
        FLeser.Dekodieren(FListe.Zeile(k), dekodiert);
        // A false from the receiver ends the loop, yet the report is still returned.
        if (!zeile(dekodiert)) break;
    }
    return befund;
}

std::optional<TLesebefund> ZeilenLesen(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                                       const std::function<bool(rtl::TextView zeile)>& zeile) {
    TZeilensammlung sammlung(ansi);
    std::string kopie(bytes);  // the text source may change the bytes it is given
    sammlung.Weiter(kopie);
    return sammlung.Ende(zeile);
}

}  // namespace liste
