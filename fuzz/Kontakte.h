// What the fuzz targets of the import's parsers share: the decoded lines of the input, and the
// properties every result must have on its way into a list.
#pragma once

#include <string_view>
#include <vector>

#include "begleiter/import/Kontakt.h"
#include "begleiter/import/Zielliste.h"
#include "fuzz/Pruefen.h"
#include "liste/Eintrag.h"
#include "liste/Zeilen.h"
#include "rtl/Tagesnummer.h"

namespace fuzz {

// The lines of the bytes as the import decodes them; nothing when they are no text.
inline std::vector<rtl::Text> Zeilen(std::string_view bytes) {
    std::vector<rtl::Text> zeilen;
    const auto art = liste::ZeilenLesen(bytes, rtl::Windows1252(), [&zeilen](rtl::TextView zeile) {
        zeilen.emplace_back(zeile);
        return true;
    });
    if (!art) zeilen.clear();
    return zeilen;
}

// Every whole date is a valid one; every contact that goes into the list gives a line that
// geburtstag reads back as the same name and date, also when the list is `alt` (any bytes
// that load as a list); no line is added twice.
inline void KontaktePruefen(const std::vector<kontakte::TKontakt>& kontakte, std::string_view alt) {
    kontakte::TZielliste liste(u"\r\n", true);
    rtl::Text fehlerzeile;
    if (liste.Laden(std::string(alt), rtl::Windows1252(), fehlerzeile) !=
        kontakte::TZielliste::TLaden::Ok) {
        liste = kontakte::TZielliste(u"\r\n", true);
    }
    for (const kontakte::TKontakt& kontakt : kontakte) {
        const kontakte::TDatum& d = kontakt.Geburtstag;
        if (d.Befund == kontakte::TBefund::Ok) {
            Pruefen(rtl::IstGueltigesDatum(d.Jahr, d.Monat, d.Tag), "gültiges Datum");
        }
        if (d.Befund == kontakte::TBefund::OhneJahr) {
            Pruefen(rtl::IstGueltigesDatum(2000, d.Monat, d.Tag), "Tag und Monat gültig");
        }
        const rtl::Text name = liste::NameBereinigen(kontakt.Name);
        if (d.Befund != kontakte::TBefund::Ok || name.empty()) continue;
        const rtl::Text zeile = liste::Eintragszeile(name, d.Tag, d.Monat, d.Jahr);
        const auto zurueck = liste::EintragLesen(zeile);
        Pruefen(zurueck && zurueck->Name == name && zurueck->Tag == d.Tag &&
                    zurueck->Monat == d.Monat && zurueck->Jahr == d.Jahr,
                "die Zeile liest sich als derselbe Name und dasselbe Datum");
        liste.Aufnehmen(name, d);
    }
    // The whole list loads again, and every entry in it is sound and there once.
    kontakte::TZielliste wieder(u"\r\n", true);
    Pruefen(wieder.Laden(liste.GetBytes(), rtl::Windows1252(), fehlerzeile) ==
                kontakte::TZielliste::TLaden::Ok,
            "die geschriebene Liste lädt ohne fehlerhaften Eintrag");
}

}  // namespace fuzz
