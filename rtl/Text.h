// UTF-16 text and the small text routines the whole program shares:
// trimming, the word rule and message formatting with "%s" and "%d".
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace rtl {

using Text = std::u16string;
using TextView = std::u16string_view;

// The code of a text unit: a UTF-16 code unit, or a byte of UTF-8 or an 8-bit code page.
template <class Z>
constexpr char32_t Einheit(Z z) {
    return static_cast<std::make_unsigned_t<Z>>(z);
}

// True for every character that trimming removes: U+0020 and below. In UTF-8 and in the
// 8-bit code pages these are single bytes that occur in no other character, so the routines
// below work on their bytes as well as on UTF-16 text.
template <class Z>
constexpr bool IstLeerzeichen(Z z) {
    return Einheit(z) <= 0x20;
}

// Removes every leading and trailing character up to U+0020.
template <class Z>
std::basic_string_view<Z> Trimmen(std::basic_string_view<Z> text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && IstLeerzeichen(text[anfang])) ++anfang;
    while (ende > anfang && IstLeerzeichen(text[ende - 1])) --ende;
    return text.substr(anfang, ende - anfang);
}
inline TextView Trimmen(TextView text) {
    return Trimmen<char16_t>(text);
}

// True when the text is empty after trimming.
template <class Z>
bool IstLeer(std::basic_string_view<Z> text) {
    for (const Z z : text) {
        if (!IstLeerzeichen(z)) return false;
    }
    return true;
}
inline bool IstLeer(TextView text) {
    return IstLeer<char16_t>(text);
}

// Moves i past the next word of text for the delimiter and returns it; false when no word
// is left.
template <class Z>
bool NaechstesWort(std::basic_string_view<Z> text, Z trenner, std::size_t& i,
                   std::basic_string_view<Z>& wort) {
    const std::size_t n = text.size();
    while (i < n && text[i] == trenner) ++i;
    if (i == n) return false;
    const std::size_t anfang = i;
    while (i < n && text[i] != trenner) ++i;
    wort = text.substr(anfang, i - anfang);
    return true;
}

// Splits text into the words delimited by runs of `trenner` (whole units compared); stores
// at most ziel.size() of them and returns how many words there are in all.
template <class Z>
std::size_t WoerterTeilen(std::basic_string_view<Z> text, Z trenner,
                          std::span<std::basic_string_view<Z>> ziel) {
    std::size_t anzahl = 0;
    std::size_t i = 0;
    std::basic_string_view<Z> wort;
    while (NaechstesWort(text, trenner, i, wort)) {
        if (anzahl < ziel.size()) ziel[anzahl] = wort;
        ++anzahl;
    }
    return anzahl;
}
inline std::size_t WoerterTeilen(TextView text, char16_t trenner, std::span<TextView> ziel) {
    return WoerterTeilen<char16_t>(text, trenner, ziel);
}

// The position of the first CR or LF in text at or after i, or text.size() when there is none.
template <class Z>
std::size_t ZeilenendeSuchen(std::basic_string_view<Z> text, std::size_t i) {
    while (i < text.size() && text[i] != Z('\n') && text[i] != Z('\r')) ++i;
    return i;
}
// For the line ends of a whole stretch of bytes, see TZeilenbrueche in Bytesuche.h.

// The position of the first byte at or after i that is no blank (see IstLeerzeichen), or the
// text's length, testing sixteen bytes at a time.
std::size_t LeerzeichenUeberspringen(std::string_view text, std::size_t i);

// The text with every control character (below U+0020, and U+007F to U+009F) a space, as
// messages show it.
Text Sichtbar(TextView text);

// The number of words of text for the delimiter.
std::size_t WortAnzahl(TextView text, char16_t trenner);

// The k-th word (k from 1), or an empty text when there are fewer than k words.
TextView Wort(std::size_t k, TextView text, char16_t trenner);

// One value for a "%s" or "%d" of a message template.
class TFormatwert {
  public:
    TFormatwert(TextView text) : FText(text) {}
    TFormatwert(const char16_t* text) : FText(text) {}
    TFormatwert(const Text& text) : FText(text) {}
    TFormatwert(std::int64_t zahl) : FIstZahl(true), FZahl(zahl) {}
    TFormatwert(int zahl) : FIstZahl(true), FZahl(zahl) {}

    bool IstZahl() const { return FIstZahl; }
    TextView GetText() const { return FText; }
    std::int64_t GetZahl() const { return FZahl; }

  private:
    TextView FText;
    bool FIstZahl = false;
    std::int64_t FZahl = 0;
};

// Fills the template: each "%s" takes the next argument as text, each "%d" as a decimal
// integer; "%%" is a single '%'. Arguments of the wrong kind or missing ones are rendered
// as they are or as nothing, never as a failure.
Text Formatieren(TextView muster, std::initializer_list<TFormatwert> argumente);

// Text or bytes built piece by piece in a buffer that only grows and serves line after line:
// each piece is copied through a pointer after one look at the room left, with no call to
// size a string, so that a line of many short pieces costs little more than its characters.
template <class Z>
class TAnhaenger {
  public:
    using value_type = Z;

    void Leeren() { FLaenge = 0; }
    std::basic_string_view<Z> Inhalt() const { return {FPuffer.data(), FLaenge}; }

    // `text` must not lie in this buffer.
    void append(const Z* text, std::size_t n) {
        if (FPuffer.size() - FLaenge < n) FPuffer.resize(2 * (FLaenge + n) + 64);
        std::copy_n(text, n, FPuffer.data() + FLaenge);
        FLaenge += n;
    }
    TAnhaenger& operator+=(std::basic_string_view<Z> text) {
        append(text.data(), text.size());
        return *this;
    }
    TAnhaenger& operator+=(Z z) {
        append(&z, 1);
        return *this;
    }

  private:
    std::basic_string<Z> FPuffer;
    std::size_t FLaenge = 0;
};

// Appends the decimal digits of zahl (with a leading '-' when negative), padded with
// leading zeros to at least `mindestens` digits, to UTF-16 text or to bytes alike (a string
// or a TAnhaenger). Numbers of one or two digits, the most a report line prints, are
// appended in line; ZahlAnhaengenLang takes every other, those of up to four digits (a
// year, a line number) at once.
template <class S>
[[gnu::noinline]] void ZahlAnhaengenLang(S& ziel, std::int64_t zahl, int mindestens);
template <class S>
void ZahlAnhaengen(S& ziel, std::int64_t zahl, int mindestens = 1) {
    using Z = typename S::value_type;
    if (zahl >= 0 && zahl < 100 && mindestens <= 2) {
        if (zahl < 10 && mindestens <= 1) {
            ziel += static_cast<Z>('0' + zahl);
        } else {
            const Z ziffern[2] = {static_cast<Z>('0' + zahl / 10), static_cast<Z>('0' + zahl % 10)};
            ziel.append(ziffern, 2);
        }
        return;
    }
    ZahlAnhaengenLang(ziel, zahl, mindestens);
}

template <class S>
[[gnu::noinline]] void ZahlAnhaengenBeliebig(S& ziel, std::int64_t zahl, int mindestens);

template <class S>
void ZahlAnhaengenLang(S& ziel, std::int64_t zahl, int mindestens) {
    using Z = typename S::value_type;
    if (zahl >= 0 && zahl < 10000 && mindestens <= 4) {
        // Up to four digits, as a year or a report's line number has: each digit at once.
        const auto wert = static_cast<unsigned>(zahl);
        const Z ziffern[4] = {
            static_cast<Z>('0' + wert / 1000), static_cast<Z>('0' + wert / 100 % 10),
            static_cast<Z>('0' + wert / 10 % 10), static_cast<Z>('0' + wert % 10)};
        // Three or four digits (one or two are appended in line before this is called),
        // each length appended as a constant, which needs no call to copy.
        if (wert >= 1000 || mindestens == 4) {
            ziel.append(ziffern, 4);
        } else {
            ziel.append(ziffern + 1, 3);
        }
        return;
    }
    ZahlAnhaengenBeliebig(ziel, zahl, mindestens);
}

// Any number, however long and padded.
template <class S>
void ZahlAnhaengenBeliebig(S& ziel, std::int64_t zahl, int mindestens) {
    using Z = typename S::value_type;
    // Written from the back into a buffer, then appended in one piece.
    Z ziffern[24];
    Z* const ende = ziffern + 24;
    Z* anfang = ende;
    // Work on the unsigned magnitude so that the smallest value has no overflow.
    std::uint64_t betrag = zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : zahl;
    do {
        *--anfang = static_cast<Z>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    while (ende - anfang < mindestens && ende - anfang < 20) *--anfang = Z('0');
    if (zahl < 0) *--anfang = Z('-');
    ziel.append(anfang, static_cast<std::size_t>(ende - anfang));
}

// Appends ASCII text to UTF-16 text, each byte a unit, or to bytes as they are: the words
// that text and its UTF-8 form share.
template <class S>
void AsciiAnhaengen(S& ziel, std::string_view ascii) {
    if constexpr (sizeof(typename S::value_type) == 1) {
        ziel += ascii;
    } else {
        for (const char c : ascii) ziel += static_cast<typename S::value_type>(c);
    }
}

}  // namespace rtl
