// The check of entry lines for a run: the next birthday and the date of birth of a line,
// today's preview window, and that the month starts worked out once a run give the same next
// birthday as the date rules for every day and month of birth.
#include "app/Pruefung.h"

#include <gtest/gtest.h>

#include "Ueblich.h"
#include "liste/Datumsregeln.h"

namespace {

using rtl::Text;
using rtl::TextView;

rtl::Tagesnummer Tag(int jahr, int monat, int tag) {
    return *rtl::TagesnummerAus(jahr, monat, tag);
}

const rtl::Tagesnummer Mittwoch = Tag(2025, 4, 2);

struct TAuswertungsFall {
    TextView Zeile;
    rtl::Tagesnummer Geburtstag;  // 0: not evaluable
    rtl::Tagesnummer Geburtsdatum;
    std::int32_t Geburtsjahr;
};

class EintragAuswerten : public testing::TestWithParam<TAuswertungsFall> {};

TEST_P(EintragAuswerten, LiefertNaechstenGeburtstagUndGeburtsdatum) {
    const TAuswertungsFall& fall = GetParam();
    const std::optional<app::TGeburtstag<>> eintrag =
        app::EintragAuswerten(fall.Zeile, app::THeute(Mittwoch, 6));
    ASSERT_EQ(eintrag.has_value(), fall.Geburtstag != 0);
    if (eintrag) {
        EXPECT_EQ(eintrag->Tag, fall.Geburtstag);
        EXPECT_EQ(eintrag->Geburtsdatum, fall.Geburtsdatum);
        EXPECT_EQ(eintrag->Geburtsjahr, fall.Geburtsjahr);
        EXPECT_EQ(eintrag->Name, fall.Zeile.substr(0, fall.Zeile.find_first_of(u" |")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragAuswerten,
    testing::Values(
        TAuswertungsFall{u"Anna | 1.2.1990", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna||01 . 02 . 1990", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna | 02.04.1980", Tag(2025, 4, 2), Tag(1980, 4, 2), 1980},
        TAuswertungsFall{u"Anna | 01.04.1980", Tag(2026, 4, 1), Tag(1980, 4, 1), 1980},
        TAuswertungsFall{u"Anna | 01.02.1990.7", Tag(2026, 2, 1), Tag(1990, 2, 1), 1990},
        TAuswertungsFall{u"Anna | $1F.x3.$7C6", Tag(2026, 3, 31), Tag(1990, 3, 31), 1990},
        // 29 February falls on 28 February in years without it.
        TAuswertungsFall{u"Anna | 29.02.2000", Tag(2026, 2, 28), Tag(2000, 2, 29), 2000},
        TAuswertungsFall{u"Emil | 05.04.2030", Tag(2025, 4, 5), Tag(2030, 4, 5), 2030},
        TAuswertungsFall{u"Anna | 01.02", 0, 0, 0}, TAuswertungsFall{u"Anna | 00.02.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 31.04.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.13.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.0", 0, 0, 0},
        TAuswertungsFall{u"Anna | 29.02.2001", 0, 0, 0},
        // Day, month and year are checked on their whole values, not cut to 16 bits.
        TAuswertungsFall{u"Anna | 65537.2.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 1.65538.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.10000", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.67526", 0, 0, 0},
        TAuswertungsFall{u"Anna | -1.02.1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 01.02.-1990", 0, 0, 0},
        TAuswertungsFall{u"Anna | 1\u012E2.1990", 0, 0, 0}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

TEST(EintragAuswerten, ZumJahresende) {
    const app::THeute sonntag(Tag(2025, 12, 28), 6);
    EXPECT_EQ(app::EintragAuswerten(u"Neujahr | 01.01.1990", sonntag)->Tag, Tag(2026, 1, 1));
    EXPECT_EQ(app::EintragAuswerten(u"Silvester | 31.12.1990", sonntag)->Tag, Tag(2025, 12, 31));
    // Next year's 29 February exists: 2028 is a leap year.
    EXPECT_EQ(app::EintragAuswerten(u"Anna | 29.02.2000", app::THeute(Tag(2027, 3, 1), 6))->Tag,
              Tag(2028, 2, 29));
}

TEST(Heute, FensterVonHeuteAn) {
    // From 27 December, six days reach 1 January and end before 2 January.
    const app::THeute heute(Tag(2025, 12, 27), 6);
    EXPECT_FALSE(heute.ImFenster(Tag(2025, 12, 26)));
    EXPECT_TRUE(heute.ImFenster(Tag(2025, 12, 27)));
    EXPECT_TRUE(heute.ImFenster(Tag(2026, 1, 1)));
    EXPECT_FALSE(heute.ImFenster(Tag(2026, 1, 2)));
    EXPECT_TRUE(app::THeute(Tag(2025, 4, 2), 1).ImFenster(Tag(2025, 4, 2)));
    EXPECT_FALSE(app::THeute(Tag(2025, 4, 2), 1).ImFenster(Tag(2025, 4, 3)));
}

TEST(Heute, NaechsterGeburtstagNachDenDatumsregeln) {
    // Every day of a common year, a leap year and the years around them, up to the last
    // year a date of birth may have.
    for (const auto& [von, bis] :
         {std::pair{Tag(2023, 1, 1), Tag(2025, 1, 1)}, std::pair{Tag(2027, 12, 1), Tag(2029, 3, 2)},
          std::pair{Tag(9998, 12, 20), Tag(9999, 12, 31)}}) {
        for (rtl::Tagesnummer heute = von; heute <= bis; ++heute) {
            const app::THeute h(heute, 6);
            // Numbers that are no day or month at all, as two digits may give; and the same
            // place in the table from a date's bytes as from its numbers.
            for (const std::int32_t keiner : {0, 32, 99}) {
                ASSERT_EQ(h.Einordnen(1, keiner), app::TEinordnung::Ungueltig);
                ASSERT_EQ(h.Einordnen(keiner % 32 == 0 ? keiner : 13, 1),
                          app::TEinordnung::Ungueltig);
            }
            ASSERT_EQ(h.Einordnen(4, 31), app::TEinordnung::Ungueltig);
            ASSERT_EQ(h.Einordnen(2, 30), app::TEinordnung::Ungueltig);
            for (std::int32_t monat = 0; heute == von && monat <= 99; ++monat) {
                for (std::int32_t tag = 0; tag <= 99; ++tag) {
                    const char datum[] = {static_cast<char>('0' + tag / 10),
                                          static_cast<char>('0' + tag % 10),
                                          '.',
                                          static_cast<char>('0' + monat / 10),
                                          static_cast<char>('0' + monat % 10),
                                          '.',
                                          '1',
                                          '9'};
                    ASSERT_EQ(h.Einordnen(datum), h.Einordnen(monat, tag)) << tag << "." << monat;
                }
            }
            for (unsigned monat = 1; monat <= 12; ++monat) {
                for (unsigned tag = 1; tag <= 31; ++tag) {
                    if (!rtl::IstGueltigesDatum(2000, monat, tag)) continue;
                    ASSERT_EQ(h.NaechsterGeburtstag(monat, tag),
                              liste::NaechsterGeburtstag(heute, monat, tag))
                        << heute << " " << tag << "." << monat;
                    // The run's table, for the shortcut: the same window, 29 February left
                    // to the leap rule.
                    const bool imFenster =
                        h.ImFenster(liste::NaechsterGeburtstag(heute, monat, tag));
                    ASSERT_EQ(h.Einordnen(static_cast<std::int32_t>(monat),
                                          static_cast<std::int32_t>(tag)),
                              monat == 2 && tag == 29 ? app::TEinordnung::Schalttag
                              : imFenster             ? app::TEinordnung::ImFenster
                                                      : app::TEinordnung::Ausserhalb)
                        << heute << " " << tag << "." << monat;
                }
            }
        }
    }
}

// The shortcuts against the full check: a line they decide gets the same day as
// EintragPruefen, in bytes and in UTF-16 alike; a usual line taken as sound and outside the
// window is one.
void WieDieVollePruefung(const std::string& zeile, const app::THeute& heute) {
    const std::string_view bytes(zeile);
    if (test::UeblicheZeileAusserhalb(bytes, heute)) {
        const rtl::Tagesnummer tag = app::EintragPruefen(bytes, heute);
        ASSERT_TRUE(tag > 0 && !heute.ImFenster(tag)) << zeile;
    }
    const rtl::Tagesnummer schnell = app::EintragSchnellPruefen(bytes, heute);
    if (schnell != app::Unentschieden) {
        ASSERT_EQ(schnell, app::EintragPruefen(bytes, heute)) << zeile;
    }
    const Text text(zeile.begin(), zeile.end());  // one unit per byte, as narrowed UTF-16 is
    const rtl::Tagesnummer schnellText = app::EintragSchnellPruefen(TextView(text), heute);
    if (schnellText != app::Unentschieden) {
        ASSERT_EQ(schnellText, app::EintragPruefen(TextView(text), heute)) << zeile;
    }
    // What the report shows: the same parts as the entry rule gives.
    const std::optional<app::TGeburtstag<>> eintrag = app::EintragAuswerten(text, heute);
    const std::optional<liste::TEintragsteile<char16_t>> teile = liste::EintragLesen(text);
    ASSERT_EQ(eintrag.has_value(), teile.has_value()) << zeile;
    if (eintrag) {
        ASSERT_EQ(eintrag->Name, teile->Name) << zeile;
        ASSERT_EQ(eintrag->Geburtsjahr, teile->Jahr) << zeile;
        ASSERT_EQ(eintrag->Geburtsdatum,
                  *rtl::TagesnummerAus(teile->Jahr, teile->Monat, teile->Tag));
        ASSERT_EQ(eintrag->Tag, app::EintragPruefen(TextView(text), heute)) << zeile;
    }
    // The same from the bytes, as the report of a UTF-8 list reads them.
    const std::optional<app::TGeburtstag<char>> ausBytes = app::EintragAuswerten(bytes, heute);
    ASSERT_EQ(ausBytes.has_value(), eintrag.has_value()) << zeile;
    if (ausBytes) {
        ASSERT_EQ(Text(ausBytes->Name.begin(), ausBytes->Name.end()), eintrag->Name) << zeile;
        ASSERT_EQ(ausBytes->Tag, eintrag->Tag) << zeile;
        ASSERT_EQ(ausBytes->Geburtsdatum, eintrag->Geburtsdatum) << zeile;
        ASSERT_EQ(ausBytes->Geburtsjahr, eintrag->Geburtsjahr) << zeile;
    }
}

// The fixed form TT.MM.JJJJ is decided from the line's end, whatever the name's length (also
// around the 16 bytes compared at a time); and every line one character away from it, by
// a character changed, left out or put in anywhere, is still judged as the full check does.
TEST(EintragSchnellPruefen, FesteFormVonHinten) {
    const app::THeute heute(Mittwoch, 6);
    const std::string einsaetze = "|. 09\tx/:\xC3\xFF";
    for (const std::string& name :
         {std::string("A"), std::string("M\xC3\xBCller-Schmidt, Anna"), std::string(15, 'n'),
          std::string(16, 'n'), std::string(17, 'n'), std::string(31, 'n'), std::string(33, 'n'),
          std::string(40, 'n')}) {
        for (const char* datum : {"02.04.1980", "29.02.2000", "29.02.1900", "31.04.1980",
                                  "00.04.1980", "02.13.1980", "02.04.0000", "31.12.9999"}) {
            for (const char* trenner : {" | ", "|", " \t|  "}) {
                for (const char* schluss : {"", " ", "\t "}) {
                    const std::string zeile = name + trenner + datum + schluss;
                    EXPECT_NE(app::EintragSchnellPruefen(std::string_view(zeile), heute),
                              app::Unentschieden)
                        << zeile;
                    // The usual line, sound and outside the window, is decided in its loop.
                    const bool ueblich = std::string_view(trenner) == " | " && *schluss == 0 &&
                                         std::string_view(datum) == "31.12.9999";
                    if (ueblich) {
                        EXPECT_TRUE(test::UeblicheZeileAusserhalb(zeile, heute)) << zeile;
                    }
                    WieDieVollePruefung(zeile, heute);
                    for (std::size_t k = 0; k <= zeile.size(); ++k) {
                        if (k < zeile.size()) {
                            WieDieVollePruefung(zeile.substr(0, k) + zeile.substr(k + 1), heute);
                        }
                        for (const char c : einsaetze) {
                            std::string anders = zeile;
                            anders.insert(k, 1, c);
                            WieDieVollePruefung(anders, heute);
                            if (k < zeile.size()) {
                                anders = zeile;
                                anders[k] = c;
                                WieDieVollePruefung(anders, heute);
                            }
                        }
                    }
                }
            }
        }
    }
}

// The usual-line test reads the bytes before a short line, where the end of another line
// may stand: a line that is only the tail of a usual one is not taken for one, also where
// the bytes before it complete it.
TEST(UeblicheZeileAusserhalb, NurDieZeileSelbst) {
    const app::THeute heute(Mittwoch, 6);
    const std::string_view ganz = "Anna Maria Musterfrau-Schmidt | 31.12.9999";
    for (std::size_t n = 0; n <= ganz.size(); ++n) {
        const std::size_t davor = ganz.size() - n;
        const bool ueblich = n >= 14 && ganz[davor] != ' ';
        EXPECT_EQ(app::UeblicheZeileAusserhalb(ganz.substr(davor), davor, heute), ueblich) << n;
        EXPECT_EQ(test::UeblicheZeileAusserhalb(ganz.substr(davor), heute), ueblich) << n;
    }
}

}  // namespace
