#include "Zielliste.h"

#include "app/Eintrag.h"
#include "begleiter/gemeinsam/Eingabe.h"

namespace kontakte {

namespace {

bool IstSteuerzeichen(char16_t z) {
    return z < 0x20 || (z >= 0x7F && z <= 0x9F);
}

// The code unit at position i of bytes in the encoding (one byte, or two for UTF-16).
char16_t Einheit(std::string_view bytes, std::size_t i, rtl::TKodierung kodierung) {
    const auto b = [&](std::size_t k) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[k]));
    };
    if (kodierung == rtl::TKodierung::Utf16LE) return static_cast<char16_t>(b(i) | b(i + 1) << 8);
    if (kodierung == rtl::TKodierung::Utf16BE) return static_cast<char16_t>(b(i) << 8 | b(i + 1));
    return b(i);
}

}  // namespace

rtl::Text Sichtbar(rtl::TextView text) {
    rtl::Text sichtbar(text);
    for (char16_t& z : sichtbar) {
        if (IstSteuerzeichen(z)) z = u' ';
    }
    return sichtbar;
}

rtl::Text NameBereinigen(rtl::TextView name) {
    rtl::Text sauber = Sichtbar(name);
    for (char16_t& z : sauber) {
        if (z == u'|') z = u' ';
    }
    return rtl::Text(rtl::Trimmen(sauber));
}

rtl::Text Eintragszeile(rtl::TextView name, const TDatum& datum) {
    rtl::Text zeile(name);
    zeile += u" | ";
    rtl::ZahlAnhaengen(zeile, datum.Tag, 2);
    zeile += u'.';
    rtl::ZahlAnhaengen(zeile, datum.Monat, 2);
    zeile += u'.';
    rtl::ZahlAnhaengen(zeile, datum.Jahr, 4);
    return zeile;
}

bool EintragLesen(rtl::TextView zeile, rtl::Text& name, TDatum& datum) {
    const std::optional<app::TEintragsteile<char16_t>> teile = app::EintragLesen(zeile);
    if (!teile) return false;
    name.assign(teile->Name);
    datum = {TBefund::Ok, teile->Tag, teile->Monat, teile->Jahr};
    return true;
}

TZielliste::TZielliste(rtl::TextView zeilenende, bool marke)
    : FBytes(marke ? "\xEF\xBB\xBF" : ""), FZeilenende(zeilenende) {}

TZielliste::TLaden TZielliste::Laden(std::string bytes, const rtl::TAnsiKodierung& ansi,
                                     rtl::Text& fehlerzeile) {
    bool fehlerhaft = false;
    rtl::Text name;
    const std::optional<rtl::TTextart> art =
        rtl::ZeilenLesen(bytes, ansi, [&](rtl::TextView zeile) {
            if (rtl::IstLeer(zeile)) return true;
            TDatum datum;
            if (!EintragLesen(zeile, name, datum)) {
                fehlerzeile.assign(zeile);
                fehlerhaft = true;
                return false;
            }
            FVorhanden.insert(Eintragszeile(name, datum));
            return true;
        });
    if (!art) return TLaden::Undekodierbar;
    if (fehlerhaft) return TLaden::Fehlerhaft;
    FKodierung = art->Kodierung;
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

    const bool utf16 =
        FKodierung == rtl::TKodierung::Utf16LE || FKodierung == rtl::TKodierung::Utf16BE;
    const std::size_t breite = utf16 ? 2 : 1;
    const std::size_t anfang = art->MitMarke ? (utf16 ? 2 : 3) : 0;
    // A last odd byte of UTF-16 is part of no character, and would shift whatever follows.
    if (utf16 && (bytes.size() - anfang) % 2 != 0) bytes.pop_back();
    // The line end the list uses, found at its first line break; the system's where it has
    // none.
    bool gefunden = false;
    for (std::size_t i = anfang; i < bytes.size(); i += breite) {
        const char16_t z = Einheit(bytes, i, FKodierung);
        if (z == u'\0') return TLaden::MitNul;
        if (!gefunden && (z == u'\r' || z == u'\n')) {
            gefunden = true;
            const bool crlf = z == u'\r' && i + breite < bytes.size() &&
                              Einheit(bytes, i + breite, FKodierung) == u'\n';
            FZeilenende = crlf ? u"\r\n" : (z == u'\r' ? u"\r" : u"\n");
        }
    }
    if (bytes.size() > anfang) {
        const char16_t letzte = Einheit(bytes, bytes.size() - breite, FKodierung);
        FOffeneZeile = letzte != u'\r' && letzte != u'\n';
    }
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
