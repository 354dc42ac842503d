/*
 * Watches every stretch of text on its way to the line reader for the first line break and the
 * last byte. Befund joins what it saw with what the source found.
 */
#include "Listenleser.h"

namespace liste {

void TListenleser::Beobachten(std::string_view text) {
    if (text.empty()) return;
    // A CR ended the previous stretch, so this stretch's first byte tells CR LF from a lone CR.
    if (FCrAmEnde) {
        FErstesEnde = text[0] == '\n' ? TZeilenende::CrLf : TZeilenende::Cr;
        FCrAmEnde = false;
    }
    if (FErstesEnde == TZeilenende::Keines) {
        const std::size_t i = text.find_first_of("\r\n");
        if (i != std::string_view::npos) {
            if (text[i] == '\n') {
                FErstesEnde = TZeilenende::Lf;
            } else if (i + 1 < text.size()) {
                FErstesEnde = text[i + 1] == '\n' ? TZeilenende::CrLf : TZeilenende::Cr;
            } else {
                // The CR is the stretch's last byte, so its form waits for the next one. If none
                // comes, Befund reports CR.
                FCrAmEnde = true;
            }
        }
    }
    FLetztes = text.back();
}

std::optional<TLesebefund> TListenleser::Befund() const {
    const std::optional<TTextart> art = FQuelle.GetArt();
    if (!art) return std::nullopt;
    TLesebefund befund;
    befund.Art = *art;
    befund.EndeAnNul = FQuelle.EndeAnNul();
    befund.ErstesZeilenende = FCrAmEnde ? TZeilenende::Cr : FErstesEnde;
    // An empty text leaves FLetztes at '\0', so it counts as not left open.
    befund.LetzteZeileOffen = FLetztes != '\0' && FLetztes != '\r' && FLetztes != '\n';
    return befund;
}

}  // namespace liste
