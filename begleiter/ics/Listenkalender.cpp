/*
 * Turns the bytes of a birthday list, and optionally a list of birthdays without a year, into
 * calendar text or a report of what stopped it. ListeUmwandeln reads the list line by line through
 * liste::ZeilenLesen and hands each parsed entry to one TKalender. The year-less list is read into
 * the same calendar only when the main list decoded and had no faulty line. Abschliessen is called
 * only when neither list failed.
 */
#include "Listenkalender.h"

#include <algorithm>

#include "liste/Eintrag.h"
#include "liste/Zeilen.h"

namespace ics {

TListenkalender ListeUmwandeln(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                               const TKalenderangaben& angaben,
                               std::optional<std::string_view> ohneJahr) {
    TListenkalender ergebnis;
    // A calendar takes some twelve to sixteen times the bytes of its list; more is only
    // reserved, never touched, and a huge list is never reserved beyond 1 GiB.
    TKalender kalender(angaben, std::min<std::size_t>(bytes.size() * 16, std::size_t{1} << 30));
    // Shared by both callbacks: once set it keeps the year-less list from being read, and
    // afterwards it tells whether that list had the faulty line.
    bool fehlerhaft = false;
    const auto lesbar = liste::ZeilenLesen(bytes, ansi, [&](rtl::TextView zeile) {
        if (rtl::IstLeer(zeile)) return true;
        const std::optional<liste::TEintragsteile<char16_t>> eintrag = liste::EintragLesen(zeile);
        if (!eintrag) {
            ergebnis.Zeile = zeile;
            fehlerhaft = true;
            // Returning false stops the reading, so Zeile holds the first faulty line and no later
            // one.
            return false;
        }
        const TKalender::TErgebnis hinzu = kalender.Hinzufuegen(
            eintrag->Name, std::chrono::year{eintrag->Jahr} /
                               std::chrono::month{static_cast<unsigned>(eintrag->Monat)} /
                               std::chrono::day{static_cast<unsigned>(eintrag->Tag)});
        // A line the calendar turns down as Zuspaet still counts as sound, so reading goes on and
        // the line is only collected for a message.
        if (hinzu == TKalender::TErgebnis::Zuspaet) ergebnis.Ausgelassen.emplace_back(zeile);
        return true;
    });
    if (lesbar && !fehlerhaft && ohneJahr) {
        // Set before reading so that the early Unlesbar return below is reported against the
        // year-less list.
        ergebnis.OhneJahrFehler = true;
        const auto ohneJahrLesbar = liste::ZeilenLesen(*ohneJahr, ansi, [&](rtl::TextView zeile) {
            if (rtl::IstLeer(zeile)) return true;
            const std::optional<liste::TOhneJahr> eintrag = liste::OhneJahrZerlegen(zeile);
            if (!eintrag) {
                ergebnis.Zeile = zeile;
                fehlerhaft = true;
                return false;
            }
            kalender.OhneJahrHinzufuegen(eintrag->Name,
                                         std::chrono::month{static_cast<unsigned>(eintrag->Monat)} /
                                             std::chrono::day{static_cast<unsigned>(eintrag->Tag)});
            return true;
        });
        if (!ohneJahrLesbar) {
            ergebnis.Art = TListenkalender::TArt::Unlesbar;
            return ergebnis;
        }
        // fehlerhaft was false on entry here, so it now reflects only this list's lines.
        ergebnis.OhneJahrFehler = fehlerhaft;
    }
    // Kalender stays empty in both failure cases; only a fully sound run reaches Abschliessen.
    if (!lesbar) {
        ergebnis.Art = TListenkalender::TArt::Unlesbar;
    } else if (fehlerhaft) {
        ergebnis.Art = TListenkalender::TArt::Eintragsfehler;
    } else {
        ergebnis.Kalender = kalender.Abschliessen();
    }
    return ergebnis;
}

}  // namespace ics
