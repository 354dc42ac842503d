// Writing a result: standard output or a file replaced as a whole.
#include "begleiter/gemeinsam/Ausgabe.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "begleiter/gemeinsam/Befehlszeile.h"
#include "begleiter/gemeinsam/Begleiter.h"
#include "begleiter/gemeinsam/Eingabe.h"
#include "liste/Exitstatus.h"
#include "rtl/Fehler.h"
#include "tests/FakePlattform.h"

namespace {

using gemeinsam::TOption;
using rtl::Text;

TEST(Ausgabe, StandardausgabeOderDatei) {
    test::TFakePlattform plattform;
    constexpr std::array<TOption, 0> keine{};
    const gemeinsam::TProgrammangaben angaben{u"geburtstag-probe", u"", keine};
    gemeinsam::TBegleiter begleiter(plattform, angaben);

    // The name "-" means standard output; the string_view of length 3 keeps its NUL byte, which
    // must reach the output unchanged.
    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"-", std::string_view("a\0b", 3)));
    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"-", "c"));
    // Two writes to standard output append to each other.
    EXPECT_EQ(plattform.FAusgabeBytes, std::string("a\0bc", 4));

    // Any other name replaces that file's contents and reports nothing.
    EXPECT_TRUE(gemeinsam::ErgebnisSchreiben(begleiter, u"liste.txt", "neu"));
    EXPECT_EQ(plattform.FDateien[u"liste.txt"], "neu");
    EXPECT_EQ(plattform.FFehlerausgabe, u"");

    // Makes the fake fail the replacement with error 28. The call returns false, the old contents
    // stay whole, and the failure goes to error output behind the program name.
    plattform.FErsetzenFehler = 28;
    EXPECT_FALSE(gemeinsam::ErgebnisSchreiben(begleiter, u"liste.txt", "anders"));
    EXPECT_EQ(plattform.FDateien[u"liste.txt"], "neu");
    EXPECT_EQ(plattform.FFehlerausgabe,
              u"geburtstag-probe: Die Datei \"liste.txt\" konnte nicht geschrieben werden: "
              u"Systemfehler 28 (Fehlercode 28).\n");
}

}  // namespace
