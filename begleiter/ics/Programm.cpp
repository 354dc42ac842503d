#include "Programm.h"

#include <array>

#include "Listenkalender.h"
#include "Zeitstempel.h"
#include "begleiter/gemeinsam/Ausgabe.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Exitstatus.h"
#include "liste/Meldung.h"
#include "rtl/Kodierung.h"

namespace ics {

namespace {

constexpr rtl::TextView Name = u"geburtstag-ics";
constexpr gemeinsam::TOption Ausgabe{u'o', u"ausgabe", true};
constexpr gemeinsam::TOption Erinnerung{u'e', u"erinnerung", true};
constexpr std::array<gemeinsam::TOption, 2> Optionen{Ausgabe, Erinnerung};
constexpr int LaengsteErinnerung = 365;

constexpr rtl::TextView Hilfe =
    u"Aufruf: geburtstag-ics [OPTION]... LISTE\n"
    u"Schreibt die Geburtstagsliste LISTE als Kalender im iCalendar-Format\n"
    u"(RFC 5545): ein jährliches ganztägiges Ereignis je Person, zum Einlesen in\n"
    u"Kalenderprogramme. Ist LISTE \"-\", wird die Standardeingabe gelesen.\n"
    u"\n"
    u"  -o, --ausgabe=DATEI     den Kalender in DATEI schreiben (sonst auf die\n"
    u"                          Standardausgabe); DATEI wird als Ganzes ersetzt\n"
    u"  -e, --erinnerung=TAGE   eine Erinnerung TAGE Tage vor jedem Geburtstag\n"
    u"                          (0 bis 365; 0: am Tag selbst)\n"
    u"  -h, --help              diese Hilfe anzeigen und beenden\n"
    u"      --version           die Version anzeigen und beenden\n"
    u"\n"
    u"Die Liste wird gelesen wie von geburtstag: je Zeile \"Name | TT.MM.JJJJ\", in\n"
    u"UTF-8, UTF-16 oder Windows-1252. Ist eine Zeile fehlerhaft, wird sie gemeldet\n"
    u"und nichts geschrieben. Wer am 29. Februar geboren ist, hat in Jahren ohne\n"
    u"diesen Tag am 28. Februar Geburtstag. Dieselbe Person bekommt bei jedem Lauf\n"
    u"dieselbe UID, so dass ein erneuter Import die Ereignisse erneuert, statt sie\n"
    u"zu verdoppeln.\n"
    u"\n"
    u"Ist SOURCE_DATE_EPOCH gesetzt (Sekunden seit 1970), gilt es als Zeitpunkt der\n"
    u"Erstellung (DTSTAMP): dieselbe Liste ergibt dann dieselbe Datei.\n"
    u"\n"
    u"Exit-Status: 0 Kalender geschrieben, 1 Liste fehlt, ist unlesbar oder\n"
    u"fehlerhaft, oder der Kalender ließ sich nicht schreiben, 2 falscher Aufruf.\n"
    u"\n"
    u"Beispiel: geburtstag-ics -e 3 -o geburtstage.ics geburtstage.txt\n";

// The days of --erinnerung: decimal digits only, 0 to LaengsteErinnerung.
std::optional<int> TageLesen(rtl::TextView text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int tage = 0;
    for (const char16_t z : text) {
        if (z < u'0' || z > u'9') return std::nullopt;
        tage = tage * 10 + (z - u'0');
    }
    if (tage > LaengsteErinnerung) return std::nullopt;
    return tage;
}

rtl::Text AlsText(std::string_view bytes) {
    rtl::Text text;
    rtl::Utf8Dekodieren(bytes, text);
    return text;
}

// The run after the command line was read.
int Ausfuehren(gemeinsam::TBegleiter& begleiter, const gemeinsam::TBefehlszeile& befehlszeile,
               const char* quellzeit) {
    const std::vector<rtl::Text>& operanden = befehlszeile.GetOperanden();
    if (operanden.empty()) return begleiter.Aufruffehler(u"keine Liste angegeben");
    if (operanden.size() > 1) {
        return begleiter.Aufruffehler(
            rtl::Formatieren(u"nur eine Liste möglich, zu viel: \"%s\"", {operanden[1]}));
    }
    const rtl::Text& liste = operanden[0];
    const rtl::Text ziel = befehlszeile.Wert(Ausgabe.Lang).value_or(rtl::Text(gemeinsam::Strich));
    // The calendar written over its own list would lose the list, under any of its names.
    if (liste != gemeinsam::Strich && ziel != gemeinsam::Strich &&
        (ziel == liste || begleiter.GetPlattform().DieselbeDatei(ziel, liste))) {
        return begleiter.Aufruffehler(
            rtl::Formatieren(u"der Kalender würde die Liste \"%s\" ersetzen", {liste}));
    }

    TKalenderangaben angaben;
    if (const std::optional<rtl::Text> tage = befehlszeile.Wert(Erinnerung.Lang)) {
        angaben.Erinnerung = TageLesen(*tage);
        if (!angaben.Erinnerung) {
            return begleiter.Aufruffehler(
                rtl::Formatieren(u"ungültige Anzahl Tage für --erinnerung: \"%s\" (0 bis %d)",
                                 {*tage, LaengsteErinnerung}));
        }
    }
    // An empty value counts as not set, as a shell's "SOURCE_DATE_EPOCH= befehl" means.
    if (quellzeit != nullptr && *quellzeit != '\0') {
        const std::optional<std::chrono::sys_seconds> zeit = QuellzeitLesen(quellzeit);
        if (!zeit) {
            begleiter.Melden(
                rtl::Formatieren(u"SOURCE_DATE_EPOCH ist keine Anzahl Sekunden seit 1970: \"%s\"",
                                 {AlsText(quellzeit)}));
            return liste::ExitFehler;
        }
        angaben.Zeitstempel = *zeit;
    } else {
        angaben.Zeitstempel =
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

    std::string bytes;
    const gemeinsam::TEingabe eingabe =
        gemeinsam::EingabeGanzLesen(begleiter.GetPlattform(), liste, bytes);
    if (eingabe != gemeinsam::TEingabe::Ok) {
        begleiter.Melden(gemeinsam::EingabeFehlermeldung(eingabe, liste));
        return liste::ExitFehler;
    }
    TListenkalender ergebnis = ListeUmwandeln(bytes, begleiter.GetPlattform().Ansi(), angaben);
    switch (ergebnis.Art) {
        case TListenkalender::TArt::Unlesbar:
            begleiter.Melden(gemeinsam::EingabeFehlermeldung(gemeinsam::TEingabe::Unlesbar, liste));
            return liste::ExitFehler;
        case TListenkalender::TArt::Eintragsfehler:
            begleiter.Melden(liste::FehlerhafterEintrag(ergebnis.Zeile));
            return liste::ExitFehler;
        case TListenkalender::TArt::Kalender:
            break;
    }
    return gemeinsam::ErgebnisSchreiben(begleiter, ziel, ergebnis.Kalender) ? liste::ExitOk
                                                                            : liste::ExitFehler;
}

}  // namespace

int Starten(plattform::TPlattform& plattform, const char* quellzeit) {
    const gemeinsam::TProgrammangaben angaben{Name, Hilfe, Optionen};
    return gemeinsam::Starten(plattform, angaben,
                              [quellzeit](gemeinsam::TBegleiter& begleiter,
                                          const gemeinsam::TBefehlszeile& befehlszeile) {
                                  return Ausfuehren(begleiter, befehlszeile, quellzeit);
                              });
}

}  // namespace ics
