/*
 * Builds the German name table used where the platform supplies none, and turns a table's short
 * day and month names into UTF-8 strings; the long month names are not converted.
 */
#include "Datumsnamen.h"

#include "Kodierung.h"

namespace rtl {

TDatumsnamen DeutscheDatumsnamen() {
    return {
        {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"},
        {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun", u"Jul", u"Aug", u"Sep", u"Okt", u"Nov",
         u"Dez"},
        {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August",
         u"September", u"Oktober", u"November", u"Dezember"},
    };
}

TKurznamenUtf8 KurznamenUtf8(const TDatumsnamen& namen) {
    TKurznamenUtf8 utf8;
    // Generic, so one body serves both the seven-day and twelve-month arrays, writing each name to
    // the same index of the target.
    auto kodieren = [](const auto& texte, auto& bytes) {
        for (std::size_t k = 0; k < texte.size(); ++k) Utf8Kodieren(texte[k], bytes[k]);
    };
    kodieren(namen.KurzeTage, utf8.KurzeTage);
    kodieren(namen.KurzeMonate, utf8.KurzeMonate);
    return utf8;
}

}  // namespace rtl
