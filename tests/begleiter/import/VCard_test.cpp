// vCards as the exporters write them, on decoded lines.
#include "begleiter/import/VCard.h"

#include <gtest/gtest.h>

#include "tests/Hilfen.h"

namespace {

using kontakte::TBefund;
using rtl::Text;

// The contacts as "Name = Befund T.M.J (Wert)" lines.
std::vector<std::string> Lesen(rtl::TextView text) {
    static const char* const befunde[] = {"Ok", "OhneGeburtstag", "OhneJahr", "Unmoeglich",
                                          "Unlesbar"};
    std::vector<std::string> ergebnis;
    for (const kontakte::TKontakt& k : kontakte::VCardLesen(test::Zeilen(text))) {
        ergebnis.push_back(
            test::Utf8(k.Name) + " = " + befunde[static_cast<int>(k.Geburtstag.Befund)] + " " +
            std::to_string(k.Geburtstag.Tag) + "." + std::to_string(k.Geburtstag.Monat) + "." +
            std::to_string(k.Geburtstag.Jahr) + " (" + test::Utf8(k.Wert) + ")");
    }
    return ergebnis;
}

using Erwartet = std::vector<std::string>;

TEST(VCard, GeburtstagInJederForm) {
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

TEST(VCard, NameAusFnSonstAusN) {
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

TEST(VCard, ErkennungAnDerErstenZeile) {
    EXPECT_TRUE(kontakte::IstVCard(u"BEGIN:VCARD"));
    EXPECT_TRUE(kontakte::IstVCard(u" begin : vcard "));
    EXPECT_FALSE(kontakte::IstVCard(u"BEGIN:VCALENDAR"));
    EXPECT_FALSE(kontakte::IstVCard(u"Name,Birthday"));
    EXPECT_FALSE(kontakte::IstVCard(u""));
}

}  // namespace
