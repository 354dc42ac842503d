// A list of arguments: the argument splitter and the driver's evaluation of the command line,
// in process against the in-memory platform, in whose file system a few names exist.
//
// The input is the arguments separated by NUL bytes, each decoded as UTF-8 where it is valid
// and as Windows-1252 otherwise, as the POSIX build decodes argv. An argument that names an
// existing entry once trimmed is taken whole, trimmed, as the POSIX build does.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Programm.h"
#include "fuzz/Pruefen.h"
#include "lib/WkParameter.h"
#include "liste/Exitstatus.h"
#include "rtl/Kodierung.h"
#include "rtl/Zahl.h"
#include "tests/FakePlattform.h"

namespace {

using rtl::Text;
using rtl::TextView;

Text Dekodieren(std::string_view bytes) {
    return rtl::Utf8OderAnsi(bytes, rtl::Windows1252());
}

// The names cover a list with LF breaks, a path with a directory, a '|' in a name, a letter
// outside Windows-1252, 29 February, a line without '|', inner blanks in a name with a byte-order
// mark followed by 0xFF (never valid UTF-8), a directory and an unreadable file.
void DateisystemEinrichten(test::TFakePlattform& plattform) {
    plattform.FDateien[u"Daten.txt"] = "Anna | 02.04.1980\n";
    plattform.FDateien[u"daten/liste.txt"] = "Bernd | 03.04.1970\r\n\r\n";
    plattform.FDateien[u"a|b.txt"] = "";
    plattform.FDateien[u"Rożnów.txt"] = "Carla | 29.02.2000\n";
    plattform.FDateien[u"kaputt.txt"] = "Dora 01.02.1990\n";
    plattform.FDateien[u"Leer zeichen .txt"] = "\xEF\xBB\xBF\xFF";
    plattform.FVerzeichnisse.insert(u"ordner");
    plattform.FUnlesbar.insert(u"gesperrt.txt");
}

// The integer conversion written out plainly, to compare with: ASCII only, through
// std::from_chars on the digits.
std::optional<std::int32_t> ZahlVergleich(TextView text) {
    // Any character from 0x80 up makes the text no number.
    std::string ascii;
    for (const char16_t c : text) {
        if (c >= 0x80) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    std::string_view s = ascii;
    while (s.starts_with(' ')) s.remove_prefix(1);
    bool negativ = false;
    // One sign, then an optional hex prefix: "-$10" gives negativ, base 16 and the digits "10".
    if (s.starts_with('+') || s.starts_with('-')) {
        negativ = s[0] == '-';
        s.remove_prefix(1);
    }
    int basis = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        basis = 16;
        s.remove_prefix(2);
    } else if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        basis = 16;
        s.remove_prefix(1);
    }
    // Nothing left after sign and prefix ("-", "$", "0x") or a second sign is no number.
    if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
    std::uint64_t wert = 0;
    // Leading zeros are dropped so the length limit counts only significant digits; min turns npos
    // into the size when all are zeros.
    const std::size_t nullen = std::min(s.find_first_not_of('0'), s.size());
    const std::string_view ziffern = s.substr(nullen);
    // At most 12 digits, which fit in 64 bits in either base (16^12 is 2^48).
    if (ziffern.size() > 12) return std::nullopt;
    // All zeros, as in "0x000", give 0.
    if (ziffern.empty()) return 0;
    const auto [ende, fehler] =
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert, basis);
    if (fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) return std::nullopt;
    // Hex is a 32-bit pattern of at most 8 digits, negated modulo 2^32: "$FFFFFFFF" and "-$1" both
    // give -1, "-$FFFFFFFF" gives 1.
    if (basis == 16) {
        if (ziffern.size() > 8) return std::nullopt;
        auto muster = static_cast<std::uint32_t>(wert);
        if (negativ) muster = 0u - muster;
        return static_cast<std::int32_t>(muster);
    }
    // Decimal may reach 2147483648 only when negative, the int32 minimum.
    if (negativ ? wert > 2147483648ull : wert > 2147483647ull) return std::nullopt;
    const auto betrag = static_cast<std::int64_t>(wert);
    // Negated in 64 bits so that -2147483648 does not overflow before the narrowing.
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}

void ZahlPruefen(TextView text) {
    // Two different defaults: a real number gives the same value under both, a failure gives each
    // default, so a number equal to one default is still told apart.
    const std::int32_t a = rtl::ZahlMitVorgabe(text, 12345);
    const std::int32_t b = rtl::ZahlMitVorgabe(text, -777);
    const std::optional<std::int32_t> vergleich = ZahlVergleich(text);
    if (vergleich) {
        fuzz::Pruefen(a == *vergleich && b == *vergleich, "Zahl wie der Vergleich");
    } else {
        fuzz::Pruefen(a == 12345 && b == -777, "keine Zahl ergibt die Vorgabe");
    }
}

// What the splitter made of the words.
void AufteilungPruefen(const wk::TParamClass& parameter) {
    // Each switch from 1 to ParameterCount must be non-empty, begin with '/' in its low byte and
    // carry no blanks around it.
    for (int i = 1; i <= parameter.ParameterCount(); ++i) {
        const Text schalter = parameter.GetParameter(i);
        fuzz::Pruefen(!schalter.empty() && (schalter[0] & 0xFF) == u'/',
                      "Schalter beginnt mit dem Schalterzeichen");
        fuzz::Pruefen(rtl::Trimmen(schalter).size() == schalter.size(), "Schalter getrimmt");
    }
    // Index 0 and one past the count lie outside and must give empty text.
    fuzz::Pruefen(parameter.GetParameter(0).empty() &&
                      parameter.GetParameter(parameter.ParameterCount() + 1).empty() &&
                      parameter.GetDateien(0).empty() &&
                      parameter.GetDateien(parameter.DateienCount() + 1).empty(),
                  "Index ausserhalb ergibt leeren Text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    test::TFakePlattform plattform;
    DateisystemEinrichten(plattform);
    // The <= gives a last argument after a trailing NUL: "a\0" yields "a" and "".
    for (std::size_t anfang = 0; anfang <= bytes.size();) {
        const std::size_t ende = std::min(bytes.find('\0', anfang), bytes.size());
        const Text text = Dekodieren(bytes.substr(anfang, ende - anfang));
        const Text getrimmt(rtl::Trimmen(text));
        const bool ganz =
            plattform.DateiExistiert(getrimmt) || plattform.FVerzeichnisse.count(getrimmt) > 0;
        plattform.FArgumente.push_back({ganz ? getrimmt : text, ganz});
        ZahlPruefen(text);
        anfang = ende + 1;
    }
    // An empty input gives one empty argument in the loop; clearing it makes it no argument at
    // all.
    if (groesse == 0) plattform.FArgumente.clear();

    // '/' is the only switch character.
    wk::TCharSet zeichen;
    zeichen.set(u'/');
    AufteilungPruefen(wk::TParamClass(plattform, {}, zeichen, true));

    const int status = app::Starten(plattform);
    const TextView ausgabe = plattform.FProtokoll;
    // Every run prints the banner first, whatever its status.
    fuzz::Pruefen(ausgabe.starts_with(fuzz::Kopf), "Ausgabe beginnt mit dem Kopf");
    switch (status) {
        case liste::ExitOk:
            fuzz::Pruefen(plattform.FSignaltoene == 0, "kein Alarm bei Hilfe und Bericht");
            break;
        case liste::ExitFehler:
            fuzz::Pruefen(plattform.FSignaltoene == 1, "ein Alarm bei fehlender Datei");
            // A faulty entry's message may be followed by more output, so it is searched anywhere;
            // the other two must end the output.
            fuzz::Pruefen(ausgabe.ends_with(u" existiert nicht!\r\n") ||
                              ausgabe.ends_with(u" auf!\r\n") ||
                              ausgabe.find(u"\aFehlerhafter Eintrag: \"") != TextView::npos,
                          "Meldung einer fehlenden, unlesbaren oder fehlerhaften Datei");
            break;
        case liste::ExitAufruffehler:
            fuzz::Pruefen(plattform.FSignaltoene == 1, "ein Alarm beim Aufruffehler");
            fuzz::Pruefen(ausgabe.ends_with(u"Es wurde keine Indatei angegeben!\r\n") ||
                              ausgabe.ends_with(u"\" existiert nicht!\r\n"),
                          "Meldung des Aufruffehlers");
            break;
        // Any other status is a finding.
        default:
            fuzz::Pruefen(false, "Status 0, 1 oder 2");
    }
    return 0;
}
