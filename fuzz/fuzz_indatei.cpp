// The bytes of an input file: loading, checking and the report, the whole run in process
// against the in-memory platform, once whole and once in small pieces, with a fixed date (late
// December, so that the window runs into the next year and across 28 February) and the German date
// names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Programm.h"
#include "fuzz/Pruefen.h"
#include "liste/Exitstatus.h"
#include "tests/FakePlattform.h"

namespace {

using rtl::Text;
using rtl::TextView;

constexpr TextView Kopfzeilen =
    u"Indatei: \"liste.txt\"\r\nVorschautage: 99\r\n\r\nGeburtstage (*=Heute: So, 28. Dez. "
    u"2025):\r\n";
constexpr TextView Niemand = u"Leider hat niemand in den nächsten Tagen Geburtstag!\r\n";
constexpr TextView Ladefehler =
    u"\aEs trat ein Fehler beim Laden der Indatei \"liste.txt\" auf!\r\n";
constexpr TextView Eintragsfehler = u"\aFehlerhafter Eintrag: \"";

// The number of lines the file can hold at most: one per line break, and one more.
std::size_t HoechstensZeilen(const std::string& bytes) {
    std::size_t anzahl = 1;
    for (const char b : bytes) anzahl += b == '\n' || b == '\r';
    return anzahl;
}

// The report lines after the header: numbered 1, 2, 3 ... in order, each one line.
void BerichtPruefen(TextView rest, std::size_t hoechstens) {
    if (rest == Niemand) return;
    std::size_t nummer = 0;
    while (!rest.empty()) {
        const std::size_t ende = rest.find(u"\r\n");
        fuzz::Pruefen(ende != TextView::npos, "Berichtszeile ohne Zeilenende");
        TextView zeile = rest.substr(0, ende);
        rest.remove_prefix(ende + 2);
        if (zeile.starts_with(u'*')) zeile.remove_prefix(1);
        const Text erwartet = rtl::Formatieren(u"%d. ", {static_cast<std::int64_t>(++nummer)});
        fuzz::Pruefen(zeile.starts_with(erwartet), "Berichtszeilen fortlaufend nummeriert");
        fuzz::Pruefen(zeile.ends_with(u" Jahre)") || zeile.ends_with(u" Jahr)"),
                      "Berichtszeile endet mit dem Alter");
    }
    fuzz::Pruefen(nummer <= hoechstens, "nicht mehr Geburtstage als Zeilen");
}

// The whole run over the file, handed over in pieces of `stueck` bytes (0: whole).
test::TFakePlattform Lauf(const std::string& bytes, std::size_t stueck, int& status) {
    test::TFakePlattform plattform;
    plattform.FHeute = std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::December,
                                                   std::chrono::day{28}};
    plattform.FDateien[u"liste.txt"] = bytes;
    plattform.FStueck = stueck;
    plattform.ArgumenteSetzen({u"liste.txt", u"99"});
    status = app::Starten(plattform);
    return plattform;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    int status = 0;
    const test::TFakePlattform plattform = Lauf(bytes, 0, status);
    const TextView ausgabe = plattform.FProtokoll;
    fuzz::Pruefen(plattform.FLesevorgaenge == 1, "Datei einmal gelesen");

    // However the file arrives in pieces, the run prints the same.
    int stueckStatus = 0;
    const test::TFakePlattform stuecke = Lauf(bytes, 1 + groesse % 13, stueckStatus);
    fuzz::Pruefen(stueckStatus == status && stuecke.FProtokoll == plattform.FProtokoll,
                  "in Stuecken wie am Stueck");

    fuzz::Pruefen(status == liste::ExitOk || status == liste::ExitFehler, "Status 0 oder 1");
    fuzz::Pruefen(ausgabe.starts_with(fuzz::Kopf), "Ausgabe beginnt mit dem Kopf");
    const TextView rest = ausgabe.substr(fuzz::Kopf.size());
    if (status == liste::ExitOk) {
        fuzz::Pruefen(plattform.FSignaltoene == 0, "kein Alarm beim Bericht");
        fuzz::Pruefen(rest.starts_with(Kopfzeilen), "Bericht beginnt mit seinen Kopfzeilen");
        fuzz::Pruefen(fuzz::NurGanzeZeilen(rest), "Bericht aus ganzen Zeilen");
        BerichtPruefen(rest.substr(Kopfzeilen.size()), HoechstensZeilen(bytes));
    } else {
        fuzz::Pruefen(plattform.FSignaltoene == 1, "genau ein Alarm beim Fehler");
        fuzz::Pruefen(
            rest == Ladefehler || (rest.starts_with(Eintragsfehler) && rest.ends_with(u"\"\r\n")),
            "Fehler ist Lade- oder Eintragsfehler");
        // A faulty line is printed as it is held: no line break inside it.
        fuzz::Pruefen(fuzz::NurGanzeZeilen(rest) && rest.find(u"\r\n") == rest.size() - 2,
                      "eine Fehlerzeile");
    }
    return 0;
}
