/*
 * Adjusts date names: it drops a trailing period from short weekday names and replaces the month
 * names for January and March. Names are compared after the platform's upper-casing, so case does
 * not matter. DatumText formats one day using these names.
 */
#include "WkReplace.h"

namespace wk {

void TagesnamenKuerzen(rtl::TDatumsnamen& namen) {
    for (rtl::Text& name : namen.KurzeTage) {
        if (!name.empty() && name.back() == u'.') name.pop_back();
    }
}

void MonatsnamenErsetzen(rtl::TDatumsnamen& namen, const plattform::TPlattform& plattform) {
    for (rtl::Text& name : namen.KurzeMonate) {
        const rtl::Text gross = plattform.Grossbuchstaben(name);
        if (gross == u"JAN") {
            name = u"Jän";
        } else if (gross == u"MRZ") {
            name = u"Mär";
        }
    }
    for (rtl::Text& name : namen.LangeMonate) {
        if (plattform.Grossbuchstaben(name) == u"JANUAR") {
            name = u"Jänner";
            // Only the first long month name that matches is replaced.
            break;
        }
    }
}

rtl::Text DatumText(rtl::Tagesnummer tag, const rtl::TDatumsnamen& namen) {
    rtl::Text text;
    text.reserve(24);
    DatumAnhaengen(text, tag, namen);
    return text;
}

}  // namespace wk
