// The bytes of a list made into a calendar, as geburtstag-ics does: either the first faulty
// line, which geburtstag's rule rejects, or a calendar in which every line is a whole
// content line of at most 75 octets in valid UTF-8 and every sound entry, each person once,
// has its event with its name in the title, but those born after the last year a calendar
// takes.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "begleiter/ics/Listenkalender.h"
#include "fuzz/Pruefen.h"
#include "liste/Eintrag.h"
#include "liste/Zeilen.h"

namespace {

using rtl::Text;

// The physical lines of the calendar, each checked on its own, unfolded into content lines.
std::vector<std::string> Inhaltszeilen(std::string_view kalender) {
    std::vector<std::string> zeilen;
    while (!kalender.empty()) {
        const std::size_t ende = kalender.find("\r\n");
        fuzz::Pruefen(ende != std::string_view::npos, "jede Zeile endet mit CR LF");
        const std::string_view zeile = kalender.substr(0, ende);
        kalender.remove_prefix(ende + 2);
        fuzz::Pruefen(zeile.find_first_of("\r\n") == std::string_view::npos,
                      "kein CR oder LF allein");
        fuzz::Pruefen(zeile.size() <= 75, "höchstens 75 Oktette");
        fuzz::Pruefen(rtl::IstGueltigesUtf8(zeile), "jede Zeile UTF-8 für sich");
        if (zeile.starts_with(' ')) {
            fuzz::Pruefen(!zeilen.empty(), "Fortsetzung nach einer Zeile");
            zeilen.back() += zeile.substr(1);
        } else {
            zeilen.emplace_back(zeile);
        }
    }
    return zeilen;
}

// A TEXT value read back: the escapes undone.
Text TextLesen(std::string_view wert) {
    std::string bytes;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == '\\') {
            ++i;
            fuzz::Pruefen(i < wert.size() && (wert[i] == '\\' || wert[i] == ',' || wert[i] == ';'),
                          "nur \\\\, \\, und \\; als Maskierung");
        } else {
            fuzz::Pruefen(wert[i] != ',' && wert[i] != ';', "Komma und Semikolon maskiert");
        }
        bytes += wert[i];
    }
    Text text;
    rtl::Utf8Dekodieren(bytes, text);
    return text;
}

// The title the calendar must show for the name: control characters as spaces, a lone
// surrogate as U+FFFD.
Text Titel(rtl::TextView name, std::int32_t jahr) {
    Text titel = u"Geburtstag: ";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t z = name[i];
        const bool paar = z >= 0xD800 && z <= 0xDBFF && i + 1 < name.size() &&
                          name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
        if (paar) {
            titel += name.substr(i++, 2);
        } else if (z >= 0xD800 && z <= 0xDFFF) {
            titel += u'\xFFFD';
        } else {
            titel += z < 0x20 || z == 0x7F ? u' ' : z;
        }
    }
    titel += u" (*";
    rtl::ZahlAnhaengen(titel, jahr, 4);
    return titel + u")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const ics::TListenkalender ergebnis = ics::ListeUmwandeln(
        bytes, rtl::Windows1252(),
        {std::chrono::sys_seconds{std::chrono::seconds{0}}, {1}, std::nullopt, std::nullopt, {}});
    using TArt = ics::TListenkalender::TArt;

    // What the list holds, read on its own: the sound entries, each person once, and the first
    // faulty line.
    std::vector<Text> titel;
    std::set<std::pair<Text, std::int32_t>> gesehen;
    std::optional<Text> fehlerhaft;
    const bool lesbar = liste::ZeilenLesen(bytes, rtl::Windows1252(), [&](rtl::TextView zeile) {
                            if (rtl::IstLeer(zeile)) return true;
                            const auto eintrag = liste::EintragLesen(zeile);
                            if (!eintrag) {
                                fehlerhaft = Text(zeile);
                                return false;
                            }
                            const std::int32_t datum =
                                (eintrag->Jahr * 100 + eintrag->Monat) * 100 + eintrag->Tag;
                            // Born too late for any calendar: left out.
                            if (std::chrono::year{eintrag->Jahr} > ics::SpaetestesJahr) {
                                return true;
                            }
                            if (gesehen.emplace(Text(eintrag->Name), datum).second) {
                                titel.push_back(Titel(eintrag->Name, eintrag->Jahr));
                            }
                            return true;
                        }).has_value();

    if (!lesbar) {
        fuzz::Pruefen(ergebnis.Art == TArt::Unlesbar, "unlesbar wie die Liste");
        return 0;
    }
    if (fehlerhaft) {
        fuzz::Pruefen(ergebnis.Art == TArt::Eintragsfehler && ergebnis.Zeile == *fehlerhaft,
                      "die erste fehlerhafte Zeile gemeldet");
        fuzz::Pruefen(ergebnis.Kalender.empty(), "kein Kalender bei einem Fehler");
        return 0;
    }
    fuzz::Pruefen(ergebnis.Art == TArt::Kalender, "ein Kalender aus einer gesunden Liste");
    const std::vector<std::string> zeilen = Inhaltszeilen(ergebnis.Kalender);
    fuzz::Pruefen(zeilen.front() == "BEGIN:VCALENDAR" && zeilen.back() == "END:VCALENDAR",
                  "ein VCALENDAR");
    std::size_t ereignis = 0;
    for (const std::string& zeile : zeilen) {
        if (!zeile.starts_with("SUMMARY:")) continue;
        fuzz::Pruefen(ereignis < titel.size(), "nicht mehr Ereignisse als Personen");
        fuzz::Pruefen(TextLesen(zeile.substr(8)) == titel[ereignis++],
                      "der Titel nennt die Person");
    }
    fuzz::Pruefen(ereignis == titel.size(), "ein Ereignis je Person");
    return 0;
}
