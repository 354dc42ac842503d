// vCards as the exporters write them, on decoded lines.
#include "begleiter/import/VCard.h"

#include <gtest/gtest.h>

#include "tests/Hilfen.h"

namespace {

using kontakte::TBefund;
using rtl::Text;

// The contacts as "Name = Befund T.M.J (Wert)" lines.
std::vector<std::string> Lesen(rtl::TextView text) {
    // The first five names, in the order of TBefund's enumerators.
    static const char* const befunde[] = {"Ok", "OhneGeburtstag", "OhneJahr", "Unmoeglich",
                                          "Unlesbar"};
    std::vector<std::string> ergebnis;
    // VCardLesen gets the lines that test::Zeilen makes of the text and gives one contact per
    // card, in the order of the cards.
    for (const kontakte::TKontakt& k : kontakte::VCardLesen(test::Zeilen(text))) {
        // Each line shows the name, the finding with day, month and year, and in brackets the raw
        // value kept in Wert.
        ergebnis.push_back(
            test::Utf8(k.Name) + " = " + befunde[static_cast<int>(k.Geburtstag.Befund)] + " " +
            std::to_string(k.Geburtstag.Tag) + "." + std::to_string(k.Geburtstag.Monat) + "." +
            std::to_string(k.Geburtstag.Jahr) + " (" + test::Utf8(k.Wert) + ")");
    }
    return ergebnis;
}

using Erwartet = std::vector<std::string>;

TEST(VCard, GeburtstagInJederForm) {
    // The VALUE parameter matches in any case and may name a date or a date-time. With
    // X-APPLE-OMIT-YEAR=1604 only a year of 1604 is dropped; another year is kept. A bad day still
    // gives Unmoeglich with day 36, while 29 February is a valid date without year. VALUE=text is
    // unreadable with all numbers 0, and a card without BDAY gives OhneGeburtstag with an empty
    // Wert.
    EXPECT_EQ(Lesen(u"BEGIN:VCARD\nVERSION:3.0\nFN:Anna\nBDAY:1979-01-03\nEND:VCARD\n"
                    u"BEGIN:VCARD\nVERSION:4.0\nFN:Ben\nBDAY:19790103\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Cem\nBDAY;VALUE=date:1979-01-03\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Dora\nBDAY;value=DATE-TIME:1979-01-03T00:00:00Z\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Eva\nBDAY:--1218\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Finn\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-12-18\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Gül\nBDAY;X-APPLE-OMIT-YEAR=1604:1980-12-18\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Gia\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-12-36\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Gil\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-02-29\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Hans\nBDAY;VALUE=text:circa 1800\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Ida\nBDAY:1979-02-29\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Jan\nEND:VCARD\n"),
              (Erwartet{
                  "Anna = Ok 3.1.1979 (1979-01-03)",
                  "Ben = Ok 3.1.1979 (19790103)",
                  "Cem = Ok 3.1.1979 (1979-01-03)",
                  "Dora = Ok 3.1.1979 (1979-01-03T00:00:00Z)",
                  "Eva = OhneJahr 18.12.0 (--1218)",
                  "Finn = OhneJahr 18.12.0 (1604-12-18)",
                  "Gül = Ok 18.12.1980 (1980-12-18)",  // the year is not Apple's stand-in
                  "Gia = Unmoeglich 36.12.0 (1604-12-36)",
                  "Gil = OhneJahr 29.2.0 (1604-02-29)",
                  "Hans = Unlesbar 0.0.0 (circa 1800)",
                  "Ida = Unmoeglich 29.2.1979 (1979-02-29)",
                  "Jan = OhneGeburtstag 0.0.0 ()",
              }));
}

// The day of death and the dates beside the birthday, with what they are called.
TEST(VCard, TodestagUndJahrestage) {
    const std::vector<kontakte::TKontakt> karten = kontakte::VCardLesen(test::Zeilen(
        u"BEGIN:VCARD\nVERSION:4.0\nFN:Hermann\nBDAY:19380304\nDEATHDATE:20200304\n"
        u"ANNIVERSARY:19620818\nEND:VCARD\n"
        u"BEGIN:VCARD\nVERSION:4.0\nFN:Otto\nDEATHDATE;VALUE=text:circa 1800\nEND:VCARD\n"
        u"BEGIN:VCARD\nVERSION:3.0\nFN:Anna\n"
        u"item1.X-ABDATE;type=pref:2005-06-18\nITEM1.X-ABLabel:_$!<Anniversary>!$_\n"
        u"item2.X-ABDATE:2014-09-02\nitem2.X-ABLabel:Geburtstag Lena\n"
        u"item3.X-ABLabel:_$!<Other>!$_\nitem3.X-ABDATE;X-APPLE-OMIT-YEAR=1604:1604-05-01\n"
        u"X-ABDATE:2001-01-01\nitem5.X-ABDATE:2002-02-02\nitem5.X-ABLabel:_$!<Custom>!$_\n"
        u"END:VCARD\n"
        u"BEGIN:VCARD\nVERSION:3.0\nFN:Eva\nX-EVOLUTION-ANNIVERSARY:1999-09-09\n"
        u"X-ANNIVERSARY:1998-08-08\nEND:VCARD\n"));
    ASSERT_EQ(karten.size(), 4u);
    // Shows the finding as its enumerator number: 0 for Ok and 2 for OhneJahr.
    auto zeigen = [](const kontakte::TJahrestag& t) {
        return test::Utf8(t.Bezeichnung) + " " + std::to_string(t.Datum.Tag) + "." +
               std::to_string(t.Datum.Monat) + "." + std::to_string(t.Datum.Jahr) + " " +
               std::to_string(static_cast<int>(t.Datum.Befund));
    };
    auto alle = [&](const kontakte::TKontakt& k) {
        std::vector<std::string> tage;
        for (const kontakte::TJahrestag& t : k.Jahrestage) tage.push_back(zeigen(t));
        return tage;
    };
    // DEATHDATE fills Todestag beside the birthday, and ANNIVERSARY becomes a Jahrestag called
    // "Hochzeit".
    ASSERT_TRUE(karten[0].Todestag.has_value());
    EXPECT_EQ(karten[0].Todestag->Befund, TBefund::Ok);
    EXPECT_EQ(karten[0].Todestag->Jahr, 2020);
    EXPECT_EQ(karten[0].Geburtstag.Jahr, 1938);
    EXPECT_EQ(alle(karten[0]), (Erwartet{"Hochzeit 18.8.1962 0"}));
    // A death date given as text is kept as Unlesbar with its raw value in TodWert. A card without
    // BDAY still gives a contact.
    ASSERT_TRUE(karten[1].Todestag.has_value());
    EXPECT_EQ(karten[1].Todestag->Befund, TBefund::Unlesbar);
    EXPECT_EQ(karten[1].TodWert, u"circa 1800");
    EXPECT_FALSE(karten[2].Todestag.has_value());
    // An X-ABDATE takes its name from the X-ABLabel of the same group. The group name matches in
    // any case, and the label may come before or after the date. The anniversary label becomes
    // "Hochzeit"; the other label and an ungrouped date become "Jahrestag"; a free label stays as
    // written; a bracketed custom label gives the word inside. X-APPLE-OMIT-YEAR works here as in
    // BDAY, and the order follows the date lines.
    EXPECT_EQ(alle(karten[2]),
              (Erwartet{"Hochzeit 18.6.2005 0", "Geburtstag Lena 2.9.2014 0", "Jahrestag 1.5.0 2",
                        "Jahrestag 1.1.2001 0", "Custom 2.2.2002 0"}));
    // X-EVOLUTION-ANNIVERSARY and X-ANNIVERSARY both become "Hochzeit", in the order of the card.
    EXPECT_EQ(alle(karten[3]), (Erwartet{"Hochzeit 9.9.1999 0", "Hochzeit 8.8.1998 0"}));
}

TEST(VCard, NameAusFnSonstAusN) {
    // A non-blank FN wins over N. From N the name is built as prefix, given, additional, family
    // and suffix names, so "Bäcker;Anna;Maria;Dr.;jun." gives "Dr. Anna Maria Bäcker jun.". Commas
    // inside a part give names joined by spaces, and an escaped ';' stays in its part. "\," and
    // "\\" are unescaped.
    EXPECT_EQ(Lesen(u"BEGIN:VCARD\nN:Bäcker;Anna;Maria;Dr.;jun.\nFN:Anna Bäcker\nBDAY:1979-01-03\n"
                    u"END:VCARD\n"
                    u"BEGIN:VCARD\nN:Bäcker;Anna;Maria;Dr.;jun.\nBDAY:1979-01-03\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN: \nN:Muster;Max,Moritz;;;\nBDAY:1979-01-03\nEND:VCARD\n"
                    u"BEGIN:VCARD\nN:Dupont\\;Durand;Renée\nBDAY:1979-01-03\nEND:VCARD\n"
                    u"BEGIN:VCARD\nFN:Meier\\, Hans \\\\ Sohn\nBDAY:1979-01-03\nEND:VCARD\n"),
              (Erwartet{
                  "Anna Bäcker = Ok 3.1.1979 (1979-01-03)",
                  "Dr. Anna Maria Bäcker jun. = Ok 3.1.1979 (1979-01-03)",
                  "Max Moritz Muster = Ok 3.1.1979 (1979-01-03)",
                  "Renée Dupont;Durand = Ok 3.1.1979 (1979-01-03)",
                  "Meier, Hans \\ Sohn = Ok 3.1.1979 (1979-01-03)",
              }));
}

TEST(VCard, ZeilenUndKodierungen) {
    // Folded lines (also in the middle of a character's escape), groups, properties in any
    // case, quoted parameters with ':' and ';', vCard 2.1 quoted-printable with soft breaks
    // and CHARSET (a character of two units among the escapes stays whole), nested cards of
    // 2.1, a card whose END is missing before the next, and text outside every card.
    EXPECT_EQ(
        Lesen(u"Vorspann\n"
              u"begin:vcard\nversion:3.0\nfn:Anna\n  Bäcker\nitem1.BDAY:1979-\n 01-03\nend:vcard\n"
              u"BEGIN:VCARD\nFN;X-X=\"a:b;c\":Ben\nBDAY;VALUE=\"date\":19790103\nEND:VCARD\n"
              u"BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=9F=\n"
              u"=C3=BCr;J=C3=B6rg\nBDAY:19570109\nEND:VCARD\n"
              u"BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:J=F6rg\n"
              u"BDAY:1957-01-09\nEND:VCARD\n"
              u"BEGIN:VCARD\nVERSION:2.1\nFN:Chef\nAGENT:\nBEGIN:VCARD\nFN:Sekretär\n"
              u"BDAY:1990-05-05\nEND:VCARD\nBDAY:1960-06-06\nEND:VCARD\n"
              u"BEGIN:VCARD\nFN:Vergessenes Ende\nBDAY:1980-02-02\n"
              u"BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:M=C3=BCller \U0001F600\n"
              u"BDAY:1981-03-03\nEND:VCARD\n"
              u"BEGIN:VCARD\nFN:Ohne Ende\nBDAY:2001-01-01\n"),
        (Erwartet{
            "Anna Bäcker = Ok 3.1.1979 (1979-01-03)",
            "Ben = Ok 3.1.1979 (19790103)",
            "Jörg ßür = Ok 9.1.1957 (19570109)",
            "Jörg = Ok 9.1.1957 (1957-01-09)",
            "Chef = Ok 6.6.1960 (1960-06-06)",
            "Vergessenes Ende = Ok 2.2.1980 (1980-02-02)",
            "Müller \U0001F600 = Ok 3.3.1981 (1981-03-03)",
            "Ohne Ende = Ok 1.1.2001 (2001-01-01)",
        }));
}

TEST(VCard, KantenDerExporte) {
    const struct {
        rtl::TextView Karte;
        std::string Erwartet;
    } faelle[] = {
        // RFC 6350 folds with a space or a TAB; both are dropped with the line break.
        {u"BEGIN:VCARD\nFN:Anna Ber\n\tg\nBDAY:1979-\n\t01-03\nEND:VCARD\n",
         "Anna Berg = Ok 3.1.1979 (1979-01-03)"},
        // A quoted-printable escape at the very end of the value, also after a soft break.
        {u"BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ren=C3=A9\n"
         u"BDAY:1979-01-03\nEND:VCARD\n",
         "René = Ok 3.1.1979 (1979-01-03)"},
        {u"BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Ren=\n=E9\n"
         u"BDAY:1979-01-03\nEND:VCARD\n",
         "René = Ok 3.1.1979 (1979-01-03)"},
        // Of two BDAY lines the first counts, also when the second would be the better one.
        {u"BEGIN:VCARD\nFN:Anna\nBDAY:1979-01-03\nBDAY:1980-02-04\nEND:VCARD\n",
         "Anna = Ok 3.1.1979 (1979-01-03)"},
        {u"BEGIN:VCARD\nFN:Anna\nBDAY:--0103\nBDAY:1980-02-04\nEND:VCARD\n",
         "Anna = OhneJahr 3.1.0 (--0103)"},
        // \N is a line break as \n is.
        {u"BEGIN:VCARD\nFN:Marie\\NCurie\nBDAY:1867-11-07\nEND:VCARD\n",
         "Marie\nCurie = Ok 7.11.1867 (1867-11-07)"},
        {u"BEGIN:VCARD\nFN:Marie\\nCurie\nBDAY:1867-11-07\nEND:VCARD\n",
         "Marie\nCurie = Ok 7.11.1867 (1867-11-07)"},
    };
    // Each case is one card, so the result must be exactly one line; on a failure the card is
    // printed.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lesen(fall.Karte), Erwartet{fall.Erwartet})
            << testing::PrintToString(Text(fall.Karte));
    }
}

TEST(VCard, ErkennungAnDerErstenZeile) {
    // Only the first line decides. "BEGIN:VCARD" counts in any case, with spaces around the colon
    // and at the ends; another BEGIN or an empty line does not.
    EXPECT_TRUE(kontakte::IstVCard(u"BEGIN:VCARD"));
    EXPECT_TRUE(kontakte::IstVCard(u" begin : vcard "));
    EXPECT_FALSE(kontakte::IstVCard(u"BEGIN:VCALENDAR"));
    EXPECT_FALSE(kontakte::IstVCard(u"Name,Birthday"));
    EXPECT_FALSE(kontakte::IstVCard(u""));
}

}  // namespace
