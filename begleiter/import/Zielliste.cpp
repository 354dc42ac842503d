/*
 * Keeps a birthday list as its bytes plus a set of its entries, each in the line form Zeile
 * writes. Laden parses an existing list, registers every entry through Vorhanden, and adopts the
 * list's encoding, line end and whether its last line is open. Aufnehmen then builds the line for
 * a new contact, rejects it if the set has it, and encodes it onto the bytes. Without Laden, the
 * list stays as the constructor began it, UTF-8.
 */
#include "Zielliste.h"

#include "liste/Eintrag.h"
#include "liste/Zeilen.h"

namespace kontakte {

namespace {

// The name of a line without the byte-order mark that appending with ">>" on Windows left at
// its start: the person of that name is there already.
rtl::TextView OhneMarke(rtl::TextView name) {
    while (name.starts_with(u'\uFEFF')) name = rtl::Trimmen(name.substr(1));
    return name;
}

}  // namespace

// FKodierung keeps its default Utf8 here; `marke` only puts the UTF-8 byte-order mark first.
TZielliste::TZielliste(rtl::TextView zeilenende, bool marke, TArt art)
    : FArt(art), FBytes(marke ? "\xEF\xBB\xBF" : ""), FZeilenende(zeilenende) {}

rtl::Text TZielliste::Zeile(rtl::TextView name, const TDatum& datum) const {
    if (FArt == TArt::OhneJahr) return liste::OhneJahrZeile(name, datum.Tag, datum.Monat);
    return liste::Eintragszeile(name, datum.Tag, datum.Monat, datum.Jahr);
}

bool TZielliste::Vorhanden(rtl::TextView zeile) {
    if (FArt == TArt::OhneJahr) {
        const std::optional<liste::TOhneJahr> teile = liste::OhneJahrZerlegen(zeile);
        if (!teile) return false;
        const TDatum datum{TBefund::OhneJahr, teile->Tag, teile->Monat, 0};
        // The set holds each line rebuilt by Zeile rather than as it stood, so a new entry is
        // compared in exactly the same form.
        FVorhanden.insert(Zeile(OhneMarke(teile->Name), datum));
        return true;
    }
    const std::optional<liste::TEintragsteile<char16_t>> teile = liste::EintragLesen(zeile);
    if (!teile) return false;
    const TDatum datum{TBefund::Ok, teile->Tag, teile->Monat, teile->Jahr};
    FVorhanden.insert(Zeile(OhneMarke(teile->Name), datum));
    return true;
}

TZielliste::TLaden TZielliste::Laden(std::string bytes, const rtl::TAnsiKodierung& ansi,
                                     rtl::Text& fehlerzeile) {
    bool fehlerhaft = false;
    const std::optional<liste::TLesebefund> befund =
        liste::ZeilenLesen(bytes, ansi, [&](rtl::TextView zeile) {
            // Blank lines are passed over; the first line that is neither blank nor an entry stops
            // the reading and is handed back.
            if (rtl::IstLeer(zeile) || Vorhanden(zeile)) return true;
            fehlerzeile.assign(zeile);
            fehlerhaft = true;
            return false;
        });
    if (!befund) return TLaden::Undekodierbar;
    if (fehlerhaft) return TLaden::Fehlerhaft;
    if (befund->EndeAnNul) return TLaden::MitNul;
    FKodierung = befund->Art.Kodierung;
    if (FKodierung == rtl::TKodierung::Ansi) {
        // The code page's byte for each character it holds: the one that decodes to it.
        rtl::Text zeichen;
        // Runs from 255 down to 0. Where several bytes decode to the same character, the lowest
        // byte is written last and wins.
        for (unsigned b = 256; b-- > 0;) {
            const char byte = static_cast<char>(b);
            zeichen.clear();
            ansi.Dekodieren(std::string_view(&byte, 1), zeichen);
            // A byte that decodes to no character, or to more than one, gets no entry.
            if (zeichen.size() == 1) FAnsiBytes[zeichen[0]] = byte;
        }
    }
    // The line end the list uses, as its first line break has it; the system's where it has
    // none.
    switch (befund->ErstesZeilenende) {
        // With no line break in the list, the constructor's line end stays.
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
    // Seven bytes of UTF-16, for example, keep six.
    if (utf16 && bytes.size() % 2 != 0) bytes.pop_back();
    FBytes = std::move(bytes);
    return TLaden::Ok;
}

TZielliste::TAufnahme TZielliste::Aufnehmen(rtl::TextView name, const TDatum& datum) {
    rtl::Text eintrag = Zeile(name, datum);
    if (FVorhanden.count(eintrag) > 0) return TAufnahme::SchonDa;
    // Remembered so that a failed encoding leaves the bytes exactly as before.
    const std::size_t alt = FBytes.size();
    eintrag += FZeilenende;
    // An open last line first gets its line end, so the entry starts a line of its own; if that
    // end cannot be encoded, the entry is not tried.
    if ((FOffeneZeile && !Kodieren(FZeilenende, FBytes)) || !Kodieren(eintrag, FBytes)) {
        FBytes.resize(alt);
        return TAufnahme::NichtDarstellbar;
    }
    // The line end comes off again, so the set keeps the form Zeile gives.
    eintrag.resize(eintrag.size() - FZeilenende.size());
    FVorhanden.insert(std::move(eintrag));
    FOffeneZeile = false;
    ++FNeue;
    return TAufnahme::Neu;
}

// UTF-8 and UTF-16 always succeed. In the code page each UTF-16 unit is looked up in FAnsiBytes;
// at the first one without a byte it returns false, having appended some bytes already, which
// Aufnehmen cuts off.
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
