#include "Datumsnamen.h"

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

}  // namespace rtl
