#include "Listen.h"

#include <chrono>
#include <cstdint>

namespace bench {

namespace {

using namespace std::chrono;

// splitmix64: a small generator whose sequence is fixed by its definition. Each entry has
// its own, seeded with its number, so that any stretch of a list can be made on its own.
class TZufall {
  public:
    explicit TZufall(std::uint64_t saat) : FZustand(saat) {}
    std::uint64_t Naechste() {
        std::uint64_t z = (FZustand += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Evenly in 0 .. grenze-1 (the bias of the modulo is far below what a benchmark sees).
    std::uint32_t Bis(std::uint32_t grenze) {
        return static_cast<std::uint32_t>(Naechste() % grenze);
    }

  private:
    std::uint64_t FZustand;
};

constexpr std::uint64_t EintragSaat = 20250402ull << 32;
constexpr std::uint64_t LeerSaat = 19300101ull << 32;

constexpr std::u16string_view Vornamen[] = {
    u"Anna",  u"Bernd", u"Carla",  u"Dieter", u"Emil",   u"Frieda",  u"Georg",
    u"Hanna", u"Ingo",  u"Julia",  u"Klaus",  u"Lena",   u"Martin",  u"Nina",
    u"Otto",  u"Paula", u"Ralf",   u"Sabine", u"Thomas", u"Ute",     u"Volker",
    u"Wilma", u"Xaver", u"Yvonne", u"Zoe",    u"Petra",  u"Michael", u"Stefan"};

constexpr std::u16string_view Nachnamen[] = {
    u"Bauer",   u"Becker",  u"Fischer", u"Hoffmann", u"Koch",   u"Krause", u"Lange", u"Meyer",
    u"Neumann", u"Richter", u"Schmidt", u"Schulz",   u"Wagner", u"Weber",  u"Wolf",  u"Zimmermann"};

// Names with letters beyond ASCII; every one of them exists in Windows-1252.
constexpr std::u16string_view Besondere[] = {
    u"Jürgen Müller", u"Björn Schröder", u"Günther Köhler",  u"Zoë Weiß",
    u"Renée Dubois",  u"Hélène Gärtner", u"François Bäcker", u"Søren Ødegård",
    u"José Muñoz",    u"Ana Çelik",      u"Øystein Åberg",   u"Käthe Strauß",
    u"Jörg Hübner",   u"Ännchen Öztürk", u"Chloé Fußmann",   u"Agnès Prüß"};

// The blank lines of the "leer" variant: empty, spaces, a tab.
constexpr std::u16string_view Leerzeilen[] = {u"\r\n", u"   \r\n", u"\t\r\n", u" \t \r\n"};

template <std::size_t N>
std::u16string_view Wahl(TZufall& zufall, const std::u16string_view (&liste)[N]) {
    return liste[zufall.Bis(N)];
}

void Zweistellig(std::u16string& ziel, unsigned zahl) {
    ziel += static_cast<char16_t>(u'0' + zahl / 10);
    ziel += static_cast<char16_t>(u'0' + zahl % 10);
}

// Entry number k with its CR LF.
void Eintrag(std::size_t k, std::u16string& zeile) {
    TZufall zufall(EintragSaat + k);
    if (zufall.Bis(3) == 0) {
        zeile += Wahl(zufall, Besondere);
    } else {
        zeile += Wahl(zufall, Vornamen);
        zeile += u' ';
        zeile += Wahl(zufall, Nachnamen);
    }
    zeile += u" | ";
    const sys_days erster{1930y / January / 1};
    const auto tage =
        static_cast<std::uint32_t>((sys_days{2020y / December / 31} - erster).count() + 1);
    year_month_day datum{};
    do {
        datum = year_month_day{erster + days{zufall.Bis(tage)}};
    } while (datum.month() == February && datum.day() == day{29});
    Zweistellig(zeile, static_cast<unsigned>(datum.day()));
    zeile += u'.';
    Zweistellig(zeile, static_cast<unsigned>(datum.month()));
    zeile += u'.';
    const int jahr = static_cast<int>(datum.year());
    Zweistellig(zeile, static_cast<unsigned>(jahr / 100));
    Zweistellig(zeile, static_cast<unsigned>(jahr % 100));
    zeile += u"\r\n";
}

void Kodieren(std::u16string_view text, TVariante variante, std::string& ziel) {
    for (const char16_t c : text) {
        if (variante == TVariante::Utf16) {
            ziel += static_cast<char>(c & 0xFF);
            ziel += static_cast<char>(c >> 8);
        } else if (variante == TVariante::Cp1252 || c < 0x80) {
            ziel += static_cast<char>(c);  // every letter of the names is in Latin-1's range
        } else {
            ziel += static_cast<char>(0xC0 | (c >> 6));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

std::optional<TVariante> VarianteAus(std::string_view name) {
    if (name == "utf8") return TVariante::Utf8;
    if (name == "utf16") return TVariante::Utf16;
    if (name == "cp1252") return TVariante::Cp1252;
    if (name == "leer") return TVariante::Leer;
    return std::nullopt;
}

std::string_view Marke(TVariante variante) {
    switch (variante) {
        case TVariante::Utf16:
            return "\xFF\xFE";
        case TVariante::Cp1252:
            return "";
        case TVariante::Utf8:
        case TVariante::Leer:
            break;
    }
    return "\xEF\xBB\xBF";
}

void EintraegeAnhaengen(std::size_t erster, std::size_t anzahl, TVariante variante,
                        std::string& ziel) {
    std::u16string text;
    for (std::size_t k = erster; k < erster + anzahl; ++k) {
        text.clear();
        Eintrag(k, text);
        if (variante == TVariante::Leer) {
            // Drawn apart from the entries, so that they are those of the other variants.
            TZufall zufall(LeerSaat + k);
            for (int leer = 0; leer < 9; ++leer) text += Wahl(zufall, Leerzeilen);
        }
        Kodieren(text, variante, ziel);
    }
}

std::string Liste(std::size_t anzahl, TVariante variante) {
    std::string liste;
    ListeErzeugen(anzahl, variante, [&liste](std::string_view stueck) { liste += stueck; });
    return liste;
}

}  // namespace bench
