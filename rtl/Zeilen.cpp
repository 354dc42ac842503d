/*
 * Collects a text's lines as it arrives in pieces. Bytes go to the text source, which hands text
 * to Aufteilen; the line reader splits that text and gives each line to Behalten, which keeps
 * non-blank lines in the list. Decoding waits for Ende, because only the source can tell at the
 * end how the text decodes.
 */
#include "Zeilen.h"

#include <string>

namespace rtl {

bool TZeilensammlung::Behalten(const TAusschnitt& zeile) {
    // Always true, so splitting never stops early.
    if (!IstLeer(zeile.Bytes)) FListe.Anhaengen(zeile);
    return true;
}

bool TZeilensammlung::Aufteilen(const TAusschnitt& text) {
    return FLeser.Weiter(text, [this](const TAusschnitt& zeile) { return Behalten(zeile); });
}

void TZeilensammlung::Weiter(std::span<char> bytes) {
    FQuelle.Weiter(bytes, [this](const TAusschnitt& text) { return Aufteilen(text); });
}

std::optional<TTextart> TZeilensammlung::Ende(const std::function<bool(TextView zeile)>& zeile) {
    // The source finishes before the line reader, so text the source passes at its end still
    // reaches the reader before the reader ends its last line.
    FQuelle.Ende([this](const TAusschnitt& text) { return Aufteilen(text); });
    FLeser.Ende([this](const TAusschnitt& z) { return Behalten(z); });
    const std::optional<TTextart> art = FQuelle.GetArt();
    if (!art) return {};
    Text dekodiert;
    for (std::size_t k = 0; k < FListe.Count(); ++k) {
        dekodiert.clear();
        FQuelle.Dekodieren(FListe.Zeile(k), dekodiert);
        if (!zeile(dekodiert)) break;
    }
    return art;
}

std::optional<TTextart> ZeilenLesen(std::string_view bytes, const TAnsiKodierung& ansi,
                                    const std::function<bool(TextView zeile)>& zeile) {
    TZeilensammlung sammlung(ansi);
    // A private copy, because Weiter takes writable bytes and the caller's bytes are read-only.
    std::string kopie(bytes);  // the text source may change the bytes it is given
    sammlung.Weiter(kopie);
    return sammlung.Ende(zeile);
}

}  // namespace rtl
