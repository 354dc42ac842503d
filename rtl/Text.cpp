#include "Text.h"

namespace rtl {

TextView Trimmen(TextView text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && IstLeerzeichen(text[anfang])) ++anfang;
    while (ende > anfang && IstLeerzeichen(text[ende - 1])) --ende;
    return text.substr(anfang, ende - anfang);
}

bool IstLeer(TextView text) {
    for (char16_t c : text) {
        if (!IstLeerzeichen(c)) return false;
    }
    return true;
}

namespace {

// Moves i past the next word of text and returns it; false when no word is left.
bool NaechstesWort(TextView text, char16_t trenner, std::size_t& i, TextView& wort) {
    const std::size_t n = text.size();
    while (i < n && text[i] == trenner) ++i;
    if (i == n) return false;
    const std::size_t anfang = i;
    while (i < n && text[i] != trenner) ++i;
    wort = text.substr(anfang, i - anfang);
    return true;
}

}  // namespace

std::size_t WoerterTeilen(TextView text, char16_t trenner, std::span<TextView> ziel) {
    std::size_t anzahl = 0;
    std::size_t i = 0;
    TextView wort;
    while (NaechstesWort(text, trenner, i, wort)) {
        if (anzahl < ziel.size()) ziel[anzahl] = wort;
        ++anzahl;
    }
    return anzahl;
}

std::size_t WortAnzahl(TextView text, char16_t trenner) { return WoerterTeilen(text, trenner, {}); }

TextView Wort(std::size_t k, TextView text, char16_t trenner) {
    std::size_t i = 0;
    TextView wort;
    for (std::size_t gezaehlt = 0; NaechstesWort(text, trenner, i, wort);) {
        if (++gezaehlt == k) return wort;
    }
    return {};
}

void ZahlAnhaengen(Text& ziel, std::int64_t zahl, int mindestens) {
    char16_t ziffern[24];
    int laenge = 0;
    // Work on the unsigned magnitude so that the smallest value has no overflow.
    std::uint64_t betrag = zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : zahl;
    do {
        ziffern[laenge++] = static_cast<char16_t>(u'0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    while (laenge < mindestens && laenge < 20) ziffern[laenge++] = u'0';
    if (zahl < 0) ziel += u'-';
    while (laenge > 0) ziel += ziffern[--laenge];
}

Text Formatieren(TextView muster, std::initializer_list<TArgument> argumente) {
    Text ergebnis;
    ergebnis.reserve(muster.size() + 32);
    auto naechstes = argumente.begin();
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char16_t c = muster[i];
        if (c != u'%' || i + 1 == muster.size()) {
            ergebnis += c;
            continue;
        }
        const char16_t art = muster[i + 1];
        if (art == u'%') {
            ergebnis += u'%';
            ++i;
        } else if (art == u's' || art == u'd') {
            ++i;
            if (naechstes == argumente.end()) continue;
            const TArgument& wert = *naechstes++;
            if (wert.IstZahl()) {
                ZahlAnhaengen(ergebnis, wert.GetZahl());
            } else {
                ergebnis += wert.GetText();
            }
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

}  // namespace rtl
