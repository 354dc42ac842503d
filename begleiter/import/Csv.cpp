#include "Csv.h"

#include <array>
#include <optional>

namespace kontakte {

namespace {

constexpr std::size_t Keine = static_cast<std::size_t>(-1);

char16_t Klein(char16_t z) {
    return z >= u'A' && z <= u'Z' ? static_cast<char16_t>(z + 0x20) : z;
}

bool Gleich(rtl::TextView a, rtl::TextView b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(a[i]) != Klein(b[i])) return false;
    }
    return true;
}

// Reads records from lines: a quoted field may run over several lines.
class TSatzleser {
  public:
    TSatzleser(std::span<const rtl::Text> zeilen, std::size_t anfang)
        : FZeilen(zeilen), FZeile(anfang) {}

    void TrennerSetzen(char16_t trenner) { FTrenner = trenner; }

    bool Ende() const { return FZeile >= FZeilen.size(); }

    // The fields of the next record.
    std::vector<rtl::Text> Naechster() {
        std::vector<rtl::Text> felder(1);
        rtl::TextView zeile = FZeilen[FZeile++];
        std::size_t i = 0;
        while (true) {
            rtl::Text& feld = felder.back();
            if (i < zeile.size() && zeile[i] == u'"') {
                ++i;
                while (true) {
                    if (i == zeile.size()) {
                        // The line ends inside quotes: the field goes on in the next line.
                        if (Ende()) break;
                        feld += u'\n';
                        zeile = FZeilen[FZeile++];
                        i = 0;
                        continue;
                    }
                    if (zeile[i] == u'"') {
                        if (i + 1 < zeile.size() && zeile[i + 1] == u'"') {
                            feld += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    feld += zeile[i++];
                }
            }
            // Unquoted, or what follows a closing quote up to the delimiter.
            while (i < zeile.size() && zeile[i] != FTrenner) feld += zeile[i++];
            if (i == zeile.size()) return felder;
            ++i;
            felder.emplace_back();
        }
    }

  private:
    std::span<const rtl::Text> FZeilen;
    std::size_t FZeile;
    char16_t FTrenner = u',';
};

// The delimiter of a header line: the one of TAB, ';' and ',' that stands there most often
// outside quotes (TAB first, then ';', on a tie); ',' when there is none.
char16_t TrennerFinden(rtl::TextView kopf) {
    std::array<std::size_t, 3> anzahl{};
    constexpr std::array<char16_t, 3> kandidaten{u'\t', u';', u','};
    bool zitat = false;
    for (const char16_t z : kopf) {
        if (z == u'"') zitat = !zitat;
        if (zitat) continue;
        for (std::size_t k = 0; k < kandidaten.size(); ++k) anzahl[k] += z == kandidaten[k];
    }
    std::size_t beste = 2;
    for (std::size_t k = 0; k < kandidaten.size(); ++k) {
        if (anzahl[k] > anzahl[beste] || (anzahl[k] == anzahl[beste] && k < beste)) beste = k;
    }
    return anzahl[beste] > 0 ? kandidaten[beste] : u',';
}

// Where the columns that matter stand.
struct TSpalten {
    std::size_t Datum = Keine;
    bool Englisch = false;  // the date column's name is English: MM/TT/JJJJ
    std::size_t Jahr = Keine;
    std::size_t Monat = Keine;
    std::size_t Tag = Keine;
    std::size_t Anzeigename = Keine;
    std::size_t Name = Keine;
    std::size_t Vorname = Keine;
    std::size_t Weitere = Keine;
    std::size_t Nachname = Keine;

    explicit TSpalten(const std::vector<rtl::Text>& kopf) {
        std::size_t geburtstag = Keine;  // a date, or Thunderbird's day of the month
        for (std::size_t k = 0; k < kopf.size(); ++k) {
            rtl::TextView n = rtl::Trimmen(kopf[k]);
            if (n.starts_with(u'\uFEFF')) n = rtl::Trimmen(n.substr(1));
            auto ist = [n](std::initializer_list<rtl::TextView> namen) {
                for (const rtl::TextView name : namen) {
                    if (Gleich(n, name)) return true;
                }
                return false;
            };
            auto setzen = [k](std::size_t& spalte) {
                if (spalte == Keine) spalte = k;
            };
            if (ist({u"Birthday", u"Geburtsdatum", u"Date of Birth"})) {
                if (Datum == Keine) Englisch = !Gleich(n, u"Geburtsdatum");
                setzen(Datum);
            } else if (ist({u"Geburtstag"})) {
                setzen(geburtstag);
            } else if (ist({u"Birth Year", u"Geburtsjahr"})) {
                setzen(Jahr);
            } else if (ist({u"Birth Month", u"Geburtsmonat"})) {
                setzen(Monat);
            } else if (ist({u"Birth Day"})) {
                setzen(Tag);
            } else if (ist({u"Display Name", u"Anzeigename"})) {
                setzen(Anzeigename);
            } else if (ist({u"Name"})) {
                setzen(Name);
            } else if (ist({u"First Name", u"Given Name", u"Vorname"})) {
                setzen(Vorname);
            } else if (ist({u"Middle Name", u"Additional Name", u"Weitere Vornamen"})) {
                setzen(Weitere);
            } else if (ist({u"Last Name", u"Family Name", u"Nachname"})) {
                setzen(Nachname);
            }
        }
        // Beside a year and a month column, "Geburtstag" is Thunderbird's day of the month.
        if (Jahr != Keine && Monat != Keine) {
            if (Tag == Keine) Tag = geburtstag;
        } else if (Datum == Keine && geburtstag != Keine) {
            Datum = geburtstag;
            Englisch = false;
        }
        if (Datum == Keine && (Jahr == Keine || Monat == Keine || Tag == Keine)) {
            Jahr = Monat = Tag = Keine;
        }
    }

    bool MitDatum() const { return Datum != Keine || Tag != Keine; }
};

rtl::TextView Feld(const std::vector<rtl::Text>& felder, std::size_t spalte) {
    return spalte < felder.size() ? rtl::Trimmen(felder[spalte]) : rtl::TextView();
}

TDatum DatumLesen(rtl::TextView wert, bool englisch) {
    if (wert.find(u'/') != rtl::TextView::npos) {
        return englisch ? SchraegstrichDatumLesen(wert) : TDatum{TBefund::Unlesbar};
    }
    if (wert.find(u'.') != rtl::TextView::npos) return PunktDatumLesen(wert);
    return IsoDatumLesen(wert);
}

TKontakt KontaktLesen(const std::vector<rtl::Text>& felder, const TSpalten& spalten) {
    TKontakt kontakt;
    for (const std::size_t spalte : {spalten.Anzeigename, spalten.Name}) {
        if (!Feld(felder, spalte).empty()) {
            kontakt.Name = Feld(felder, spalte);
            break;
        }
    }
    if (kontakt.Name.empty()) {
        for (const std::size_t spalte : {spalten.Vorname, spalten.Weitere, spalten.Nachname}) {
            const rtl::TextView teil = Feld(felder, spalte);
            if (teil.empty()) continue;
            if (!kontakt.Name.empty()) kontakt.Name += u' ';
            kontakt.Name += teil;
        }
    }
    if (spalten.Datum != Keine) {
        kontakt.Wert = Feld(felder, spalten.Datum);
        kontakt.Geburtstag = DatumLesen(kontakt.Wert, spalten.Englisch);
    } else {
        const rtl::TextView tag = Feld(felder, spalten.Tag);
        const rtl::TextView monat = Feld(felder, spalten.Monat);
        const rtl::TextView jahr = Feld(felder, spalten.Jahr);
        kontakt.Geburtstag = TeileLesen(tag, monat, jahr);
        if (kontakt.Geburtstag.Befund != TBefund::OhneGeburtstag) {
            kontakt.Wert = rtl::Formatieren(u"%s.%s.%s", {tag, monat, jahr});
        }
    }
    return kontakt;
}

bool IstLeererSatz(const std::vector<rtl::Text>& felder) {
    for (const rtl::Text& feld : felder) {
        if (!rtl::IstLeer(feld)) return false;
    }
    return true;
}

}  // namespace

TCsvErgebnis CsvLesen(std::span<const rtl::Text> zeilen) {
    TCsvErgebnis ergebnis;
    std::size_t anfang = 0;
    while (anfang < zeilen.size() && rtl::IstLeer(zeilen[anfang])) ++anfang;
    if (anfang == zeilen.size()) return ergebnis;

    // Excel may name the delimiter in a first line of its own.
    std::optional<char16_t> trenner;
    const rtl::TextView erste = rtl::Trimmen(zeilen[anfang]);
    if (erste.size() == 5 && Gleich(erste.substr(0, 4), u"sep=")) {
        trenner = erste[4];
        ++anfang;
        if (anfang == zeilen.size()) return ergebnis;
    }
    TSatzleser leser(zeilen, anfang);
    leser.TrennerSetzen(trenner.value_or(TrennerFinden(zeilen[anfang])));
    const TSpalten spalten(leser.Naechster());
    ergebnis.MitGeburtstagsspalte = spalten.MitDatum();
    if (!ergebnis.MitGeburtstagsspalte) return ergebnis;
    while (!leser.Ende()) {
        const std::vector<rtl::Text> felder = leser.Naechster();
        if (IstLeererSatz(felder)) continue;
        ergebnis.Kontakte.push_back(KontaktLesen(felder, spalten));
    }
    return ergebnis;
}

}  // namespace kontakte
