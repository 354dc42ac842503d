// UTF-16 text and the small text routines the whole program shares:
// trimming, the word rule and message formatting with "%s" and "%d".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace rtl {

using Text = std::u16string;
using TextView = std::u16string_view;

// True for every character that trimming removes: U+0020 and below.
constexpr bool IstLeerzeichen(char16_t c) {
    return c <= u' ';
}

// Removes every leading and trailing character up to U+0020.
TextView Trimmen(TextView text);

// True when the text is empty after trimming.
bool IstLeer(TextView text);

// Splits text into the words delimited by runs of `trenner` (whole code units compared);
// stores at most ziel.size() of them and returns how many words there are in all.
std::size_t WoerterTeilen(TextView text, char16_t trenner, std::span<TextView> ziel);

// The number of words of text for the delimiter.
std::size_t WortAnzahl(TextView text, char16_t trenner);

// The k-th word (k from 1), or an empty text when there are fewer than k words.
TextView Wort(std::size_t k, TextView text, char16_t trenner);

// One value for a "%s" or "%d" of a message template.
class TArgument {
  public:
    TArgument(TextView text) : FText(text) {}
    TArgument(const char16_t* text) : FText(text) {}
    TArgument(const Text& text) : FText(text) {}
    TArgument(std::int64_t zahl) : FIstZahl(true), FZahl(zahl) {}
    TArgument(int zahl) : FIstZahl(true), FZahl(zahl) {}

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
Text Formatieren(TextView muster, std::initializer_list<TArgument> argumente);

// Appends the decimal digits of zahl (with a leading '-' when negative), padded with
// leading zeros to at least `mindestens` digits.
void ZahlAnhaengen(Text& ziel, std::int64_t zahl, int mindestens = 1);

}  // namespace rtl
