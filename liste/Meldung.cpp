/*
 * Puts the faulty line, unchanged, into a fixed German message.
 */
#include "Meldung.h"

namespace liste {

rtl::Text FehlerhafterEintrag(rtl::TextView zeile) {
    return rtl::Formatieren(u"Fehlerhafter Eintrag: \"%s\"", {zeile});
}

}  // namespace liste
