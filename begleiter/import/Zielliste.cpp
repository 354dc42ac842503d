#include "Zielliste.h"

#include "liste/Eintrag.h"
#include "liste/Zeilen.h"

namespace kontakte {

namespace {

rtl::Text Eintragszeile(rtl::TextView name, const TDatum& datum) {
    return liste::Eintragszeile(name, datum.Tag, datum.Monat, datum.Jahr);
}

}  // namespace

TZielliste::TZielliste(rtl::TextView zeilenende, bool marke)
    : FBytes(marke ? "\xEF\xBB\xBF" : ""), FZeilenende(zeilenende) {}

TZielliste::TLaden TZielliste::Laden(std::string bytes, const rtl::TAnsiKodierung& ansi,
                                     rtl::Text& fehlerzeile) {
    bool fehlerhaft = false;
    const std::optional<liste::TLesebefund> befund =
        liste::ZeilenLesen(bytes, ansi, [&](rtl::TextView zeile) {
            if (rtl::IstLeer(zeile)) return true;
            const std::optional<liste::TEintragsteile<char16_t>> teile = liste::EintragLesen(zeile);
            if (!teile) {
                fehlerzeile.assign(zeile);
                fehlerhaft = true;
                return false;
            }
            FVorhanden.insert(
                liste::Eintragszeile(teile->Name, teile->Tag, teile->Monat, teile->Jahr));
            return true;
        });
    if (!befund) return TLaden::Undekodierbar;
    if (fehlerhaft) return TLaden::Fehlerhaft;
    if (befund->EndeAnNul) return TLaden::MitNul;
    FKodierung = befund->Art.Kodierung;
    if (FKodierung == rtl::TKodierung::Ansi) {
        // The code page's byte for each character it holds: the one that decodes to it.
        rtl::Text zeichen;
        for (unsigned b = 256; b-- > 0;) {
            const char byte = static_cast<char>(b);
            zeichen.clear();
            ansi.Dekodieren(std::string_view(&byte, 1), zeichen);
            if (zeichen.size() == 1) FAnsiBytes[zeichen[0]] = byte;
        }
    }
    // The line end the list uses, as its first line break has it; the system's where it has
    // none.
    switch (befund->ErstesZeilenende) {
        case liste::TZeilenende::Keines:
            break;
        case liste::TZeilenende::Lf:
            FZeilenende = u"\n";
            break;
        case liste::TZeilenende::CrLf:
            FZeilenende = u"\r\n";
            break;
        case liste::TZeilenende::Cr:
            FZeilenende = u"\r";
            break;
    }
    FOffeneZeile = befund->LetzteZeileOffen;
    // A last odd byte of UTF-16 is part of no character, and would shift whatever follows.
    const bool utf16 =
        FKodierung == rtl::TKodierung::Utf16LE || FKodierung == rtl::TKodierung::Utf16BE;
    if (utf16 && bytes.size() % 2 != 0) bytes.pop_back();
    FBytes = std::move(bytes);
    return TLaden::Ok;
}

TZielliste::TAufnahme TZielliste::Aufnehmen(rtl::TextView name, const TDatum& datum) {
    rtl::Text eintrag = Eintragszeile(name, datum);
    if (FVorhanden.count(eintrag) > 0) return TAufnahme::SchonDa;
    const std::size_t alt = FBytes.size();
    eintrag += FZeilenende;
    if ((FOffeneZeile && !Kodieren(FZeilenende, FBytes)) || !Kodieren(eintrag, FBytes)) {
        FBytes.resize(alt);
        return TAufnahme::NichtDarstellbar;
    }
    eintrag.resize(eintrag.size() - FZeilenende.size());
    FVorhanden.insert(std::move(eintrag));
    FOffeneZeile = false;
    ++FNeue;
    return TAufnahme::Neu;
}

bool TZielliste::Kodieren(rtl::TextView text, std::string& ziel) const {
    switch (FKodierung) {
        case rtl::TKodierung::Utf8:
            rtl::Utf8Kodieren(text, ziel);
            return true;
        case rtl::TKodierung::Utf16LE:
        case rtl::TKodierung::Utf16BE:
            rtl::Utf16Kodieren(text, FKodierung == rtl::TKodierung::Utf16BE, ziel);
            return true;
        case rtl::TKodierung::Ansi:
            break;
    }
    for (const char16_t z : text) {
        const auto byte = FAnsiBytes.find(z);
        if (byte == FAnsiBytes.end()) return false;
        ziel += byte->second;
    }
    return true;
}

}  // namespace kontakte
