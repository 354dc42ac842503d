#include "Geburtstagsliste.h"

#include "Pruefung.h"
#include "liste/Liste.h"
#include "liste/Listenleser.h"

namespace app {

namespace {

// The check of every line: blank, faulty, or a sound entry that the report keeps when its
// birthday falls into the preview window.
class TPruefung {
  public:
    // False at the first faulty line, which is kept. The usual line, sound and not printed,
    // is decided here, in the loop over the lines, which holds `heute` at hand; every other
    // one out of line.
    [[gnu::always_inline]] bool Zeile(const liste::TAusschnitt& zeile, const THeute& heute) {
        return UeblicheZeileAusserhalb(zeile.Bytes, zeile.Davor, heute) ||
               Abwaegen(zeile.Bytes, zeile.Einheiten, heute);
    }

    bool Fehlerhaft() const { return FFehlerzeile.Count() > 0; }
    liste::TAusschnitt GetFehlerzeile() const { return FFehlerzeile.Zeile(0); }
    const liste::TListe& GetTreffer() const { return FTreffer; }

  private:
    // A line in the window, a faulty one, or one of another form. (A sound line's next
    // birthday is today or later, a day number far above 0.)
    [[gnu::noinline]] bool Abwaegen(std::string_view bytes, const char16_t* einheiten,
                                    const THeute& heute) {
        const liste::TAusschnitt zeile{bytes, einheiten};
        rtl::Tagesnummer tag = EintragSchnellPruefen(zeile.Bytes, heute);
        if (tag == Unentschieden) {
            if (rtl::IstLeer(zeile.Bytes)) return true;
            tag = EintragPruefen(zeile.Bytes, heute);
        }
        if (tag == 0) {
            FFehlerzeile.Anhaengen(zeile);
            return false;
        }
        if (heute.ImFenster(tag)) FTreffer.Anhaengen(zeile);
        return true;
    }

    liste::TListe FFehlerzeile;
    liste::TListe FTreffer;
};

}  // namespace

TLauf ListeAbarbeiten(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                      wk::TKonsole& konsole) {
    const THeute heute(angaben.Heute, angaben.Vorschautage);

    // Reading, decoding, lines and the check, piece by piece.
    liste::TListenleser leser(plattform.Ansi());
    TPruefung pruefung;
    auto zeile = [&pruefung, &heute ](const liste::TAusschnitt& z) __attribute__((always_inline)) {
        return pruefung.Zeile(z, heute);
    };
    if (plattform.DateiLesen(angaben.Indatei, [&](std::span<char> stueck) {
            leser.Weiter(stueck, zeile);
        }) != plattform::TLesen::Ok) {
        return TLauf::Ladefehler;
    }
    const std::optional<liste::TLesebefund> befund = leser.Ende(zeile);
    if (!befund) return TLauf::Ladefehler;

    // The faulty entry, or the report.
    rtl::Text dekodiert;
    if (pruefung.Fehlerhaft()) {
        leser.Dekodieren(pruefung.GetFehlerzeile(), dekodiert);
        FehlerhaftenEintragMelden(dekodiert, konsole, plattform);
        return TLauf::Eintragsfehler;
    }
    BerichtskopfSchreiben(angaben, konsole);
    const liste::TListe& treffer = pruefung.GetTreffer();
    int laufnummer = 0;
    auto berichten = [&](auto&& auswerten, const auto& namen) {
        for (std::size_t k = 0; k < treffer.Count(); ++k) {
            if (const auto eintrag = auswerten(treffer.Zeile(k))) {
                BerichtszeileSchreiben(*eintrag, ++laufnummer, heute, namen, konsole);
            }
        }
    };
    if (befund->Art.Kodierung == rtl::TKodierung::Utf8) {
        // A UTF-8 list's lines are printed from their bytes, which are well-formed, with no
        // detour through UTF-16 where the output takes UTF-8 (TPlattform::Utf8Schreiben).
        berichten([&](const liste::TAusschnitt& z) { return EintragAuswerten(z.Bytes, heute); },
                  rtl::KurznamenUtf8(angaben.Namen));
    } else {
        // Sound in its bytes, sound as text: the check and the text see the same ASCII.
        berichten(
            [&](const liste::TAusschnitt& z) {
                dekodiert.clear();
                leser.Dekodieren(z, dekodiert);
                return EintragAuswerten(rtl::TextView(dekodiert), heute);
            },
            angaben.Namen);
    }
    BerichtsendeSchreiben(laufnummer, konsole);
    return TLauf::Bericht;
}

}  // namespace app
