// The date forms of the exports.
#include "begleiter/import/Kontakt.h"

#include <gtest/gtest.h>

namespace {

using kontakte::TBefund;
using kontakte::TDatum;

// Names the finding by its place in the array, so the six names must stay in the order of
// TBefund's enumerators. The result reads "Befund Tag.Monat.Jahr", for example "Ok 3.1.1979".
std::string Zeigen(const TDatum& d) {
    static const char* const befunde[] = {"Ok",         "OhneGeburtstag", "OhneJahr",
                                          "Unmoeglich", "Unlesbar",       "Widerspruch"};
    return std::string(befunde[static_cast<int>(d.Befund)]) + " " + std::to_string(d.Tag) + "." +
           std::to_string(d.Monat) + "." + std::to_string(d.Jahr);
}

struct TFall {
    rtl::TextView Wert;
    std::string Erwartet;
};

// lesen is any callable from a TextView to a TDatum, so a reader function and a lambda that passes
// extra arguments both fit.
template <class F>
void Pruefen(F lesen, std::initializer_list<TFall> faelle) {
    for (const TFall& fall : faelle) {
        const TDatum d = lesen(fall.Wert);
        // Only the numbers of a date that has any are compared.
        std::string ist = Zeigen(d);
        // For any other finding only the name is kept, so "Unlesbar 0.0.0" becomes "Unlesbar". The
        // cases then say nothing of what such a date leaves in its fields.
        if (d.Befund != TBefund::Ok && d.Befund != TBefund::OhneJahr &&
            d.Befund != TBefund::Unmoeglich) {
            ist = ist.substr(0, ist.find(' '));
        }
        // On a failure the input value is printed with the mismatch.
        EXPECT_EQ(ist, fall.Erwartet) << testing::PrintToString(std::u16string(fall.Wert));
    }
}

TEST(Datum, Iso) {
    // Takes the extended and the basic form, a trailing time and surrounding spaces. The years
    // 0000 and 1604 read as no year, but 1605 is a year. 1900 is no leap year, yet "--0229" and
    // "1604-02-29" are accepted. An impossible date keeps its numbers, so "1979-13-01" gives day 1
    // and month 13.
    Pruefen(kontakte::IsoDatumLesen,
            {
                {u"1979-01-03", "Ok 3.1.1979"},
                {u"19790103", "Ok 3.1.1979"},
                {u" 1979-01-03T00:00:00Z ", "Ok 3.1.1979"},
                {u"19790103T000000", "Ok 3.1.1979"},
                {u"2000-02-29", "Ok 29.2.2000"},
                {u"0001-12-31", "Ok 31.12.1"},
                {u"--0103", "OhneJahr 3.1.0"},
                {u"--01-03", "OhneJahr 3.1.0"},
                {u"--0229", "OhneJahr 29.2.0"},
                {u"0000-01-03", "OhneJahr 3.1.0"},
                // iOS's stand-in year, its X-APPLE-OMIT-YEAR lost on the way.
                {u"1604-06-19", "OhneJahr 19.6.0"},
                {u"16040619", "OhneJahr 19.6.0"},
                {u"1604-02-29", "OhneJahr 29.2.0"},
                {u"1605-06-19", "Ok 19.6.1605"},
                {u"1900-02-29", "Unmoeglich 29.2.1900"},
                {u"1979-13-01", "Unmoeglich 1.13.1979"},
                {u"1979-04-31", "Unmoeglich 31.4.1979"},
                {u"--0230", "Unmoeglich 30.2.0"},
                {u"", "OhneGeburtstag"},
                {u"1979", "Unlesbar"},
                {u"1979-01", "Unlesbar"},
                {u"79-01-03", "Unlesbar"},
                {u"1979-1-3", "Unlesbar"},
                {u"1979-01-0x", "Unlesbar"},
                {u"--1", "Unlesbar"},
                {u"--", "Unlesbar"},
                {u"---03", "Unlesbar"},
                {u"--01-0", "Unlesbar"},
                {u"ein Datum", "Unlesbar"},
                {u"\uFF11979-01-03", "Unlesbar"},  // a full-width digit is no digit
            });
}

TEST(Datum, PunktUndSchraegstrich) {
    // The dot form allows one or two digits for day and month but needs four for the year. All
    // zeros, even "0.0.00", count as no birthday.
    Pruefen(kontakte::PunktDatumLesen, {
                                           {u"03.01.1979", "Ok 3.1.1979"},
                                           {u"3.1.1979", "Ok 3.1.1979"},
                                           {u" 29.02.2024 ", "Ok 29.2.2024"},
                                           {u"29.02.2023", "Unmoeglich 29.2.2023"},
                                           {u"0.0.00", "OhneGeburtstag"},
                                           {u"00.00.0000", "OhneGeburtstag"},
                                           {u"", "OhneGeburtstag"},
                                           {u"03.01.79", "Unlesbar"},
                                           {u"03.01.", "Unlesbar"},
                                           {u"03..01.1979", "Unlesbar"},
                                           {u"003.01.1979", "Unlesbar"},
                                           {u"03.01.1979.", "Unlesbar"},
                                           {u"3.Jan.1979", "Unlesbar"},
                                       });
    // Without a second argument the first number is the month, so "1/3/1979" is 3 January.
    // "31/12/1999" becomes day 12 and month 31, which is impossible.
    Pruefen([](rtl::TextView w) { return kontakte::SchraegstrichDatumLesen(w); },
            {
                {u"1/3/1979", "Ok 3.1.1979"},
                {u"12/31/1999", "Ok 31.12.1999"},
                {u"31/12/1999", "Unmoeglich 12.31.1999"},
                {u"0/0/00", "OhneGeburtstag"},
                {u"1/3/79", "Unlesbar"},
            });
    // With false the day comes first, and the year 1604 again reads as no year.
    Pruefen([](rtl::TextView w) { return kontakte::SchraegstrichDatumLesen(w, false); },
            {
                {u"1/3/1979", "Ok 1.3.1979"},
                {u"31/12/1999", "Ok 31.12.1999"},
                {u"12/31/1999", "Unmoeglich 12.31.1999"},
                {u"19/6/1604", "OhneJahr 19.6.0"},
            });
}

// What a date A/B/JJJJ proves of its order, and whether the order matters for it.
TEST(Datum, SchraegstrichFolge) {
    using kontakte::TFolge;
    // A first number above 12 proves the day comes first, and a second number above 12 proves the
    // month does. Mehrdeutig holds only when both orders give different valid dates: 3/4 does, 5/5
    // gives the same date either way, and 13/13 and 32/3 are valid in neither order.
    const struct {
        rtl::TextView Wert;
        TFolge Folge;
        bool Mehrdeutig;
    } faelle[] = {
        {u"14/3/1980", TFolge::TagZuerst, false},
        {u"3/14/1980", TFolge::MonatZuerst, false},
        {u"3/4/1975", TFolge::Offen, true},
        {u"5/5/1975", TFolge::Offen, false},    // the same either way
        {u"13/13/1975", TFolge::Offen, false},  // impossible either way
        {u"32/3/1975", TFolge::Offen, false},
        {u"0/0/00", TFolge::Offen, false},
        {u"14.3.1980", TFolge::Offen, false},
        {u"", TFolge::Offen, false},
    };
    for (const auto& fall : faelle) {
        const std::string wert = testing::PrintToString(std::u16string(fall.Wert));
        EXPECT_EQ(kontakte::SchraegstrichFolge(fall.Wert), fall.Folge) << wert;
        EXPECT_EQ(kontakte::SchraegstrichMehrdeutig(fall.Wert), fall.Mehrdeutig) << wert;
    }
}

// TeileLesen takes day, month and year as separate fields, trimmed and with leading zeros allowed.
// An empty year gives OhneJahr with year 0, and all three empty gives no birthday. An empty day
// with the other two given, or a month name, is unreadable.
TEST(Datum, Teile) {
    EXPECT_EQ(Zeigen(kontakte::TeileLesen(u"3", u"1", u"1979")), "Ok 3.1.1979");
    EXPECT_EQ(Zeigen(kontakte::TeileLesen(u" 03 ", u"01", u"")), "OhneJahr 3.1.0");
    EXPECT_EQ(Zeigen(kontakte::TeileLesen(u"29", u"2", u"2023")), "Unmoeglich 29.2.2023");
    EXPECT_EQ(kontakte::TeileLesen(u"", u"", u"").Befund, TBefund::OhneGeburtstag);
    EXPECT_EQ(kontakte::TeileLesen(u"3", u"Jan", u"1979").Befund, TBefund::Unlesbar);
    EXPECT_EQ(kontakte::TeileLesen(u"", u"1", u"1979").Befund, TBefund::Unlesbar);
}

}  // namespace
