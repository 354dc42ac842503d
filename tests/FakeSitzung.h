// An in-memory desktop session for the reminder's tests: every notification is recorded, the
// service can be made absent, and the state folder and its creation are set by the test.
#pragma once

#include <span>
#include <vector>

#include "plattform/Sitzung.h"

namespace test {

class TFakeSitzung final : public plattform::TSitzung {
  public:
    struct TMeldung {
        rtl::Text Titel;
        std::vector<rtl::Text> Zeilen;
    };
    std::vector<TMeldung> FMeldungen;
    bool FDienst = true;  // false: no notification service, nothing can be shown
    rtl::Text FOrdner = u"/zustand/geburtstag/";
    int FAnlegenFehler = 0;  // what OrdnerAnlegen returns
    std::vector<rtl::Text> FAngelegt;

    bool Benachrichtigen(rtl::TextView titel, std::span<const rtl::Text> zeilen) override {
        if (!FDienst) return false;
        FMeldungen.push_back({rtl::Text(titel), {zeilen.begin(), zeilen.end()}});
        return true;
    }
    rtl::Text Zustandsordner() const override { return FOrdner; }
    int OrdnerAnlegen(rtl::TextView pfad) override {
        FAngelegt.emplace_back(pfad);
        return FAnlegenFehler;
    }
};

}  // namespace test
