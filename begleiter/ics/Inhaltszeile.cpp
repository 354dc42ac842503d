#include "Inhaltszeile.h"

#include "rtl/Kodierung.h"

namespace ics {

namespace {

constexpr std::size_t Zeilenlaenge = 75;  // octets, without the CR LF

bool IstFolgebyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void TextAnhaengen(rtl::TextView text, std::string& ziel) {
    // Runs of characters that stay as they are go out whole, between the ones that change.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge;
        const char32_t c = rtl::CodepunktLesen(text, i, laenge);
        std::string_view ersatz;
        if (c >= 0xD800 && c <= 0xDFFF) {
            ersatz = "\xEF\xBF\xBD";
        } else if (c < 0x20 || c == 0x7F) {
            ersatz = " ";
        } else if (c == '\\') {
            ersatz = "\\\\";
        } else if (c == ';') {
            ersatz = "\\;";
        } else if (c == ',') {
            ersatz = "\\,";
        }
        if (!ersatz.empty()) {
            rtl::Utf8Kodieren(text.substr(lauf, i - lauf), ziel);
            ziel += ersatz;
            lauf = i + laenge;
        }
        i += laenge;
    }
    rtl::Utf8Kodieren(text.substr(lauf), ziel);
}

void ZeileAnhaengen(std::string_view zeile, std::string& ziel) {
    std::size_t platz = Zeilenlaenge;
    while (zeile.size() > platz) {
        std::size_t schnitt = platz;
        while (schnitt > 0 && IstFolgebyte(zeile[schnitt])) --schnitt;
        if (schnitt == 0) schnitt = platz;  // no UTF-8 at all: cut where the line is full
        ziel.append(zeile.substr(0, schnitt));
        ziel += "\r\n ";
        zeile.remove_prefix(schnitt);
        platz = Zeilenlaenge - 1;  // the space that begins a continuation counts
    }
    ziel.append(zeile);
    ziel += "\r\n";
}

}  // namespace ics
