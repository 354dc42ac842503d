// Writes birthday lists of any size for the benchmarks, the same bytes on every run.
//
// Usage: geburtstag_listen ANZAHL VARIANTE DATEI
//   VARIANTE utf8    UTF-8 with byte-order mark, CR LF
//            utf16   UTF-16 little-endian with byte-order mark, CR LF
//            cp1252  Windows-1252 without byte-order mark, CR LF
//            leer    as utf8, but every entry is followed by nine blank lines
//
// Dates of birth are spread evenly over 1930 to 2020, but 29 February is left out so that
// every list is sound on every day of the year and a run always goes on to the report. About
// a third of the names hold letters beyond ASCII, all of them within Windows-1252, so that
// the four variants carry the same entries and give the same report.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono;

// splitmix64: a small generator whose sequence is fixed by its definition.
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

constexpr std::u16string_view Vornamen[] = {
    u"Anna",  u"Bernd",   u"Carla",  u"Dieter", u"Emil",    u"Frieda", u"Georg",
    u"Hanna", u"Ingo",    u"Julia",  u"Klaus",  u"Lena",    u"Martin", u"Nina",
    u"Otto",  u"Paula",   u"Ralf",   u"Sabine", u"Thomas",  u"Ute",    u"Volker",
    u"Wilma", u"Xaver",   u"Yvonne", u"Zoe",    u"Michael", u"Petra",  u"Stefan"};

constexpr std::u16string_view Nachnamen[] = {
    u"Bauer",  u"Becker",  u"Fischer", u"Hoffmann", u"Koch",    u"Krause", u"Lange",
    u"Meyer",  u"Neumann", u"Richter", u"Schmidt",  u"Schulz",  u"Wagner", u"Weber",
    u"Wolf",   u"Zimmermann"};

// Names with letters beyond ASCII; every one of them exists in Windows-1252.
constexpr std::u16string_view Besondere[] = {
    u"Jürgen Müller",   u"Björn Schröder", u"Günther Köhler", u"Zoë Weiß",
    u"Renée Dubois",    u"Hélène Gärtner", u"François Bäcker", u"Søren Ødegård",
    u"José Muñoz",      u"Ana Çelik",      u"Øystein Åberg",   u"Käthe Strauß",
    u"Jörg Hübner",     u"Ännchen Öztürk", u"Chloé Fußmann",   u"Agnès Prüß"};

template <std::size_t N>
std::u16string_view Wahl(TZufall& zufall, const std::u16string_view (&liste)[N]) {
    return liste[zufall.Bis(N)];
}

void Zweistellig(std::u16string& ziel, unsigned zahl) {
    ziel += static_cast<char16_t>(u'0' + zahl / 10);
    ziel += static_cast<char16_t>(u'0' + zahl % 10);
}

// One entry line with its CR LF.
std::u16string Eintrag(TZufall& zufall, sys_days erster, std::uint32_t tage) {
    std::u16string zeile;
    if (zufall.Bis(3) == 0) {
        zeile += Wahl(zufall, Besondere);
    } else {
        zeile += Wahl(zufall, Vornamen);
        zeile += u' ';
        zeile += Wahl(zufall, Nachnamen);
    }
    zeile += u" | ";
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
    return zeile;
}

// The blank lines of the "leer" variant: empty, spaces, a tab.
constexpr std::u16string_view Leerzeilen[] = {u"\r\n", u"   \r\n", u"\t\r\n", u" \t \r\n"};

enum class TVariante { Utf8, Utf16, Cp1252, Leer };

void Kodieren(std::u16string_view text, TVariante variante, std::string& ziel) {
    for (const char16_t c : text) {
        if (variante == TVariante::Utf16) {
            ziel += static_cast<char>(c & 0xFF);
            ziel += static_cast<char>(c >> 8);
        } else if (variante == TVariante::Cp1252 || c < 0x80) {
            ziel += static_cast<char>(c);  // every name letter is in Latin-1's range
        } else {
            ziel += static_cast<char>(0xC0 | (c >> 6));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Aufruf: geburtstag_listen ANZAHL utf8|utf16|cp1252|leer DATEI\n", stderr);
        return 2;
    }
    char* rest = nullptr;
    const unsigned long long anzahl = std::strtoull(argv[1], &rest, 10);
    const std::string_view name = argv[2];
    TVariante variante;
    if (name == "utf8") {
        variante = TVariante::Utf8;
    } else if (name == "utf16") {
        variante = TVariante::Utf16;
    } else if (name == "cp1252") {
        variante = TVariante::Cp1252;
    } else if (name == "leer") {
        variante = TVariante::Leer;
    } else {
        std::fprintf(stderr, "Unbekannte Variante: %s\n", argv[2]);
        return 2;
    }
    if (*rest != '\0') {
        std::fprintf(stderr, "Keine Anzahl: %s\n", argv[1]);
        return 2;
    }
    std::FILE* datei = std::fopen(argv[3], "wb");
    if (datei == nullptr) {
        std::perror(argv[3]);
        return 1;
    }

    TZufall zufall(20250402);
    const sys_days erster{1930y / January / 1};
    const auto tage = static_cast<std::uint32_t>((sys_days{2020y / December / 31} - erster).count() + 1);
    std::string puffer;
    if (variante == TVariante::Utf16) {
        puffer = "\xFF\xFE";
    } else if (variante != TVariante::Cp1252) {
        puffer = "\xEF\xBB\xBF";
    }
    bool ok = true;
    for (unsigned long long i = 0; i < anzahl && ok; ++i) {
        Kodieren(Eintrag(zufall, erster, tage), variante, puffer);
        if (variante == TVariante::Leer) {
            for (int k = 0; k < 9; ++k) Kodieren(Wahl(zufall, Leerzeilen), variante, puffer);
        }
        if (puffer.size() >= (1u << 20)) {
            ok = std::fwrite(puffer.data(), 1, puffer.size(), datei) == puffer.size();
            puffer.clear();
        }
    }
    ok = ok && std::fwrite(puffer.data(), 1, puffer.size(), datei) == puffer.size();
    ok = std::fclose(datei) == 0 && ok;
    if (!ok) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
