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

// A date found as whole is a valid one, and one without a year is a day of a leap year.
inline void DatumPruefen(const kontakte::TDatum& d) {
    if (d.Befund == kontakte::TBefund::Ok) {
        Pruefen(rtl::IstGueltigesDatum(d.Jahr, d.Monat, d.Tag), "gültiges Datum");
        Pruefen(d.Jahr != kontakte::ApfelsJahrOhneJahr, "1604 ist kein Jahr");
    }
    if (d.Befund == kontakte::TBefund::OhneJahr) {
        Pruefen(rtl::IstGueltigesDatum(2000, d.Monat, d.Tag), "Tag und Monat gültig");
    }
}

// A list of one kind, new or the bytes `alt` where they load as such a list.
inline kontakte::TZielliste Liste(std::string_view alt, kontakte::TZielliste::TArt art) {
    kontakte::TZielliste liste(u"\r\n", true, art);
    rtl::Text fehlerzeile;
    if (liste.Laden(std::string(alt), rtl::Windows1252(), fehlerzeile) !=
        kontakte::TZielliste::TLaden::Ok) {
        liste = kontakte::TZielliste(u"\r\n", true, art);
    }
    return liste;
}

// The list loads again, and every entry in it is sound.
inline void LaedtWieder(const kontakte::TZielliste& liste, kontakte::TZielliste::TArt art) {
    kontakte::TZielliste wieder(u"\r\n", true, art);
    rtl::Text fehlerzeile;
    Pruefen(wieder.Laden(liste.GetBytes(), rtl::Windows1252(), fehlerzeile) ==
                kontakte::TZielliste::TLaden::Ok,
            "die geschriebene Liste lädt ohne fehlerhaften Eintrag");
}

// Every date (birthday, day of death, other dates) is valid where it is whole; every birthday
// and other date that goes into a list gives a line that geburtstag reads back as the same
// name and date, also when the list is `alt` (any bytes that load as a list); the same for
// the list without years; each list loads again afterwards.
inline void KontaktePruefen(const std::vector<kontakte::TKontakt>& kontakte, std::string_view alt) {
    using TArt = kontakte::TZielliste::TArt;
    kontakte::TZielliste liste = Liste(alt, TArt::Geburtstage);
    kontakte::TZielliste ohneJahr = Liste(alt, TArt::OhneJahr);
    auto aufnehmen = [&](rtl::TextView name, const kontakte::TDatum& d) {
        DatumPruefen(d);
        if (name.empty()) return;
        if (d.Befund == kontakte::TBefund::OhneJahr) {
            // The parts point into the line: it must outlive them.
            const rtl::Text zeile = liste::OhneJahrZeile(name, d.Tag, d.Monat);
            const auto zurueck = liste::OhneJahrZerlegen(zeile);
            Pruefen(zurueck && zurueck->Name == name && zurueck->Tag == d.Tag &&
                        zurueck->Monat == d.Monat,
                    "die Zeile ohne Jahr liest sich als derselbe Name und Tag");
            ohneJahr.Aufnehmen(name, d);
        }
        if (d.Befund != kontakte::TBefund::Ok) return;
        const rtl::Text zeile = liste::Eintragszeile(name, d.Tag, d.Monat, d.Jahr);
        const auto zurueck = liste::EintragLesen(zeile);
        Pruefen(zurueck && zurueck->Name == name && zurueck->Tag == d.Tag &&
                    zurueck->Monat == d.Monat && zurueck->Jahr == d.Jahr,
                "die Zeile liest sich als derselbe Name und dasselbe Datum");
        liste.Aufnehmen(name, d);
    };
    for (const kontakte::TKontakt& kontakt : kontakte) {
        const rtl::Text name = liste::NameBereinigen(kontakt.Name);
        aufnehmen(name, kontakt.Geburtstag);
        if (kontakt.Todestag) DatumPruefen(*kontakt.Todestag);
        for (const kontakte::TJahrestag& tag : kontakt.Jahrestage) {
            rtl::Text bezeichnung = liste::NameBereinigen(tag.Bezeichnung);
            if (!bezeichnung.empty() && !name.empty()) bezeichnung += u' ';
            bezeichnung += name;
            aufnehmen(name.empty() ? rtl::Text() : bezeichnung, tag.Datum);
        }
    }
    LaedtWieder(liste, TArt::Geburtstage);
    LaedtWieder(ohneJahr, TArt::OhneJahr);
}

}  // namespace fuzz
