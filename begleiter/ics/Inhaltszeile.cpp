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
    rtl::Text sauber;
    sauber.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge;
        char32_t c = rtl::CodepunktLesen(text, i, laenge);
        i += laenge;
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        } else if (c < 0x20 || c == 0x7F) {
            c = ' ';
        } else if (c == '\\' || c == ';' || c == ',') {
            sauber += u'\\';
        }
        rtl::CodepunktAnhaengen(c, sauber);
    }
    rtl::Utf8Kodieren(sauber, ziel);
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
