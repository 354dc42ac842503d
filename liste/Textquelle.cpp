#include "Textquelle.h"

#include <cstring>

#include "rtl/Bytesuche.h"

namespace liste {

namespace {

// Replaces every `alt` in the bytes by `neu`.
void Ersetzen(char* p, char* const ende, char alt, char neu) {
    while ((p = static_cast<char*>(std::memchr(p, alt, static_cast<std::size_t>(ende - p)))) !=
           nullptr) {
        *p++ = neu;
    }
}

// The length of the bytes up to the first NUL; true in `nul` when there is one.
std::size_t BisNul(std::string_view bytes, bool& nul) {
    const void* fund = std::memchr(bytes.data(), 0, bytes.size());
    nul = fund != nullptr;
    return nul ? static_cast<std::size_t>(static_cast<const char*>(fund) - bytes.data())
               : bytes.size();
}

}  // namespace

TAusschnitt TTextquelle::Umwandeln(std::span<char> bytes) {
    FGroesse += bytes.size();
    switch (FStand) {
        case TStand::Kopf: {
            // The byte-order mark needs the first three bytes, which may come in pieces.
            const std::span<char> stueck = bytes;
            const bool kopfImStueck = FKopfLaenge == 0;
            while (FKopfLaenge < FKopf.size() && !bytes.empty()) {
                FKopf[FKopfLaenge++] = bytes[0];
                bytes = bytes.subspan(1);
            }
            if (FKopfLaenge < FKopf.size()) return {};
            const std::size_t marke = KopfAuswerten();
            if (kopfImStueck && FStand != TStand::Ganz) {
                // The head came whole with this piece, whose own bytes go on from the mark.
                FGanz.clear();
                return KopfUebernehmen(stueck.subspan(marke));
            }
            // What followed the mark in the head goes on together with the rest of the piece.
            FGanz.append(bytes.data(), bytes.size());
            return KopfUebernehmen(FGanz);
        }
        case TStand::Bytes:
            return BytesUebernehmen(bytes);
        case TStand::Utf16:
            return Utf16Uebernehmen(bytes);
        case TStand::Ganz:
            FUtf8.Weiter(std::string_view(bytes.data(), bytes.size()));
            FGanz.append(bytes.data(), bytes.size());
            return {};
    }
    return {};
}

std::size_t TTextquelle::KopfAuswerten() {
    auto byte = [&](std::size_t k) {
        return k < FKopfLaenge ? static_cast<unsigned char>(FKopf[k]) : 0x100;
    };
    std::size_t marke = 0;
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        FArt = {rtl::TKodierung::Utf8, true};
        FStand = TStand::Bytes;
        marke = 3;
    } else if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)) {
        FArt = {byte(0) == 0xFF ? rtl::TKodierung::Utf16LE : rtl::TKodierung::Utf16BE, true};
        FStand = TStand::Utf16;
        marke = 2;
    } else {
        // UTF-8 unless the bytes turn out not to be; a code page that hides '|' or line
        // breaks in its characters must see the whole file first.
        FArt = {rtl::TKodierung::Utf8, false};
        FStand = FAnsi.AsciiTreu() ? TStand::Bytes : TStand::Ganz;
    }
    FGanz.assign(FKopf.data() + marke, FKopfLaenge - marke);
    return marke;
}

TAusschnitt TTextquelle::KopfUebernehmen(std::span<char> text) {
    switch (FStand) {
        case TStand::Bytes:
            return BytesUebernehmen(text);
        case TStand::Utf16:
            return Utf16Uebernehmen(text);
        case TStand::Ganz:
        case TStand::Kopf:
            FUtf8.Weiter(std::string_view(text.data(), text.size()));
            break;
    }
    return {};
}

TAusschnitt TTextquelle::Abschliessen() {
    TAusschnitt rest;
    if (FStand == TStand::Kopf) {
        KopfAuswerten();
        rest = KopfUebernehmen(FGanz);
    }
    if (!FArt.MitMarke && !FUtf8.Gueltig()) FArt.Kodierung = rtl::TKodierung::Ansi;
    if (FStand != TStand::Ganz) return rest;
    if (FArt.Kodierung == rtl::TKodierung::Utf8) {
        FStand = TStand::Bytes;
        return BytesUebernehmen(FGanz);
    }
    // Decoded whole, then handed on as UTF-16 is; the NUL that ends the text is a byte of
    // its own in every code page.
    bool nul = false;
    FEinheiten.clear();
    FAnsi.Dekodieren(std::string_view(FGanz).substr(0, BisNul(FGanz, nul)), FEinheiten);
    FGanz = std::string();
    return EinheitenUebernehmen(FEinheiten.size());
}

TAusschnitt TTextquelle::BytesUebernehmen(std::span<char> bytes) {
    // Everything counts for the encoding, also what follows a NUL.
    const std::string_view alle(bytes.data(), bytes.size());
    FUtf8.Weiter(alle);
    if (FTextEnde || FAngehalten) return {};
    const std::size_t laenge = BisNul(alle, FTextEnde);
    Ersetzen(bytes.data(), bytes.data() + laenge, '\v', '|');
    return {alle.substr(0, laenge), nullptr};
}

TAusschnitt TTextquelle::Utf16Uebernehmen(std::span<const char> bytes) {
    if (FTextEnde || FAngehalten) return {};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    FEinheiten.resize(n / 2 + 1);
    FSchmal.resize(n / 2 + 1);
    std::size_t anzahl = 0;
    const bool gross = FArt.Kodierung == rtl::TKodierung::Utf16BE;
    if (FUngerade >= 0 && n > 0) {
        const auto erstes = static_cast<unsigned char>(FUngerade);
        FEinheiten[0] = static_cast<char16_t>(gross ? (erstes << 8) | p[0] : erstes | (p[0] << 8));
        rtl::Utf16Schmaelern(FEinheiten.data(), 1, FSchmal.data());
        anzahl = 1;
        FUngerade = -1;
        ++p;
        --n;
    }
    // Units and narrowed bytes in one pass over the piece.
    rtl::Utf16Lesen(reinterpret_cast<const char*>(p), n / 2, gross, FEinheiten.data() + anzahl,
                    FSchmal.data() + anzahl);
    anzahl += n / 2;
    if (n % 2 == 1) FUngerade = p[n - 1];
    return SchmalAbgeben(anzahl);
}

TAusschnitt TTextquelle::EinheitenUebernehmen(std::size_t anzahl) {
    FSchmal.resize(anzahl);
    rtl::Utf16Schmaelern(FEinheiten.data(), anzahl, FSchmal.data());
    return SchmalAbgeben(anzahl);
}

TAusschnitt TTextquelle::SchmalAbgeben(std::size_t anzahl) {
    char* schmal = FSchmal.data();
    // In the narrowed bytes, 0 and the vertical tab stand for those units alone.
    const std::size_t laenge = BisNul(std::string_view(FSchmal).substr(0, anzahl), FTextEnde);
    for (char* vt = schmal;
         (vt = static_cast<char*>(
              std::memchr(vt, '\v', laenge - static_cast<std::size_t>(vt - schmal)))) != nullptr;
         ++vt) {
        *vt = '|';
        FEinheiten[static_cast<std::size_t>(vt - schmal)] = u'|';
    }
    return {std::string_view(FSchmal).substr(0, laenge), FEinheiten.data()};
}

std::optional<TTextart> TTextquelle::GetArt() const {
    if (FArt.MitMarke && FArt.Kodierung == rtl::TKodierung::Utf8 && !FUtf8.Gueltig()) return {};
    if (FStand == TStand::Utf16 && FGroesse == 3) return {};
    return FArt;
}

void TTextquelle::Dekodieren(const TAusschnitt& ausschnitt, rtl::Text& ziel) const {
    if (ausschnitt.Einheiten != nullptr) {
        ziel.append(ausschnitt.Einheiten, ausschnitt.Bytes.size());
    } else if (FArt.Kodierung == rtl::TKodierung::Utf8) {
        rtl::Utf8Dekodieren(ausschnitt.Bytes, ziel);
    } else {
        FAnsi.Dekodieren(ausschnitt.Bytes, ziel);
    }
}

}  // namespace liste
