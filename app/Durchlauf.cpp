#include "Durchlauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Eintrag.h"
#include "rtl/Kodierung.h"

namespace app {

namespace {

// Finds the line breaks of one piece of text, one after the other.
template <class Z>
class TZeilenenden {
  public:
    explicit TZeilenenden(std::basic_string_view<Z> text) : FText(text) {}
    // The first CR or LF at or after i, or the text's length.
    std::size_t Naechstes(std::size_t i) const { return rtl::ZeilenendeSuchen(FText, i); }

  private:
    std::basic_string_view<Z> FText;
};

// In bytes, the C library's fast search finds CR and LF each on its own, and each position
// found is kept until the lines have passed it: no byte is looked at more than twice.
template <>
class TZeilenenden<char> {
  public:
    explicit TZeilenenden(std::string_view text)
        : FText(text), FCr(Suchen('\r', 0)), FLf(Suchen('\n', 0)) {}
    std::size_t Naechstes(std::size_t i) {
        if (FCr < i) FCr = Suchen('\r', i);
        if (FLf < i) FLf = Suchen('\n', i);
        return std::min(FCr, FLf);
    }

  private:
    std::size_t Suchen(char zeichen, std::size_t i) const {
        const void* fund = std::memchr(FText.data() + i, zeichen, FText.size() - i);
        return fund ? static_cast<std::size_t>(static_cast<const char*>(fund) - FText.data())
                    : FText.size();
    }

    std::string_view FText;
    std::size_t FCr;
    std::size_t FLf;
};

// Splits text that arrives in pieces into lines, checks each entry and keeps the lines of
// the report, in file order. Z is the unit of the text: a byte of UTF-8 or of an 8-bit code
// page that keeps ASCII as it is, or a UTF-16 code unit. The text it receives has its
// vertical tabs turned into '|' and ends before any NUL.
template <class Z>
class TZeilenpruefer {
  public:
    using TAusschnitt = std::basic_string_view<Z>;

    TZeilenpruefer(const THeute& heute, rtl::Tagesnummer ende) : FHeute(heute), FEnde(ende) {}

    void Weiter(TAusschnitt text) {
        const std::size_t n = text.size();
        std::size_t i = 0;
        TZeilenenden<Z> zeilenenden(text);
        if (FCrOffen && n > 0) {
            FCrOffen = false;
            if (text[0] == Z('\n')) i = 1;
        }
        while (i < n && !FFehlerhaft) {
            if (FRest.empty() && rtl::IstLeerzeichen(text[i])) {
                // A run of blanks and breaks holds nothing but blank lines, up to the last
                // break in it, where the next line begins: skip them in one go.
                const std::size_t j = rtl::LeerzeichenUeberspringen(text, i);
                std::size_t anfang = j;
                while (anfang > i && text[anfang - 1] != Z('\n') && text[anfang - 1] != Z('\r')) {
                    --anfang;
                }
                if (anfang == n && text[n - 1] == Z('\r')) {
                    FCrOffen = true;
                    return;
                }
                i = anfang;
                if (i == n) return;
            }
            const std::size_t ende = zeilenenden.Naechstes(i);
            if (ende == n) {
                FRest.append(text.substr(i));
                return;
            }
            if (FRest.empty()) {
                Zeile(text.substr(i, ende - i));
            } else {
                FRest.append(text.substr(i, ende - i));
                Zeile(FRest);
                FRest.clear();
            }
            if (text[ende] == Z('\r')) {
                // CR LF is one break, even when the piece ends between the two.
                if (ende + 1 == n) {
                    FCrOffen = true;
                    return;
                }
                i = ende + (text[ende + 1] == Z('\n') ? 2 : 1);
            } else {
                i = ende + 1;
            }
        }
    }

    // The text has ended; a last line without a break counts as well.
    void Ende() {
        if (!FRest.empty() && !FFehlerhaft) Zeile(FRest);
        FRest.clear();
    }

    // True once a faulty entry was found; checking stops there.
    bool Fehlerhaft() const { return FFehlerhaft; }
    TAusschnitt GetFehlerzeile() const { return FFehlerzeile; }

    std::size_t TrefferCount() const { return FTrefferEnden.size(); }
    TAusschnitt GetTreffer(std::size_t k) const {
        const std::size_t anfang = k == 0 ? 0 : FTrefferEnden[k - 1];
        return TAusschnitt(FTreffer).substr(anfang, FTrefferEnden[k] - anfang);
    }

  private:
    void Zeile(TAusschnitt zeile) {
        rtl::Tagesnummer tag = EintragSchnellPruefen(zeile, FHeute);
        if (tag == Unentschieden) {
            if (rtl::IstLeer(zeile)) return;
            tag = EintragPruefen(zeile, FHeute);
        }
        if (tag == 0) {
            FFehlerhaft = true;
            FFehlerzeile.assign(zeile);
        } else if (tag >= FHeute.GetTag() && tag <= FEnde) {
            FTreffer.append(zeile);
            FTrefferEnden.push_back(FTreffer.size());
        }
    }

    const THeute& FHeute;
    const rtl::Tagesnummer FEnde;
    std::basic_string<Z> FRest;  // the start of a line that the last piece cut off
    bool FCrOffen = false;       // the last piece ended in CR, whose LF may open the next
    bool FFehlerhaft = false;
    std::basic_string<Z> FFehlerzeile;
    std::basic_string<Z> FTreffer;  // the report's lines, one after the other
    std::vector<std::size_t> FTrefferEnden;
};

// Takes the file piece by piece: byte-order mark, the text's units, the end at NUL, vertical
// tabs, and the lines for the TZeilenpruefer of the file's encoding.
class TDateileser {
  public:
    TDateileser(const THeute& heute, rtl::Tagesnummer ende)
        : FBytes(heute, ende), FEinheiten(heute, ende) {}

    void Stueck(std::span<char> bytes) {
        FGroesse += bytes.size();
        if (FArt == TArt::Offen) {
            // The byte-order mark needs the first three bytes, which may come in pieces.
            while (FKopfLaenge < FKopf.size() && !bytes.empty()) {
                FKopf[FKopfLaenge++] = bytes[0];
                bytes = bytes.subspan(1);
            }
            if (FKopfLaenge < FKopf.size()) return;
            KopfVerarbeiten();
        }
        Verarbeiten(bytes);
    }

    void Ende() {
        if (FArt == TArt::Offen) KopfVerarbeiten();
        FBytes.Ende();
        FEinheiten.Ende();
    }

    // False when the file cannot be decoded: invalid UTF-8 after a UTF-8 byte-order mark, or
    // a single byte after a UTF-16 one.
    bool Dekodierbar() const {
        if (FArt == TArt::Utf8Marke) return FPruefer.Gueltig();
        if (IstUtf16()) return FGroesse != 3;
        return true;
    }

    // True when the bytes of a file without byte-order mark are to be read in the 8-bit code
    // page: they are not UTF-8.
    bool IstAnsi() const { return FArt == TArt::OhneMarke && !FPruefer.Gueltig(); }

    bool IstUtf16() const { return FArt == TArt::Utf16LE || FArt == TArt::Utf16BE; }

    const TZeilenpruefer<char>& GetBytes() const { return FBytes; }
    const TZeilenpruefer<char16_t>& GetEinheiten() const { return FEinheiten; }

  private:
    enum class TArt { Offen, Utf8Marke, Utf16LE, Utf16BE, OhneMarke };

    // Sets the encoding from the byte-order mark; returns the mark's length.
    std::size_t ArtBestimmen(std::span<const char> bytes) {
        auto byte = [&](std::size_t k) {
            return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0x100;
        };
        if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
            FArt = TArt::Utf8Marke;
            return 3;
        }
        if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)) {
            FArt = byte(0) == 0xFF ? TArt::Utf16LE : TArt::Utf16BE;
            return 2;
        }
        FArt = TArt::OhneMarke;
        return 0;
    }

    void KopfVerarbeiten() {
        const std::span<char> kopf(FKopf.data(), FKopfLaenge);
        Verarbeiten(kopf.subspan(ArtBestimmen(kopf)));
    }

    void Verarbeiten(std::span<char> bytes) {
        if (IstUtf16()) {
            Utf16Verarbeiten(bytes);
            return;
        }
        // Everything counts for the encoding, also what follows a NUL.
        FPruefer.Weiter(std::string_view(bytes.data(), bytes.size()));
        if (FTextEnde || FBytes.Fehlerhaft()) return;
        std::size_t laenge = bytes.size();
        if (const void* nul = std::memchr(bytes.data(), 0, laenge)) {
            laenge = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
            FTextEnde = true;
        }
        char* const ende = bytes.data() + laenge;
        for (char* p = bytes.data();
             (p = static_cast<char*>(std::memchr(p, '\v', static_cast<std::size_t>(ende - p)))) !=
             nullptr;) {
            *p++ = '|';
        }
        FBytes.Weiter(std::string_view(bytes.data(), laenge));
    }

    void Utf16Verarbeiten(std::span<char> bytes) {
        if (FTextEnde || FEinheiten.Fehlerhaft()) return;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t n = bytes.size();
        FPuffer.resize(n / 2 + 1);
        char16_t* const einheiten = FPuffer.data();
        std::size_t anzahl = 0;
        if (FUngerade >= 0 && n > 0) {
            einheiten[anzahl++] = Einheit(static_cast<unsigned char>(FUngerade), p[0]);
            FUngerade = -1;
            ++p;
            --n;
        }
        const std::size_t paare = n / 2;
        const bool nativ = (FArt == TArt::Utf16LE) == (std::endian::native == std::endian::little);
        if (nativ) {
            std::memcpy(einheiten + anzahl, p, 2 * paare);
        } else {
            for (std::size_t k = 0; k < paare; ++k) {
                einheiten[anzahl + k] = Einheit(p[2 * k], p[2 * k + 1]);
            }
        }
        anzahl += paare;
        if (n % 2 == 1) FUngerade = p[n - 1];
        FEinheiten.Weiter(std::u16string_view(einheiten, TextendeUndTabs(einheiten, anzahl)));
    }

    // Turns vertical tabs into '|' and returns where a NUL ends the text (or anzahl).
    std::size_t TextendeUndTabs(char16_t* einheiten, std::size_t anzahl) {
        std::size_t k = 0;
        while (k < anzahl) {
            if (k + 4 <= anzahl) {
                // Skips four units at once when none is below 0x000C, the range of NUL and VT.
                std::uint64_t block;
                std::memcpy(&block, einheiten + k, sizeof block);
                if (((block - 0x000C000C000C000Cull) & ~block & 0x8000800080008000ull) == 0) {
                    k += 4;
                    continue;
                }
            }
            if (einheiten[k] == 0) {
                FTextEnde = true;
                return k;
            }
            if (einheiten[k] == u'\v') einheiten[k] = u'|';
            ++k;
        }
        return anzahl;
    }

    char16_t Einheit(unsigned char erstes, unsigned char zweites) const {
        return FArt == TArt::Utf16LE ? static_cast<char16_t>(erstes | (zweites << 8))
                                     : static_cast<char16_t>((erstes << 8) | zweites);
    }

    TArt FArt = TArt::Offen;
    std::array<char, 3> FKopf{};  // the first bytes, until they tell the byte-order mark
    std::size_t FKopfLaenge = 0;
    std::size_t FGroesse = 0;
    rtl::TUtf8Pruefer FPruefer;
    bool FTextEnde = false;  // a NUL has ended the text
    int FUngerade = -1;      // UTF-16: the byte the last piece left over
    std::u16string FPuffer;  // the units of one piece
    TZeilenpruefer<char> FBytes;
    TZeilenpruefer<char16_t> FEinheiten;
};

// The text of a kept line.
rtl::Text Dekodiert(std::string_view bytes, const rtl::TAnsiKodierung* ansi) {
    rtl::Text text;
    if (ansi != nullptr) {
        ansi->Dekodieren(bytes, text);
    } else {
        rtl::Utf8Dekodieren(bytes, text);
    }
    return text;
}
rtl::Text Dekodiert(std::u16string_view einheiten, const rtl::TAnsiKodierung*) {
    return rtl::Text(einheiten);
}

// Prints the faulty entry, or the report of the kept lines.
template <class Z>
TLauf Berichten(const TZeilenpruefer<Z>& pruefer, const rtl::TAnsiKodierung* ansi,
                plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                wk::TKonsole& konsole) {
    if (pruefer.Fehlerhaft()) {
        FehlerhaftenEintragMelden(Dekodiert(pruefer.GetFehlerzeile(), ansi), konsole, plattform);
        return TLauf::Eintragsfehler;
    }
    BerichtskopfSchreiben(angaben, konsole);
    int laufnummer = 0;
    for (std::size_t k = 0; k < pruefer.TrefferCount(); ++k) {
        BerichtszeileSchreiben(Dekodiert(pruefer.GetTreffer(k), ansi), angaben, laufnummer,
                               konsole);
    }
    BerichtsendeSchreiben(laufnummer, konsole);
    return TLauf::Bericht;
}

}  // namespace

TLauf Durchlaufen(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                  wk::TKonsole& konsole) {
    const THeute heute(angaben.Heute);
    TDateileser leser(heute, angaben.Heute + angaben.Vorschautage - 1);
    if (plattform.DateiStueckweiseLesen(angaben.Indatei, [&leser](std::span<char> stueck) {
            leser.Stueck(stueck);
        }) != plattform::TLesen::Ok) {
        return TLauf::Ladefehler;
    }
    leser.Ende();
    if (!leser.Dekodierbar()) return TLauf::Ladefehler;
    if (leser.IstUtf16()) {
        return Berichten(leser.GetEinheiten(), nullptr, plattform, angaben, konsole);
    }
    if (!leser.IstAnsi()) return Berichten(leser.GetBytes(), nullptr, plattform, angaben, konsole);
    // A code page with two-byte characters may hide '|' or a line break inside them: such a
    // file is decoded whole first.
    if (!plattform.Ansi().AsciiTreu()) return ListeAbarbeiten(plattform, angaben, konsole);
    return Berichten(leser.GetBytes(), &plattform.Ansi(), plattform, angaben, konsole);
}

}  // namespace app
