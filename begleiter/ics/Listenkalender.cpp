#include "Listenkalender.h"

#include <algorithm>
#include <array>

#include "app/Eintrag.h"
#include "begleiter/gemeinsam/Eingabe.h"

namespace ics {

namespace {

// TODO(i12): stands in for geburtstag's own entry function until it is merged; then this goes.
bool EintragLesen(rtl::TextView zeile, rtl::TextView& name, std::chrono::year_month_day& geburt) {
    std::array<rtl::TextView, 2> woerter;
    if (rtl::WoerterTeilen(zeile, u'|', woerter) != 2) return false;
    name = rtl::Trimmen(woerter[0]);
    const rtl::TextView datum = rtl::Trimmen(woerter[1]);
    std::int32_t tag;
    std::int32_t monat;
    std::int32_t jahr;
    if (name.empty() || datum.empty() || !app::GeburtLesen(datum, tag, monat, jahr)) return false;
    geburt = std::chrono::year{jahr} / std::chrono::month{static_cast<unsigned>(monat)} /
             std::chrono::day{static_cast<unsigned>(tag)};
    return true;
}

}  // namespace

TListenkalender ListeUmwandeln(std::string_view bytes, const rtl::TAnsiKodierung& ansi,
                               const TKalenderangaben& angaben) {
    TListenkalender ergebnis;
    // A calendar takes some twelve to sixteen times the bytes of its list; more is only
    // reserved, never touched, and a huge list is never reserved beyond 1 GiB.
    TKalender kalender(angaben, std::min<std::size_t>(bytes.size() * 16, std::size_t{1} << 30));
    bool fehlerhaft = false;
    const auto lesbar = gemeinsam::ZeilenLesen(bytes, ansi, [&](rtl::TextView zeile) {
        if (rtl::IstLeer(zeile)) return true;
        rtl::TextView name;
        std::chrono::year_month_day geburt;
        if (!EintragLesen(zeile, name, geburt)) {
            ergebnis.Zeile = zeile;
            fehlerhaft = true;
            return false;
        }
        kalender.Hinzufuegen(name, geburt);
        return true;
    });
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
