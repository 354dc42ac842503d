/*
 * Reads contacts with birthdays from CSV text that is fed to TCsvLeser one line at a time. The
 * first non-blank line may be Excel's "sep=" line. The first real line is the header:
 * TrennerFinden picks the delimiter from it and TSpalten the columns. Each later record becomes a
 * TKontakt via KontaktLesen, and Zerlegen keeps a quoted field open across lines. Dates written
 * A/B/JJJJ are only queued as TStelle while reading; Ende settles their day/month order over all
 * of them at once, then resets the state for the next file.
 */
#include "Csv.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kontakte {

namespace {

// The largest size_t marks a column that was not found; Feld returns an empty view for it, since
// no record has that many fields.
constexpr std::size_t Keine = static_cast<std::size_t>(-1);

// The delimiter of a header line: the one of TAB, ';' and ',' that stands there most often
// outside quotes (TAB first, then ';', on a tie); ',' when there is none.
char16_t TrennerFinden(rtl::TextView kopf) {
    std::array<std::size_t, 3> anzahl{};
    constexpr std::array<char16_t, 3> kandidaten{u'\t', u';', u','};
    bool zitat = false;
    for (const char16_t z : kopf) {
        // A doubled quote toggles twice and leaves the state unchanged, so escaped quotes need no
        // special case.
        if (z == u'"') zitat = !zitat;
        if (zitat) continue;
        for (std::size_t k = 0; k < kandidaten.size(); ++k) anzahl[k] += z == kandidaten[k];
    }
    // Starts from ',' and lets a lower index win ties. For example, "Name;Geburtstag,x" counts TAB
    // 0, ';' 1, ',' 1; ';' takes over at k = 1 through the tie rule.
    std::size_t beste = 2;
    for (std::size_t k = 0; k < kandidaten.size(); ++k) {
        if (anzahl[k] > anzahl[beste] || (anzahl[k] == anzahl[beste] && k < beste)) beste = k;
    }
    // A header of one column contains no candidate at all and gets ','.
    return anzahl[beste] > 0 ? kandidaten[beste] : u',';
}

// Where the columns that matter stand.
struct TSpalten {
    std::size_t Datum = Keine;
    bool Englisch = false;  // the date column's name is English: MM/TT/JJJJ unless proved else
    std::size_t Jahr = Keine;
    std::size_t Monat = Keine;
    std::size_t Tag = Keine;
    std::size_t Anzeigename = Keine;
    std::size_t Name = Keine;
    std::size_t Vorname = Keine;
    std::size_t Weitere = Keine;
    std::size_t Nachname = Keine;
    std::size_t Hochzeitstag = Keine;  // Outlook's "Anniversary" / "Jahrestag"

    // Matches header names case-insensitively after trimming; for each kind of column the first
    // match is kept.
    explicit TSpalten(std::span<const rtl::Text> kopf) {
        std::size_t geburtstag = Keine;  // a date, or Thunderbird's day of the month
        for (std::size_t k = 0; k < kopf.size(); ++k) {
            rtl::TextView n = rtl::Trimmen(kopf[k]);
            // A byte order mark left at the start of the first header field would keep its name
            // from matching.
            if (n.starts_with(u'\uFEFF')) n = rtl::Trimmen(n.substr(1));
            auto ist = [n](std::initializer_list<rtl::TextView> namen) {
                for (const rtl::TextView name : namen) {
                    if (GleichOhneGross(n, name)) return true;
                }
                return false;
            };
            // Only the first column of each kind is taken; later duplicates are ignored.
            auto setzen = [k](std::size_t& spalte) {
                if (spalte == Keine) spalte = k;
            };
            if (ist({u"Birthday", u"Geburtsdatum", u"Date of Birth"})) {
                // The language is decided by the first date column alone: "Geburtsdatum" is
                // German, "Birthday" and "Date of Birth" are English.
                if (Datum == Keine) Englisch = !GleichOhneGross(n, u"Geburtsdatum");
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
            } else if (ist({u"Anniversary", u"Jahrestag"})) {
                setzen(Hochzeitstag);
            }
        }
        // Beside a year and a month column, "Geburtstag" is Thunderbird's day of the month.
        if (Jahr != Keine && Monat != Keine) {
            if (Tag == Keine) Tag = geburtstag;
        } else if (Datum == Keine && geburtstag != Keine) {
            Datum = geburtstag;
            Englisch = false;
        }
        // Drops an incomplete year/month/day set, so MitDatum is true only with a date column or
        // all three parts.
        if (Datum == Keine && (Jahr == Keine || Monat == Keine || Tag == Keine)) {
            Jahr = Monat = Tag = Keine;
        }
    }

    bool MitDatum() const { return Datum != Keine || Tag != Keine; }
};

rtl::TextView Feld(std::span<const rtl::Text> felder, std::size_t spalte) {
    // Records shorter than the header read their missing fields as empty.
    return spalte < felder.size() ? rtl::Trimmen(felder[spalte]) : rtl::TextView();
}

bool MitSchraegstrich(rtl::TextView wert) {
    return wert.find(u'/') != rtl::TextView::npos;
}

// A date of the forms with '.' or ISO's; one with '/' is read once the order is known.
TDatum DatumLesen(rtl::TextView wert) {
    if (wert.find(u'.') != rtl::TextView::npos) return PunktDatumLesen(wert);
    return IsoDatumLesen(wert);
}

TKontakt KontaktLesen(std::span<const rtl::Text> felder, const TSpalten& spalten) {
    TKontakt kontakt;
    // The name comes from Anzeigename, then Name, else from the first, middle and last names
    // joined by single spaces.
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
        // A value with '/' keeps its default Geburtstag here; SchraegstricheLesen fills it in at
        // Ende.
        if (!MitSchraegstrich(kontakt.Wert)) kontakt.Geburtstag = DatumLesen(kontakt.Wert);
    } else {
        const rtl::TextView tag = Feld(felder, spalten.Tag);
        const rtl::TextView monat = Feld(felder, spalten.Monat);
        const rtl::TextView jahr = Feld(felder, spalten.Jahr);
        kontakt.Geburtstag = TeileLesen(tag, monat, jahr);
        if (kontakt.Geburtstag.Befund != TBefund::OhneGeburtstag) {
            // Wert is rebuilt for messages; day 5, month 3 and year 1980 give "5.3.1980".
            kontakt.Wert = rtl::Formatieren(u"%s.%s.%s", {tag, monat, jahr});
        }
    }
    const rtl::TextView hochzeit = Feld(felder, spalten.Hochzeitstag);
    if (!hochzeit.empty()) {
        TJahrestag tag{u"Hochzeit", {}, rtl::Text(hochzeit)};
        if (!MitSchraegstrich(hochzeit)) tag.Datum = DatumLesen(hochzeit);
        kontakt.Jahrestage.push_back(std::move(tag));
    }
    return kontakt;
}

// A date A/B/JJJJ of a contact that waits for the order: its birthday, or one of its other
// dates.
struct TStelle {
    // Indexes rather than references, since Kontakte grows while reading and is moved into the
    // result at Ende.
    std::size_t Kontakt;
    std::optional<std::size_t> Jahrestag;

    rtl::TextView Wert(const std::vector<TKontakt>& kontakte) const {
        const TKontakt& k = kontakte[Kontakt];
        return Jahrestag ? rtl::TextView(k.Jahrestage[*Jahrestag].Wert) : rtl::TextView(k.Wert);
    }
    TDatum& Datum(std::vector<TKontakt>& kontakte) const {
        TKontakt& k = kontakte[Kontakt];
        return Jahrestag ? k.Jahrestage[*Jahrestag].Datum : k.Geburtstag;
    }
};

// Reads the dates A/B/JJJJ at `stellen` in the order given, else in the one the file
// proves, else in that of the column's language; tells which in `ergebnis`.
void SchraegstricheLesen(TCsvErgebnis& ergebnis, std::span<const TStelle> stellen,
                         std::optional<bool> vorgabe, bool englisch) {
    std::vector<TKontakt>& kontakte = ergebnis.Kontakte;
    bool mehrdeutig = false;
    for (const TStelle& stelle : stellen) {
        const rtl::TextView wert = stelle.Wert(kontakte);
        // Remembers whether any value is ambiguous; this matters only for the English default
        // below.
        mehrdeutig |= SchraegstrichMehrdeutig(wert);
        switch (SchraegstrichFolge(wert)) {
            case TFolge::TagZuerst:
                // Only the first value that proves an order is kept, as the example for messages.
                if (ergebnis.BeweisTagZuerst.empty()) ergebnis.BeweisTagZuerst = wert;
                break;
            case TFolge::MonatZuerst:
                if (ergebnis.BeweisMonatZuerst.empty()) ergebnis.BeweisMonatZuerst = wert;
                break;
            case TFolge::Offen:
                break;
        }
    }
    const bool tag = !ergebnis.BeweisTagZuerst.empty();
    const bool monat = !ergebnis.BeweisMonatZuerst.empty();
    // Precedence: the caller's order, then a contradiction, then a proof, then the column
    // language. On a contradiction MonatZuerst keeps its default.
    if (vorgabe) {
        ergebnis.Folgenquelle = TFolgenquelle::Vorgabe;
        ergebnis.MonatZuerst = *vorgabe;
    } else if (tag && monat) {
        ergebnis.Folgenquelle = TFolgenquelle::Widerspruch;
    } else if (tag || monat) {
        ergebnis.Folgenquelle = TFolgenquelle::Bewiesen;
        ergebnis.MonatZuerst = monat;
    } else if (englisch) {
        // Angenommen only if some value was ambiguous; otherwise the order changed nothing and
        // Keine is reported.
        ergebnis.Folgenquelle = mehrdeutig ? TFolgenquelle::Angenommen : TFolgenquelle::Keine;
        ergebnis.MonatZuerst = true;
    } else {
        // German column names go with TT.MM.JJJJ: a '/' there is no date of a known form.
        for (const TStelle& stelle : stellen) stelle.Datum(kontakte) = {TBefund::Unlesbar};
        return;
    }
    for (const TStelle& stelle : stellen) {
        const rtl::TextView wert = stelle.Wert(kontakte);
        const bool zaehlt =
            SchraegstrichMehrdeutig(wert) || SchraegstrichFolge(wert) != TFolge::Offen;
        // On a contradiction only values whose reading depends on the order are marked; the others
        // are still read.
        if (ergebnis.Folgenquelle == TFolgenquelle::Widerspruch && zaehlt) {
            stelle.Datum(kontakte) = {TBefund::Widerspruch};
        } else {
            stelle.Datum(kontakte) = SchraegstrichDatumLesen(wert, ergebnis.MonatZuerst);
        }
    }
}

// A record made only of delimiters or blanks, such as ",,,", adds no contact.
bool IstLeererSatz(std::span<const rtl::Text> felder) {
    for (const rtl::Text& feld : felder) {
        if (!rtl::IstLeer(feld)) return false;
    }
    return true;
}

}  // namespace

// State of one file being read; the phases move from Anfang to Kopf to Daten, and Ende resets
// them.
struct TCsvLeser::TZustand {
    enum class TPhase { Anfang, Kopf, Daten } Phase = TPhase::Anfang;
    std::optional<char16_t> Trenner;
    std::optional<TSpalten> Spalten;
    // The record being read: its first FAnzahl fields (the strings are used again).
    std::vector<rtl::Text> Felder;
    std::size_t Anzahl = 0;
    bool ImZitat = false;     // inside a quoted field, which may go on in the next line
    bool FeldAnfang = false;  // nothing of the current field read yet
    std::vector<TKontakt> Kontakte;
    std::optional<bool> MonatZuerst;      // the order of A/B/JJJJ given by the caller
    std::vector<TStelle> Schraegstriche;  // the dates A/B/JJJJ

    // Strings already in Felder are cleared rather than freed, so their storage is used again for
    // the next record.
    void NeuesFeld() {
        if (Anzahl == Felder.size()) {
            Felder.emplace_back();
        } else {
            Felder[Anzahl].clear();
        }
        ++Anzahl;
        FeldAnfang = true;
    }

    // Reads the line into the record; false while the record goes on in the next line.
    bool Zerlegen(rtl::TextView zeile) {
        const char16_t trenner = *Trenner;
        std::size_t i = 0;
        while (true) {
            rtl::Text& feld = Felder[Anzahl - 1];
            // A quote opens a quoted field only as the field's first character; elsewhere it is
            // kept literally by the unquoted path.
            if (FeldAnfang && i < zeile.size() && zeile[i] == u'"') {
                ImZitat = true;
                ++i;
            }
            FeldAnfang = false;
            while (ImZitat && i < zeile.size()) {
                // npos is clipped to the line's end, so a missing closing quote takes the rest of
                // the line.
                const std::size_t zitat = std::min(zeile.find(u'"', i), zeile.size());
                feld.append(zeile.substr(i, zitat - i));
                i = zitat;
                if (i == zeile.size()) break;
                // Inside quotes a doubled quote is one literal quote: "a""b" gives a"b.
                if (i + 1 < zeile.size() && zeile[i + 1] == u'"') {
                    feld += u'"';
                    i += 2;
                    continue;
                }
                ++i;
                ImZitat = false;
            }
            // The line break inside the quotes becomes '\n', and the next Zeile call continues
            // this same field.
            if (ImZitat) {
                feld += u'\n';
                return false;
            }
            // Unquoted, or what follows a closing quote up to the delimiter.
            const std::size_t ende = std::min(zeile.find(trenner, i), zeile.size());
            feld.append(zeile.substr(i, ende - i));
            if (ende == zeile.size()) return true;
            i = ende + 1;
            // A delimiter at the very end, as in "a,", adds an empty last field; the next pass
            // appends nothing and returns true.
            NeuesFeld();
        }
    }

    // The first complete record becomes the header; later records are kept only when the header
    // has a date and the record is not blank.
    void Satz() {
        const std::span<const rtl::Text> felder(Felder.data(), Anzahl);
        if (Phase == TPhase::Kopf) {
            Spalten.emplace(felder);
            Phase = TPhase::Daten;
        } else if (Spalten->MitDatum() && !IstLeererSatz(felder)) {
            Kontakte.push_back(KontaktLesen(felder, *Spalten));
            const std::size_t k = Kontakte.size() - 1;
            // Only values from the date column are queued for the A/B order; the three-part form
            // was already read by TeileLesen.
            if (Spalten->Datum != Keine && MitSchraegstrich(Kontakte[k].Wert)) {
                Schraegstriche.push_back({k, std::nullopt});
            }
            for (std::size_t t = 0; t < Kontakte[k].Jahrestage.size(); ++t) {
                if (MitSchraegstrich(Kontakte[k].Jahrestage[t].Wert))
                    Schraegstriche.push_back({k, t});
            }
        }
        // Only the count is reset; the strings in Felder stay for reuse.
        Anzahl = 0;
    }
};

// monatZuerst is the caller's A/B/JJJJ order, or nothing to let the file decide.
TCsvLeser::TCsvLeser(std::optional<bool> monatZuerst) : FZustand(std::make_unique<TZustand>()) {
    FZustand->MonatZuerst = monatZuerst;
}
TCsvLeser::~TCsvLeser() = default;

void TCsvLeser::Zeile(rtl::TextView zeile) {
    TZustand& z = *FZustand;
    // Inside an open quote the line continues the current field, so no record is started and the
    // phases are not touched.
    if (!z.ImZitat) {
        if (z.Phase == TZustand::TPhase::Anfang) {
            if (rtl::IstLeer(zeile)) return;
            z.Phase = TZustand::TPhase::Kopf;
            // Excel may name the delimiter in a first line of its own.
            const rtl::TextView erste = rtl::Trimmen(zeile);
            // For example, "sep=;" sets ';' and is consumed; the header then follows on the next
            // line.
            if (erste.size() == 5 && GleichOhneGross(erste.substr(0, 4), u"sep=")) {
                z.Trenner = erste[4];
                return;
            }
        }
        // The delimiter is chosen once, from the header line, and used for every later line.
        if (!z.Trenner) z.Trenner = TrennerFinden(zeile);
        z.NeuesFeld();
    }
    if (z.Zerlegen(zeile)) z.Satz();
}

TCsvErgebnis TCsvLeser::Ende() {
    TZustand& z = *FZustand;
    TCsvErgebnis ergebnis;
    // A quoted field still open at the end ends there.
    if (z.ImZitat) {
        // Removes the '\n' that Zerlegen added for the last line. For example, "abc\ndef\n"
        // becomes "abc\ndef", and OffenesFeld gets "abc" for the message.
        z.ImZitat = false;
        rtl::Text& feld = z.Felder[z.Anzahl - 1];
        if (!feld.empty()) feld.pop_back();
        ergebnis.OffenesFeld = feld.substr(0, feld.find(u'\n'));
        z.Satz();
    }
    // Without a header, or without a date column, the result carries no contacts.
    ergebnis.MitGeburtstagsspalte = z.Spalten && z.Spalten->MitDatum();
    if (ergebnis.MitGeburtstagsspalte) {
        ergebnis.Kontakte = std::move(z.Kontakte);
        SchraegstricheLesen(ergebnis, z.Schraegstriche, z.MonatZuerst, z.Spalten->Englisch);
    }
    const std::optional<bool> vorgabe = z.MonatZuerst;
    *FZustand = {};
    z.MonatZuerst = vorgabe;
    return ergebnis;
}

// With no given order, the A/B/JJJJ order is decided from the file or from the column language.
TCsvErgebnis CsvLesen(std::span<const rtl::Text> zeilen) {
    TCsvLeser leser;
    for (const rtl::Text& zeile : zeilen) leser.Zeile(zeile);
    return leser.Ende();
}

}  // namespace kontakte
