#include "Geburtstagsliste.h"

#include "Eintrag.h"
#include "rtl/Liste.h"
#include "rtl/Textquelle.h"
#include "rtl/Zeilenleser.h"

namespace app {

namespace {

// The check of every line: blank, faulty, or a sound entry that the report keeps when its
// birthday falls into the preview window.
class TPruefung {
  public:
    explicit TPruefung(const THeute& heute) : FHeute(heute) {}

    // False at the first faulty line, which is kept.
    bool Zeile(const rtl::TAusschnitt& zeile) {
        rtl::Tagesnummer tag = EintragSchnellPruefen(zeile.Bytes, FHeute);
        if (tag == Unentschieden) {
            if (rtl::IstLeer(zeile.Bytes)) return true;
            tag = EintragPruefen(zeile.Bytes, FHeute);
        }
        if (tag == 0) {
            FFehlerzeile.Anhaengen(zeile);
            return false;
        }
        if (FHeute.ImFenster(tag)) FTreffer.Anhaengen(zeile);
        return true;
    }

    bool Fehlerhaft() const { return FFehlerzeile.Count() > 0; }
    rtl::TAusschnitt GetFehlerzeile() const { return FFehlerzeile.Zeile(0); }
    const rtl::TListe& GetTreffer() const { return FTreffer; }

  private:
    const THeute& FHeute;
    rtl::TListe FFehlerzeile;
    rtl::TListe FTreffer;
};

}  // namespace

TLauf ListeAbarbeiten(plattform::TPlattform& plattform, const TBerichtsangaben& angaben,
                      wk::TKonsole& konsole) {
    const THeute heute(angaben.Heute, angaben.Vorschautage);

    // Reading, decoding, lines and the check, piece by piece.
    rtl::TTextquelle quelle(plattform.Ansi());
    rtl::TZeilenleser zeilen;
    TPruefung pruefung(heute);
    auto zeile = [&pruefung](const rtl::TAusschnitt& z) { return pruefung.Zeile(z); };
    auto text = [&](const rtl::TAusschnitt& stueck) { return zeilen.Weiter(stueck, zeile); };
    if (plattform.DateiLesen(angaben.Indatei, [&](std::span<char> stueck) {
            quelle.Weiter(stueck, text);
        }) != plattform::TLesen::Ok) {
        return TLauf::Ladefehler;
    }
    quelle.Ende(text);
    zeilen.Ende(zeile);
    if (!quelle.GetArt()) return TLauf::Ladefehler;

    // The faulty entry, or the report.
    rtl::Text dekodiert;
    if (pruefung.Fehlerhaft()) {
        quelle.Dekodieren(pruefung.GetFehlerzeile(), dekodiert);
        FehlerhaftenEintragMelden(dekodiert, konsole, plattform);
        return TLauf::Eintragsfehler;
    }
    BerichtskopfSchreiben(angaben, konsole);
    const rtl::TListe& treffer = pruefung.GetTreffer();
    int laufnummer = 0;
    for (std::size_t k = 0; k < treffer.Count(); ++k) {
        dekodiert.clear();
        quelle.Dekodieren(treffer.Zeile(k), dekodiert);
        // Sound in its bytes, sound as text: the check and the text see the same ASCII.
        if (const std::optional<TGeburtstag> eintrag = EintragAuswerten(dekodiert, heute)) {
            BerichtszeileSchreiben(*eintrag, ++laufnummer, heute, angaben.Namen, konsole);
        }
    }
    BerichtsendeSchreiben(laufnummer, konsole);
    return TLauf::Bericht;
}

}  // namespace app
