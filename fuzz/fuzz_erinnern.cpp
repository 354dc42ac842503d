// The bytes of a list, reminded of as geburtstag-erinnern does, in process against the
// in-memory platform and session, on 28 December (the window runs into the next year and, with
// 99 days, across 28 February): as JSON and as a notification. A list that the shared reader
// finds faulty or cannot decode gives status 1 and nothing to show; a sound one status 0, every
// person in the window once, in the order of the dates, with its age; the JSON is UTF-8.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "begleiter/erinnern/Programm.h"
#include "fuzz/Pruefen.h"
#include "liste/Datumsregeln.h"
#include "liste/Eintrag.h"
#include "liste/Zeilen.h"
#include "tests/FakePlattform.h"
#include "tests/FakeSitzung.h"

namespace {

using rtl::Text;

constexpr std::chrono::year_month_day Heute{std::chrono::year{2025}, std::chrono::December,
                                            std::chrono::day{28}};

// What the list holds, read on its own: the people in the window, each once, and whether it is
// sound.
struct TErwartet {
    bool Gesund = true;
    std::size_t Personen = 0;
};

TErwartet Lesen(std::string_view bytes) {
    TErwartet erwartet;
    const rtl::Tagesnummer heute = rtl::TagesnummerAus(Heute);
    std::set<std::tuple<Text, std::int32_t, std::int32_t, std::int32_t>> gesehen;
    const bool lesbar =
        liste::ZeilenLesen(bytes, rtl::Windows1252(), [&](rtl::TextView zeile) {
            if (rtl::IstLeer(zeile)) return true;
            const auto eintrag = liste::EintragLesen(zeile);
            if (!eintrag) {
                erwartet.Gesund = false;
                return false;
            }
            const rtl::Tagesnummer tag = liste::NaechsterGeburtstag(
                heute, static_cast<unsigned>(eintrag->Monat), static_cast<unsigned>(eintrag->Tag));
            if (liste::ImFenster(heute, liste::FensterEnde(heute, 99), tag) &&
                gesehen.emplace(Text(eintrag->Name), eintrag->Tag, eintrag->Monat, eintrag->Jahr)
                    .second) {
                ++erwartet.Personen;
            }
            return true;
        }).has_value();
    erwartet.Gesund = erwartet.Gesund && lesbar;
    return erwartet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const TErwartet erwartet = Lesen(bytes);

    test::TFakePlattform json;
    test::TFakeSitzung ohneDienst;
    json.FHeute = Heute;
    json.FDateien[u"liste.txt"] = bytes;
    json.ArgumenteSetzen({u"--json", u"-t", u"99", u"liste.txt"});
    const int status = erinnern::Starten(json, ohneDienst);
    fuzz::Pruefen(status == (erwartet.Gesund ? 0 : 1), "Status 0 für eine gesunde Liste, sonst 1");
    fuzz::Pruefen(rtl::IstGueltigesUtf8(json.FAusgabeBytes), "JSON in UTF-8");
    fuzz::Pruefen(json.FAusgabeBytes.starts_with('[') && json.FAusgabeBytes.ends_with("]\n"),
                  "ein JSON-Feld");
    std::size_t objekte = 0;
    for (std::size_t i = json.FAusgabeBytes.find("\n  {\"name\": "); i != std::string::npos;
         i = json.FAusgabeBytes.find("\n  {\"name\": ", i + 1)) {
        ++objekte;
    }
    fuzz::Pruefen(objekte == (erwartet.Gesund ? erwartet.Personen : 0),
                  "jede Person im Zeitraum einmal, bei einem Fehler keine");

    test::TFakePlattform melden;
    test::TFakeSitzung sitzung;
    melden.FHeute = Heute;
    melden.FDateien[u"liste.txt"] = bytes;
    melden.ArgumenteSetzen({u"-t", u"99", u"liste.txt"});
    fuzz::Pruefen(erinnern::Starten(melden, sitzung) == status, "derselbe Status");
    fuzz::Pruefen(melden.FProtokoll.empty(), "mit einem Dienst kein Text");
    const std::size_t personen = erwartet.Gesund ? erwartet.Personen : 0;
    const std::size_t meldungen = (personen > 0 ? 1 : 0) + (erwartet.Gesund ? 0 : 1);
    fuzz::Pruefen(sitzung.FMeldungen.size() == meldungen,
                  "eine Benachrichtigung, und eine für den Fehler");
    if (personen > 0) {
        fuzz::Pruefen(sitzung.FMeldungen.back().Zeilen.size() == personen, "eine Zeile je Person");
    }
    return 0;
}
