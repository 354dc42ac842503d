// Writes a birthday list for the benchmarks (see Listen.h).
//
// Usage: geburtstag_listen ANZAHL utf8|utf16|cp1252|leer DATEI
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Listen.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Aufruf: geburtstag_listen ANZAHL utf8|utf16|cp1252|leer DATEI\n", stderr);
        return 2;
    }
    char* rest = nullptr;
    // Base 10; rest stops at the first byte that is not a digit, so an ANZAHL like "12x" is
    // refused below.
    const unsigned long long anzahl = std::strtoull(argv[1], &rest, 10);
    const auto variante = bench::VarianteAus(argv[2]);
    if (*rest != '\0' || !variante) {
        std::fprintf(stderr, "Unbekannte Anzahl oder Variante: %s %s\n", argv[1], argv[2]);
        return 2;
    }
    // Binary mode, so CR LF and the UTF-16 bytes reach the file unchanged.
    std::FILE* datei = std::fopen(argv[3], "wb");
    if (datei == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    bool ok = true;
    bench::ListeErzeugen(anzahl, *variante, [&](std::string_view stueck) {
        // After the first short write ok stays false and the && skips every later fwrite.
        ok = ok && std::fwrite(stueck.data(), 1, stueck.size(), datei) == stueck.size();
    });
    // The file is closed even after a failed write, and a failing close also fails the run.
    ok = std::fclose(datei) == 0 && ok;
    if (!ok) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
