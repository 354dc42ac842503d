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

// Finds the line breaks of one piece, one after the other. The C library's fast search finds
// CR and LF each on its own, and each position found is kept until the lines have passed it:
// no byte is looked at more than twice.
class TZeilenenden {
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
// the report, in file order. The text is bytes in which every character up to U+007F is a
// byte of its own and no other byte is below 0x80 (see Eintrag.h); it has its vertical tabs
// turned into '|' and ends before any NUL.
class TZeilenpruefer {
  public:
    using TAusschnitt = std::string_view;

    TZeilenpruefer(const THeute& heute, rtl::Tagesnummer ende) : FHeute(heute), FEnde(ende) {}

    void Weiter(TAusschnitt text) {
        const std::size_t n = text.size();
        std::size_t i = 0;
        TZeilenenden zeilenenden(text);
        if (FCrOffen && n > 0) {
            FCrOffen = false;
            if (text[0] == '\n') i = 1;
        }
        while (i < n && !FFehlerhaft) {
            if (FRest.empty() && rtl::IstLeerzeichen(text[i])) {
                // A run of blanks and breaks holds nothing but blank lines, up to the last
                // break in it, where the next line begins: skip them in one go.
                const std::size_t j = rtl::LeerzeichenUeberspringen(text, i);
                std::size_t anfang = j;
                while (anfang > i && text[anfang - 1] != '\n' && text[anfang - 1] != '\r') {
                    --anfang;
                }
                if (anfang == n && text[n - 1] == '\r') {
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
            if (text[ende] == '\r') {
                // CR LF is one break, even when the piece ends between the two.
                if (ende + 1 == n) {
                    FCrOffen = true;
                    return;
                }
                i = ende + (text[ende + 1] == '\n' ? 2 : 1);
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
    std::string FRest;      // the start of a line that the last piece cut off
    bool FCrOffen = false;  // the last piece ended in CR, whose LF may open the next
    bool FFehlerhaft = false;
    std::string FFehlerzeile;
    std::string FTreffer;  // the report's lines, one after the other
    std::vector<std::size_t> FTrefferEnden;
};

// UTF-16 goes to the TZeilenpruefer as bytes in the manner of UTF-8: a unit below 0x80 as
// the byte of the same value, any other unit, a lone surrogate too, as two or three bytes of
// 0x80 and above. Lines, blanks and delimiters stay what they were, the bytes are half as
// many as the file's, and every unit comes back as it was.
void EinheitAnhaengen(char16_t c, char*& aus) {
    if (c < 0x80) {
        *aus++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *aus++ = static_cast<char>(0xC0 | (c >> 6));
        *aus++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *aus++ = static_cast<char>(0xE0 | (c >> 12));
        *aus++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *aus++ = static_cast<char>(0x80 | (c & 0x3F));
    }
}

rtl::Text EinheitenAusBytes(std::string_view bytes) {
    rtl::Text text;
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        if (p[i] < 0x80) {
            text += static_cast<char16_t>(p[i]);
            i += 1;
        } else if (p[i] < 0xE0) {
            text += static_cast<char16_t>(((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else {
            text += static_cast<char16_t>(((p[i] & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) |
                                          (p[i + 2] & 0x3F));
            i += 3;
        }
    }
    return text;
}

// Takes the file piece by piece: byte-order mark, the end at NUL, vertical tabs, UTF-8 check,
// and the text for the TZeilenpruefer.
class TDateileser {
  public:
    TDateileser(const THeute& heute, rtl::Tagesnummer ende) : FPruefer(heute, ende) {}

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
        FPruefer.Ende();
    }

    // False when the file cannot be decoded: invalid UTF-8 after a UTF-8 byte-order mark, or
    // a single byte after a UTF-16 one.
    bool Dekodierbar() const {
        if (FArt == TArt::Utf8Marke) return FUtf8.Gueltig();
        if (IstUtf16()) return FGroesse != 3;
        return true;
    }

    // True when the bytes of a file without byte-order mark are to be read in the 8-bit code
    // page: they are not UTF-8.
    bool IstAnsi() const { return FArt == TArt::OhneMarke && !FUtf8.Gueltig(); }

    bool IstUtf16() const { return FArt == TArt::Utf16LE || FArt == TArt::Utf16BE; }

    const TZeilenpruefer& GetPruefer() const { return FPruefer; }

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
        FUtf8.Weiter(std::string_view(bytes.data(), bytes.size()));
        if (FTextEnde || FPruefer.Fehlerhaft()) return;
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
        FPruefer.Weiter(std::string_view(bytes.data(), laenge));
    }

    void Utf16Verarbeiten(std::span<char> bytes) {
        if (FTextEnde || FPruefer.Fehlerhaft()) return;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t n = bytes.size();
        // At most three bytes for every unit, the one left over from the last piece included.
        FSchmal.resize(3 * (n / 2 + 1));
        char* const anfang = FSchmal.data();
        char* aus = anfang;
        if (FUngerade >= 0 && n > 0) {
            const char16_t c = Einheit(static_cast<unsigned char>(FUngerade), p[0]);
            FUngerade = -1;
            ++p;
            --n;
            if (!EinheitUebernehmen(c, aus)) return;
        }
        std::size_t k = 0;
        // The block read from memory holds the units when the file's byte order is that of
        // the machine, else each with its two bytes swapped.
        constexpr bool Klein = std::endian::native == std::endian::little;
        const bool tauschen = (FArt == TArt::Utf16LE) != Klein;
        bool weiter = true;
        while (k + 1 < n && weiter) {
            if (k + 8 <= n) {
                // Four ASCII units at once, when none of them is NUL or a vertical tab.
                std::uint64_t block;
                std::memcpy(&block, p + k, sizeof block);
                if (tauschen) {
                    block = ((block & 0x00FF00FF00FF00FFull) << 8) |
                            ((block >> 8) & 0x00FF00FF00FF00FFull);
                }
                // A unit equal to `c` makes its lane of (block ^ c) zero.
                auto null = [](std::uint64_t x) {
                    return ((x - 0x0001000100010001ull) & ~x & 0x8000800080008000ull) != 0;
                };
                if ((block & 0xFF80FF80FF80FF80ull) == 0 && !null(block) &&
                    !null(block ^ 0x000B000B000B000Bull)) {
                    // The four low bytes side by side, in the order of the units in memory
                    // on either kind of machine.
                    std::uint64_t dicht = (block | (block >> 8)) & 0x0000FFFF0000FFFFull;
                    dicht = (dicht | (dicht >> 16)) & 0x00000000FFFFFFFFull;
                    const auto vier = static_cast<std::uint32_t>(dicht);
                    std::memcpy(aus, &vier, sizeof vier);
                    aus += 4;
                    k += 8;
                    continue;
                }
            }
            // Unit by unit through the block that held something else.
            for (const std::size_t ende = std::min(k + 8, n - n % 2); k < ende && weiter; k += 2) {
                weiter = EinheitUebernehmen(Einheit(p[k], p[k + 1]), aus);
            }
        }
        if (weiter && n % 2 == 1) FUngerade = p[n - 1];
        FPruefer.Weiter(std::string_view(anfang, static_cast<std::size_t>(aus - anfang)));
    }

    // Appends one unit; false when it is the NUL that ends the text.
    bool EinheitUebernehmen(char16_t c, char*& aus) {
        if (c == 0) {
            FTextEnde = true;
            return false;
        }
        EinheitAnhaengen(c == u'\v' ? u'|' : c, aus);
        return true;
    }

    char16_t Einheit(unsigned char erstes, unsigned char zweites) const {
        return FArt == TArt::Utf16LE ? static_cast<char16_t>(erstes | (zweites << 8))
                                     : static_cast<char16_t>((erstes << 8) | zweites);
    }

    TArt FArt = TArt::Offen;
    std::array<char, 3> FKopf{};  // the first bytes, until they tell the byte-order mark
    std::size_t FKopfLaenge = 0;
    std::size_t FGroesse = 0;
    rtl::TUtf8Pruefer FUtf8;
    bool FTextEnde = false;  // a NUL has ended the text
    int FUngerade = -1;      // UTF-16: the byte the last piece left over
    std::string FSchmal;     // UTF-16: the units of one piece as bytes
    TZeilenpruefer FPruefer;
};

// Prints the faulty entry, or the report of the kept lines; `text` decodes them.
template <class F>
TLauf Berichten(const TZeilenpruefer& pruefer, F text, plattform::TPlattform& plattform,
                const TBerichtsangaben& angaben, wk::TKonsole& konsole) {
    if (pruefer.Fehlerhaft()) {
        FehlerhaftenEintragMelden(text(pruefer.GetFehlerzeile()), konsole, plattform);
        return TLauf::Eintragsfehler;
    }
    BerichtskopfSchreiben(angaben, konsole);
    int laufnummer = 0;
    for (std::size_t k = 0; k < pruefer.TrefferCount(); ++k) {
        BerichtszeileSchreiben(text(pruefer.GetTreffer(k)), angaben, laufnummer, konsole);
    }
    BerichtsendeSchreiben(laufnummer, konsole);
    return TLauf::Bericht;
}

}  // namespace

TLauf Durchlaufen(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                  wk::TKonsole& konsole) {
    const THeute heute(angaben.Heute);
    TDateileser leser(heute, angaben.Heute + angaben.Vorschautage - 1);
    if (plattform.DateiLesen(angaben.Indatei, [&leser](std::span<char> stueck) {
            leser.Stueck(stueck);
        }) != plattform::TLesen::Ok) {
        return TLauf::Ladefehler;
    }
    leser.Ende();
    if (!leser.Dekodierbar()) return TLauf::Ladefehler;
    const TZeilenpruefer& pruefer = leser.GetPruefer();
    if (leser.IstUtf16()) return Berichten(pruefer, EinheitenAusBytes, plattform, angaben, konsole);
    if (!leser.IstAnsi()) {
        auto utf8 = [](std::string_view bytes) {
            rtl::Text text;
            rtl::Utf8Dekodieren(bytes, text);
            return text;
        };
        return Berichten(pruefer, utf8, plattform, angaben, konsole);
    }
    // A code page with two-byte characters may hide '|' or a line break inside them: such a
    // file is decoded whole first.
    const rtl::TAnsiKodierung& ansi = plattform.Ansi();
    if (!ansi.AsciiTreu()) return ListeAbarbeiten(plattform, angaben, konsole);
    auto achtBit = [&ansi](std::string_view bytes) {
        rtl::Text text;
        ansi.Dekodieren(bytes, text);
        return text;
    };
    return Berichten(pruefer, achtBit, plattform, angaben, konsole);
}

}  // namespace app
