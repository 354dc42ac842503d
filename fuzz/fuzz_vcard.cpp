// The bytes of a vCard export: decoding, the parser, and the way of its contacts into a list
// (see Kontakte.h). Any input gives contacts or none, never a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "begleiter/import/VCard.h"
#include "fuzz/Kontakte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<rtl::Text> zeilen = fuzz::Zeilen(bytes);
    fuzz::KontaktePruefen(kontakte::VCardLesen(zeilen), {});
    return 0;
}
