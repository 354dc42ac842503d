#include "VCard.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "rtl/Kodierung.h"
#include "rtl/Zahl.h"

namespace kontakte {

namespace {

// Calls `teil` with each part of text delimited by `trenner` outside double quotes, until it
// returns true; true then.
template <class F>
bool TeileDurchgehen(rtl::TextView text, char16_t trenner, F&& teil) {
    bool zitat = false;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') zitat = !zitat;
        if (text[i] == trenner && !zitat) {
            if (teil(text.substr(anfang, i - anfang))) return true;
            anfang = i + 1;
        }
    }
    return teil(text.substr(anfang));
}

// One content line: GRUPPE.NAME;PARAMETER...:WERT.
struct TEigenschaft {
    rtl::TextView Gruppe;  // "item1" of Apple's labelled properties; empty for none
    rtl::TextView Name;
    rtl::TextView Parameter;  // "TYPE=home;VALUE=date", with a bare "QUOTED-PRINTABLE" of 2.1
    rtl::TextView Wert;

    // The value of the parameter `name`, or of a bare parameter that is `name` itself.
    std::optional<rtl::TextView> Parameterwert(rtl::TextView name) const {
        std::optional<rtl::TextView> ergebnis;
        if (Parameter.empty()) return ergebnis;
        TeileDurchgehen(Parameter, u';', [&](rtl::TextView parameter) {
            const std::size_t gleich = parameter.find(u'=');
            if (gleich == rtl::TextView::npos) {
                if (GleichOhneGross(rtl::Trimmen(parameter), name)) ergebnis = parameter;
            } else if (GleichOhneGross(rtl::Trimmen(parameter.substr(0, gleich)), name)) {
                rtl::TextView wert = rtl::Trimmen(parameter.substr(gleich + 1));
                if (wert.size() >= 2 && wert.front() == u'"' && wert.back() == u'"') {
                    wert = wert.substr(1, wert.size() - 2);
                }
                ergebnis = wert;
            }
            return ergebnis.has_value();
        });
        return ergebnis;
    }

    bool QuotedPrintable() const {
        const std::optional<rtl::TextView> kodierung = Parameterwert(u"ENCODING");
        return Parameterwert(u"QUOTED-PRINTABLE") ||
               (kodierung && GleichOhneGross(*kodierung, u"QUOTED-PRINTABLE"));
    }
};

std::optional<TEigenschaft> EigenschaftLesen(rtl::TextView zeile) {
    bool zitat = false;
    std::size_t doppelpunkt = rtl::TextView::npos;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == u'"') zitat = !zitat;
        if (zeile[i] == u':' && !zitat) {
            doppelpunkt = i;
            break;
        }
    }
    if (doppelpunkt == rtl::TextView::npos) return std::nullopt;
    const rtl::TextView kopf = zeile.substr(0, doppelpunkt);
    const std::size_t semikolon = std::min(kopf.find(u';'), kopf.size());
    TEigenschaft eigenschaft;
    eigenschaft.Name = rtl::Trimmen(kopf.substr(0, semikolon));
    const std::size_t punkt = eigenschaft.Name.rfind(u'.');
    if (punkt != rtl::TextView::npos) {
        eigenschaft.Gruppe = eigenschaft.Name.substr(0, punkt);
        eigenschaft.Name.remove_prefix(punkt + 1);
    }
    if (semikolon < kopf.size()) eigenschaft.Parameter = kopf.substr(semikolon + 1);
    eigenschaft.Wert = zeile.substr(doppelpunkt + 1);
    return eigenschaft;
}

// True when a quoted-printable line goes on in the next one (a soft break: '=' at the end).
bool WeichUmbrochen(rtl::TextView zeile) {
    if (!zeile.ends_with(u'=')) return false;
    const std::optional<TEigenschaft> eigenschaft = EigenschaftLesen(zeile);
    return eigenschaft && eigenschaft->QuotedPrintable();
}

// A quoted-printable value as text: its bytes decoded by the CHARSET, where that is UTF-8 or
// none and the bytes are valid UTF-8, else as Windows-1252 (which holds ISO-8859-1).
rtl::Text QuotedPrintableDekodieren(rtl::TextView wert, std::optional<rtl::TextView> zeichensatz) {
    using rtl::zahl::HexWert;
    std::string bytes;
    std::size_t woertlich = 0;  // where the characters taken as they stand begin
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == u'=' && i + 2 < wert.size() && HexWert(wert[i + 1]) >= 0 &&
            HexWert(wert[i + 2]) >= 0) {
            // Whole runs, so that a surrogate pair among them stays one character.
            rtl::Utf8Kodieren(wert.substr(woertlich, i - woertlich), bytes);
            bytes += static_cast<char>(HexWert(wert[i + 1]) * 16 + HexWert(wert[i + 2]));
            i += 2;
            woertlich = i + 1;
        }
    }
    rtl::Utf8Kodieren(wert.substr(woertlich), bytes);
    if (!zeichensatz || GleichOhneGross(*zeichensatz, u"UTF-8")) {
        return rtl::Utf8OderAnsi(bytes, rtl::Windows1252());
    }
    rtl::Text text;
    rtl::Windows1252Dekodieren(bytes, text);
    return text;
}

// Text with the escapes of vCard undone: \, \; \\ and \n. A `liste` delimiter outside an
// escape becomes a space (the parts of a list value).
rtl::Text Entschluesseln(rtl::TextView wert, char16_t liste = 0) {
    rtl::Text text;
    text.reserve(wert.size());
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == u'\\' && i + 1 < wert.size()) {
            const char16_t z = wert[++i];
            text += (z == u'n' || z == u'N') ? u'\n' : z;
        } else {
            text += (liste != 0 && wert[i] == liste) ? u' ' : wert[i];
        }
    }
    return text;
}

// The parts of a structured value split at ';' that is not escaped.
std::vector<rtl::TextView> Komponenten(rtl::TextView wert) {
    std::vector<rtl::TextView> teile;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == u'\\') {
            ++i;
        } else if (wert[i] == u';') {
            teile.push_back(wert.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    teile.push_back(wert.substr(anfang));
    return teile;
}

// The value as text: quoted-printable decoded where it is so.
rtl::Text Rohwert(const TEigenschaft& eigenschaft) {
    if (eigenschaft.QuotedPrintable()) {
        return QuotedPrintableDekodieren(eigenschaft.Wert, eigenschaft.Parameterwert(u"CHARSET"));
    }
    return rtl::Text(eigenschaft.Wert);
}

// The name of N: family;given;additional;prefixes;suffixes, as it is said.
rtl::Text NameAusN(rtl::TextView wert) {
    const std::vector<rtl::TextView> teile = Komponenten(wert);
    rtl::Text name;
    for (const std::size_t k : {3, 1, 2, 0, 4}) {
        if (k >= teile.size()) continue;
        const rtl::Text teil = Entschluesseln(teile[k], u',');
        if (rtl::IstLeer(teil)) continue;
        if (!name.empty()) name += u' ';
        name += rtl::Trimmen(teil);
    }
    return name;
}

// A date property as it stood: BDAY, DEATHDATE, ANNIVERSARY or X-ABDATE.
struct TDatumswert {
    rtl::Text Wert;
    bool AlsText = false;                   // VALUE=text: a date in words
    std::optional<std::int32_t> ApfelJahr;  // Apple's year that stands for none

    explicit TDatumswert(const TEigenschaft& e) : Wert(rtl::Trimmen(Rohwert(e))) {
        const std::optional<rtl::TextView> art = e.Parameterwert(u"VALUE");
        AlsText = art && GleichOhneGross(*art, u"text");
        const std::optional<rtl::TextView> jahr = e.Parameterwert(u"X-APPLE-OMIT-YEAR");
        if (jahr) ApfelJahr = rtl::ZahlMitVorgabe(rtl::Trimmen(*jahr), -1);
    }

    TDatum Datum() const {
        if (AlsText) return {Wert.empty() ? TBefund::OhneGeburtstag : TBefund::Unlesbar};
        TDatum datum = IsoDatumLesen(Wert);
        if (ApfelJahr && datum.Befund != TBefund::Unlesbar && datum.Jahr == *ApfelJahr) {
            datum = OhneJahr(datum.Tag, datum.Monat);
        }
        return datum;
    }
};

// A date of the card beside the birthday, with the group its label is found by.
struct TWeitererTag {
    rtl::Text Gruppe;
    rtl::Text Bezeichnung;  // given by the property itself (ANNIVERSARY), else empty
    TDatumswert Datum;
};

// What the label of one of Apple's dates says, in words for the list. Apple writes its own
// labels as _$!<Anniversary>!$_ and the user's as they were typed.
rtl::Text Bezeichnung(rtl::TextView label) {
    label = rtl::Trimmen(label);
    if (label.starts_with(u"_$!<") && label.ends_with(u">!$_")) {
        label = label.substr(4, label.size() - 8);
        if (GleichOhneGross(label, u"Anniversary")) return u"Hochzeit";
        if (GleichOhneGross(label, u"Other")) return u"Jahrestag";
    }
    return label.empty() ? rtl::Text(u"Jahrestag") : Entschluesseln(label);
}

// What one card has collected.
struct TKarte {
    rtl::Text Fn;
    rtl::Text N;
    std::optional<TDatumswert> Bday;
    std::optional<TDatumswert> Tod;
    std::vector<TWeitererTag> Tage;
    std::vector<std::pair<rtl::Text, rtl::Text>> Labels;  // X-ABLABEL by group

    TKontakt Kontakt() const {
        TKontakt kontakt;
        kontakt.Name = rtl::IstLeer(Fn) ? NameAusN(N) : Entschluesseln(Fn);
        if (Tod) {
            kontakt.Todestag = Tod->Datum();
            kontakt.TodWert = Tod->Wert;
        }
        for (const TWeitererTag& tag : Tage) {
            TJahrestag jahrestag{tag.Bezeichnung, tag.Datum.Datum(), tag.Datum.Wert};
            if (jahrestag.Bezeichnung.empty()) {
                rtl::TextView label;
                for (const auto& [gruppe, text] : Labels) {
                    if (!tag.Gruppe.empty() && GleichOhneGross(gruppe, tag.Gruppe)) label = text;
                }
                jahrestag.Bezeichnung = Bezeichnung(label);
            }
            kontakt.Jahrestage.push_back(std::move(jahrestag));
        }
        if (!Bday) return kontakt;
        kontakt.Wert = Bday->Wert;
        kontakt.Geburtstag = Bday->Datum();
        return kontakt;
    }
};

// The names of a wedding day: vCard 4's and those that Evolution and KDE wrote before it.
bool IstHochzeitstag(rtl::TextView name) {
    return GleichOhneGross(name, u"ANNIVERSARY") ||
           GleichOhneGross(name, u"X-EVOLUTION-ANNIVERSARY") ||
           GleichOhneGross(name, u"X-ANNIVERSARY");
}

// BEGIN:VCARD or END:VCARD, for `art` "BEGIN" or "END".
bool IstKartengrenze(const TEigenschaft& e, rtl::TextView art) {
    return GleichOhneGross(e.Name, art) && GleichOhneGross(rtl::Trimmen(e.Wert), u"VCARD");
}

}  // namespace

struct TVCardLeser::TZustand {
    std::vector<TKontakt> Kontakte;
    int Tiefe = 0;
    bool NachAgent = false;  // the last property was an AGENT whose card follows (2.1)
    TKarte Karte;
    rtl::Text Logisch;  // the content line so far, unfolded; empty before the first

    void Verarbeiten(rtl::TextView zeile) {
        const std::optional<TEigenschaft> e = EigenschaftLesen(zeile);
        if (!e) return;
        const bool eingebettet = NachAgent;
        NachAgent = false;
        if (IstKartengrenze(*e, u"BEGIN")) {
            if (Tiefe > 0 && eingebettet) {
                ++Tiefe;
                return;
            }
            // A card begins; one still open has lost its END and counts as it stands.
            if (Tiefe > 0) Kontakte.push_back(Karte.Kontakt());
            Karte = {};
            Tiefe = 1;
        } else if (IstKartengrenze(*e, u"END")) {
            if (Tiefe > 0 && --Tiefe == 0) Kontakte.push_back(Karte.Kontakt());
        } else if (GleichOhneGross(e->Name, u"AGENT")) {
            NachAgent = rtl::IstLeer(e->Wert);
        } else if (Tiefe != 1) {
            // Outside every card, or inside one embedded in another.
        } else if (GleichOhneGross(e->Name, u"FN") && Karte.Fn.empty()) {
            Karte.Fn = Rohwert(*e);
        } else if (GleichOhneGross(e->Name, u"N") && Karte.N.empty()) {
            Karte.N = Rohwert(*e);
        } else if (GleichOhneGross(e->Name, u"BDAY") && !Karte.Bday) {
            Karte.Bday.emplace(*e);
        } else if (GleichOhneGross(e->Name, u"DEATHDATE") && !Karte.Tod) {
            Karte.Tod.emplace(*e);
        } else if (IstHochzeitstag(e->Name)) {
            Karte.Tage.push_back({rtl::Text(), u"Hochzeit", TDatumswert(*e)});
        } else if (GleichOhneGross(e->Name, u"X-ABDATE")) {
            Karte.Tage.push_back({rtl::Text(e->Gruppe), rtl::Text(), TDatumswert(*e)});
        } else if (GleichOhneGross(e->Name, u"X-ABLABEL") && !e->Gruppe.empty()) {
            Karte.Labels.emplace_back(rtl::Text(e->Gruppe), Rohwert(*e));
        }
    }
};

TVCardLeser::TVCardLeser() : FZustand(std::make_unique<TZustand>()) {}
TVCardLeser::~TVCardLeser() = default;

void TVCardLeser::Zeile(rtl::TextView zeile) {
    TZustand& z = *FZustand;
    if (!z.Logisch.empty()) {
        // A soft break of quoted-printable first: what follows it is part of the value, even
        // a leading blank.
        if (WeichUmbrochen(z.Logisch)) {
            z.Logisch.pop_back();
            z.Logisch += zeile;
            return;
        }
        if (zeile.starts_with(u' ') || zeile.starts_with(u'\t')) {
            z.Logisch += zeile.substr(1);
            return;
        }
        z.Verarbeiten(z.Logisch);
    }
    z.Logisch.assign(zeile);
}

std::vector<TKontakt> TVCardLeser::Ende() {
    TZustand& z = *FZustand;
    if (!z.Logisch.empty()) z.Verarbeiten(z.Logisch);
    z.Logisch.clear();
    // A last card whose END is missing still counts: nothing is dropped.
    if (z.Tiefe > 0) z.Kontakte.push_back(z.Karte.Kontakt());
    z.Tiefe = 0;
    return std::move(z.Kontakte);
}

bool IstVCard(rtl::TextView ersteZeile) {
    const std::optional<TEigenschaft> e = EigenschaftLesen(rtl::Trimmen(ersteZeile));
    return e && IstKartengrenze(*e, u"BEGIN");
}

std::vector<TKontakt> VCardLesen(std::span<const rtl::Text> zeilen) {
    TVCardLeser leser;
    for (const rtl::Text& zeile : zeilen) leser.Zeile(zeile);
    return leser.Ende();
}

}  // namespace kontakte
