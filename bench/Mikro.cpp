// Micro-benchmarks of the hot stages: decoding, line reading, the entry check, and the whole
// run over a list in memory, also with a long report. Throughput is given in bytes of the list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Listen.h"
#include "app/Geburtstagsliste.h"
#include "app/Pruefung.h"
#include "liste/Listenleser.h"
#include "rtl/Bytesuche.h"
#include "rtl/Kodierung.h"
#include "tests/FakePlattform.h"

namespace {

constexpr std::size_t Personen = 100000;

// The list without its byte-order mark.
std::string Eintraege(bench::TVariante variante) {
    std::string bytes;
    bench::EintraegeAnhaengen(0, Personen, variante, bytes);
    return bytes;
}

const std::string& Utf8() {
    static const std::string bytes = Eintraege(bench::TVariante::Utf8);
    return bytes;
}

// The list's lines, without their breaks.
template <class Z>
std::vector<std::basic_string_view<Z>> Zeilen(std::basic_string_view<Z> text) {
    std::vector<std::basic_string_view<Z>> zeilen;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t ende = rtl::ZeilenendeSuchen(text, i);
        if (ende > i) zeilen.push_back(text.substr(i, ende - i));
        i = ende + 1;
    }
    return zeilen;
}

void Durchsatz(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_Utf8Pruefen(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rtl::IstGueltigesUtf8(Utf8()));
    Durchsatz(state, Utf8().size());
}
BENCHMARK(BM_Utf8Pruefen);

void BM_Utf8Dekodieren(benchmark::State& state) {
    rtl::Text text;
    for (auto _ : state) {
        text.clear();
        rtl::Utf8Dekodieren(Utf8(), text);
        benchmark::DoNotOptimize(text.data());
    }
    Durchsatz(state, Utf8().size());
}
BENCHMARK(BM_Utf8Dekodieren);

void BM_Utf16Dekodieren(benchmark::State& state) {
    const std::string bytes = Eintraege(bench::TVariante::Utf16);
    rtl::Text text;
    for (auto _ : state) {
        text.clear();
        rtl::Utf16Dekodieren(bytes, false, text);
        benchmark::DoNotOptimize(text.data());
    }
    Durchsatz(state, bytes.size());
}
BENCHMARK(BM_Utf16Dekodieren);

void BM_Windows1252Dekodieren(benchmark::State& state) {
    const std::string bytes = Eintraege(bench::TVariante::Cp1252);
    rtl::Text text;
    for (auto _ : state) {
        text.clear();
        rtl::Windows1252Dekodieren(bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
    Durchsatz(state, bytes.size());
}
BENCHMARK(BM_Windows1252Dekodieren);

void BM_ZeilenendenSuchen(benchmark::State& state) {
    const std::string_view text(Utf8());
    for (auto _ : state) {
        std::size_t zeilen = 0;
        rtl::TBruchmarken marken;
        marken.Setzen(text);
        rtl::TZeilenbrueche brueche(marken, 0);
        while (brueche.Naechster() < text.size()) ++zeilen;
        benchmark::DoNotOptimize(zeilen);
    }
    Durchsatz(state, text.size());
}
BENCHMARK(BM_ZeilenendenSuchen);

// The list reader over the list in 64 KiB pieces, every line counted.
void BM_Zeilenlesen(benchmark::State& state, bench::TVariante variante) {
    std::string liste = bench::Liste(Personen, variante);
    for (auto _ : state) {
        liste::TListenleser leser(rtl::Windows1252());
        std::size_t zeilen = 0;
        auto zeile = [&zeilen](const liste::TAusschnitt&) { return ++zeilen, true; };
        for (std::size_t i = 0; i < liste.size(); i += 65536) {
            leser.Weiter(
                std::span<char>(liste).subspan(i, std::min<std::size_t>(65536, liste.size() - i)),
                zeile);
        }
        leser.Ende(zeile);
        benchmark::DoNotOptimize(zeilen);
    }
    Durchsatz(state, liste.size());
}
BENCHMARK_CAPTURE(BM_Zeilenlesen, utf8, bench::TVariante::Utf8);
BENCHMARK_CAPTURE(BM_Zeilenlesen, utf16, bench::TVariante::Utf16);

const app::THeute& Heute() {
    static const app::THeute heute(
        rtl::TagesnummerAus(std::chrono::year{2025} / std::chrono::April / 2), 6);
    return heute;
}

// Runs the check over every line of the list.
template <class Z, class F>
void ZeilenPruefen(benchmark::State& state, std::basic_string_view<Z> text, F pruefen) {
    const auto zeilen = Zeilen(text);
    for (auto _ : state) {
        for (const std::basic_string_view<Z> zeile : zeilen) {
            benchmark::DoNotOptimize(pruefen(zeile));
        }
    }
    Durchsatz(state, Utf8().size());
}

// The entry check in the file's bytes: the shortcut, and the full way it stands for; and the
// full way in UTF-16.
void BM_EintragSchnellPruefen(benchmark::State& state) {
    ZeilenPruefen(state, std::string_view(Utf8()), [](std::string_view zeile) {
        return app::EintragSchnellPruefen(zeile, Heute());
    });
}
BENCHMARK(BM_EintragSchnellPruefen);

void BM_EintragPruefenBytes(benchmark::State& state) {
    ZeilenPruefen(state, std::string_view(Utf8()),
                  [](std::string_view zeile) { return app::EintragPruefen(zeile, Heute()); });
}
BENCHMARK(BM_EintragPruefenBytes);

void BM_EintragPruefenUtf16(benchmark::State& state) {
    rtl::Text text;
    rtl::Utf8Dekodieren(Utf8(), text);
    ZeilenPruefen(state, rtl::TextView(text),
                  [](rtl::TextView zeile) { return app::EintragPruefen(zeile, Heute()); });
}
BENCHMARK(BM_EintragPruefenUtf16);

// The whole run sequence in one pass, for each variant of the list, read in pieces of the
// size the real platform reads.
void BM_ListeAbarbeiten(benchmark::State& state, bench::TVariante variante, int vorschautage) {
    test::TFakePlattform plattform;
    plattform.FStueck = 65536;
    const std::string liste = bench::Liste(Personen, variante);
    plattform.FDateien[u"Daten.txt"] = liste;
    wk::TKonsole konsole(plattform);
    const rtl::TDatumsnamen namen = rtl::DeutscheDatumsnamen();
    for (auto _ : state) {
        plattform.FProtokoll.clear();
        benchmark::DoNotOptimize(app::ListeAbarbeiten(
            plattform, {u"Daten.txt", vorschautage, Heute().GetTag(), namen}, konsole));
    }
    Durchsatz(state, liste.size());
}
BENCHMARK_CAPTURE(BM_ListeAbarbeiten, utf8, bench::TVariante::Utf8, 6);
BENCHMARK_CAPTURE(BM_ListeAbarbeiten, utf16, bench::TVariante::Utf16, 6);
BENCHMARK_CAPTURE(BM_ListeAbarbeiten, cp1252, bench::TVariante::Cp1252, 6);
BENCHMARK_CAPTURE(BM_ListeAbarbeiten, leer, bench::TVariante::Leer, 6);
// Some 27 % of the people in the report: the report's own cost.
BENCHMARK_CAPTURE(BM_ListeAbarbeiten, bericht99, bench::TVariante::Utf8, 99);

}  // namespace

BENCHMARK_MAIN();
