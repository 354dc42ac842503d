/*
 * Detects the encoding from the byte-order mark, or from UTF-8 validity when there is none, then
 * fills a TListe with the bytes after the mark. Vertical tabs become '|' before any line is
 * decoded, and each non-blank line is handed on.
 */
#include "Textquelle.h"

#include "Liste.h"

namespace rtl {

std::optional<TTextart> ZeilenLesen(std::string_view bytes, const TAnsiKodierung& ansi,
                                    const std::function<bool(TextView zeile)>& zeile) {
    TTextart art;
    std::size_t marke = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        art = {TKodierung::Utf8, true};
        marke = 3;
        if (!IstGueltigesUtf8(bytes.substr(marke))) return std::nullopt;
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        art = {bytes[0] == '\xFF' ? TKodierung::Utf16LE : TKodierung::Utf16BE, true};
        marke = 2;
        // A mark plus one byte cannot hold a UTF-16 unit. Other odd lengths lose only their last
        // byte.
        if (bytes.size() == 3) return std::nullopt;
    } else {
        art = {IstGueltigesUtf8(bytes) ? TKodierung::Utf8 : TKodierung::Ansi, false};
    }
    TListe liste;
    liste.Fuellen(std::string(bytes.substr(marke)), art.Kodierung, ansi);
    liste.ZeichenErsetzen(u'\v', u'|');
    Text text;
    for (std::size_t i = 0; i < liste.Count(); ++i) {
        liste.Lesen(i, text);
        // Blank lines never reach the callback, and a false from it stops the loop. The encoding
        // is still returned.
        if (!IstLeer(text) && !zeile(text)) break;
    }
    return art;
}

}  // namespace rtl
