// An in-memory platform for tests: arguments, files, today's date and the date names are set
// by the test; everything written and every alert is recorded; writes can be made to fail.
// Files are handed over in pieces of a chosen size, as a pipe, a slow disk or the real
// platform's read buffer do; every read is counted, and a read can be made to fail after a
// number of pieces.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "Hilfen.h"
#include "plattform/Plattform.h"
#include "rtl/Fehler.h"

namespace test {

// A code page of two-byte characters as some Windows systems have: 0x81 and the byte after it
// are one character, U+3000 plus that byte, so its second byte may look like '|' or a line
// break. Every other byte is decoded as in Windows-1252.
class TZweibyteKodierung final : public rtl::TAnsiKodierung {
  public:
    void Dekodieren(std::string_view bytes, rtl::Text& ziel) const override {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\x81' && i + 1 < bytes.size()) {
                ziel += static_cast<char16_t>(0x3000 + static_cast<unsigned char>(bytes[++i]));
            } else {
                rtl::Windows1252().Dekodieren(bytes.substr(i, 1), ziel);
            }
        }
    }
};

class TFakePlattform : public plattform::TPlattform {
  public:
    // Arguments as the splitter receives them; none is taken whole.
    void ArgumenteSetzen(std::initializer_list<rtl::TextView> argumente) {
        FArgumente.clear();
        for (rtl::TextView argument : argumente) FArgumente.push_back({rtl::Text(argument), false});
    }

    std::vector<plattform::TArgument> FArgumente;
    rtl::Text FProgrammname = u"geburtstag";
    std::map<rtl::Text, std::string> FDateien;  // existing files and their bytes
    std::set<rtl::Text> FVerzeichnisse;         // existing directories
    std::set<rtl::Text> FUnlesbar;              // files that exist but cannot be opened
    std::size_t FStueck = 0;                    // bytes per piece; 0: the whole file at once
    // A read (of a file or of standard input) fails after handing over this many pieces (0:
    // before the first), or at its end when it has fewer pieces; none fails when it is not set.
    std::optional<std::size_t> FLesefehlerNach;
    mutable int FLesevorgaenge = 0;  // reads begun, of any file or of standard input
    const rtl::TAnsiKodierung* FAnsi = &rtl::Windows1252();
    std::chrono::year_month_day FHeute{std::chrono::year{2025}, std::chrono::April,
                                       std::chrono::day{2}};
    rtl::TDatumsnamen FNamen = rtl::DeutscheDatumsnamen();

    // Everything written, with '\a' where the alert sounded.
    rtl::Text FProtokoll;
    int FSignaltoene = 0;
    // The number of the write (from 1) that fails, and every one after it; 0 for none.
    int FSchreibfehlerAb = 0;
    int FSchreibvorgaenge = 0;
    bool FLeerenSchlaegtFehl = false;
    unsigned FFehlermodus = 0;
    int FFehlermodusGesetzt = 0;
    int FKonsoleEingerichtet = 0;

    std::vector<plattform::TArgument> Argumente() const override { return FArgumente; }
    rtl::Text Programmname() const override { return FProgrammname; }
    void KonsoleEinrichten() override { ++FKonsoleEingerichtet; }
    unsigned FehlermodusSetzen() override {
        ++FFehlermodusGesetzt;
        const unsigned alt = FFehlermodus;
        FFehlermodus = 1;
        return alt;
    }
    void FehlermodusWiederherstellen(unsigned modus) override { FFehlermodus = modus; }
    void Signalton() override {
        ++FSignaltoene;
        FProtokoll += u'\a';
    }
    void Schreiben(rtl::TextView text) override {
        ++FSchreibvorgaenge;
        if (FSchreibfehlerAb > 0 && FSchreibvorgaenge >= FSchreibfehlerAb) {
            throw rtl::EEinAusgabeFehler(u"Schreibfehler");
        }
        FProtokoll += text;
    }
    void Leeren() override {
        if (FLeerenSchlaegtFehl) throw rtl::EEinAusgabeFehler(u"Schreibfehler");
    }
    bool DateiExistiert(rtl::TextView pfad) const override {
        return FDateien.count(rtl::Text(pfad)) > 0 || FUnlesbar.count(rtl::Text(pfad)) > 0;
    }
    plattform::TLesen DateiLesen(
        rtl::TextView pfad,
        const std::function<void(std::span<char>)>& verbraucher) const override {
        ++FLesevorgaenge;
        const auto datei = FDateien.find(rtl::Text(pfad));
        if (datei == FDateien.end() || FUnlesbar.count(rtl::Text(pfad)) > 0) {
            return plattform::TLesen::Fehler;
        }
        return InStuecken(datei->second, FStueck, FLesefehlerNach, verbraucher)
                   ? plattform::TLesen::Ok
                   : plattform::TLesen::Fehler;
    }
    const rtl::TAnsiKodierung& Ansi() const override { return *FAnsi; }
    std::chrono::year_month_day Heute() const override { return FHeute; }
    rtl::TDatumsnamen Datumsnamen() const override { return FNamen; }
    rtl::Text Grossbuchstaben(rtl::TextView text) const override {
        // ASCII and Latin-1 are all the tests need.
        rtl::Text gross(text);
        for (char16_t& c : gross) {
            if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
        }
        return gross;
    }

    // ---- For the companion programs ----
    std::string FEingabe;  // the bytes of standard input
    bool FEingabeUnlesbar = false;
    std::size_t FEingabeStueck = 0;  // standard input arrives in pieces of this size; 0: whole
    std::string FAusgabeBytes;       // everything written with BytesSchreiben
    rtl::Text FFehlerausgabe;        // everything written to standard error
    int FErsetzenFehler = 0;         // what DateiErsetzen returns instead of replacing
    int FErsetzungen = 0;
    TTextkonvention FTextkonvention{u"\n", false};
    char16_t FSchalterzeichen = 0;

    std::vector<rtl::Text> Befehlsargumente() const override {
        std::vector<rtl::Text> texte;
        for (const plattform::TArgument& argument : FArgumente) texte.push_back(argument.Text);
        return texte;
    }
    plattform::TLesen EingabeLesen(
        const std::function<void(std::span<char>)>& verbraucher) const override {
        ++FLesevorgaenge;
        if (FEingabeUnlesbar) return plattform::TLesen::Fehler;
        return InStuecken(FEingabe, FEingabeStueck, FLesefehlerNach, verbraucher)
                   ? plattform::TLesen::Ok
                   : plattform::TLesen::Fehler;
    }
    void BytesSchreiben(std::string_view bytes) override {
        ++FSchreibvorgaenge;
        if (FSchreibfehlerAb > 0 && FSchreibvorgaenge >= FSchreibfehlerAb) {
            throw rtl::EEinAusgabeFehler(u"Schreibfehler");
        }
        FAusgabeBytes += bytes;
    }
    void FehlerSchreiben(rtl::TextView text) override { FFehlerausgabe += text; }
    int DateiErsetzen(rtl::TextView pfad, std::string_view bytes) override {
        if (FErsetzenFehler != 0) return FErsetzenFehler;
        ++FErsetzungen;
        FDateien[rtl::Text(pfad)] = std::string(bytes);
        return 0;
    }
    bool DieselbeDatei(rtl::TextView a, rtl::TextView b) const override {
        return a == b && FDateien.count(rtl::Text(a)) > 0;
    }
    rtl::Text Fehlertext(int fehler) const override {
        return rtl::Formatieren(u"Systemfehler %d", {fehler});
    }
    bool FAusgabeNeu = true;  // standard output begins a new text
    bool AusgabeBeginntNeu() const override { return FAusgabeNeu; }
    // The files and folders right inside a folder of FVerzeichnisse, in their map's order.
    std::optional<std::vector<TOrdnereintrag>> OrdnerLesen(rtl::TextView pfad,
                                                           int& fehler) const override {
        fehler = 0;
        if (FVerzeichnisse.count(rtl::Text(pfad)) == 0) return std::nullopt;
        const rtl::Text vorn = rtl::Text(pfad) + u'/';
        std::vector<TOrdnereintrag> eintraege;
        auto direkt = [&](const rtl::Text& name) {
            return name.starts_with(vorn) && name.size() > vorn.size() &&
                   name.find(u'/', vorn.size()) == rtl::Text::npos;
        };
        for (const auto& [name, bytes] : FDateien) {
            if (direkt(name)) {
                eintraege.push_back({name, name.substr(vorn.size()), TOrdnereintrag::TArt::Datei});
            }
        }
        for (const rtl::Text& name : FVerzeichnisse) {
            if (direkt(name)) {
                eintraege.push_back({name, name.substr(vorn.size()), TOrdnereintrag::TArt::Ordner});
            }
        }
        return eintraege;
    }
    TTextkonvention Textkonvention() const override { return FTextkonvention; }
    char16_t Schalterzeichen() const override { return FSchalterzeichen; }
};

}  // namespace test
