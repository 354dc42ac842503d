#include "Pruefung.h"

#include <cstring>

namespace app {

bool UeblicheZeileAusserhalbKopiert(std::string_view zeile, const THeute& heute) {
    // Room for 32 bytes before the line's end, and the byte behind it that stands for the
    // first of an empty line.
    char kopie[33] = {};
    const std::size_t n = zeile.size();
    std::memcpy(kopie + 32 - n, zeile.data(), n);
    return UeblicheZeileAusserhalb(std::string_view(kopie + 32 - n, n), 32 - n, heute);
}

}  // namespace app
