/*
 * Checks how wk::TParamClass splits program arguments into files and switches. It gets a platform,
 * optional prepared words, the set of switch characters and an upper-casing flag. An argument
 * splits at '|' into words with outer blanks trimmed. A switch character starts a switch that runs
 * to the next switch character or to the end, blanks included. Files and switches are read through
 * 1-based indexes up to their counts.
 */
#include "lib/WkParameter.h"

#include <gtest/gtest.h>

#include "FakePlattform.h"

namespace {

using rtl::Text;
using V = std::vector<Text>;

// The files and switches read from one TParamClass, in index order.
struct TAufteilung {
    V Dateien;
    V Parameter;
};

// Uses '/' as the only switch character, no prepared words and upper-casing on, so the switch
// cases below need only the platform's arguments.
TAufteilung Aufteilen(test::TFakePlattform& plattform) {
    wk::TCharSet zeichen;
    zeichen.set(u'/');
    const wk::TParamClass parameter(plattform, {}, zeichen, true);
    TAufteilung ergebnis;
    for (int i = 1; i <= parameter.DateienCount(); ++i)
        ergebnis.Dateien.push_back(parameter.GetDateien(i));
    for (int i = 1; i <= parameter.ParameterCount(); ++i) {
        ergebnis.Parameter.push_back(parameter.GetParameter(i));
    }
    return ergebnis;
}

struct TParameterFall {
    std::vector<rtl::TextView> Argumente;
    V Dateien;
    V Parameter;
};

class ParamClass : public testing::TestWithParam<TParameterFall> {};

TEST_P(ParamClass, TeiltInDateienUndSchalter) {
    test::TFakePlattform plattform;
    // Only the case's arguments are read; each is marked false, so it may be split at '|' and at
    // switch characters.
    plattform.FArgumente.clear();
    for (rtl::TextView argument : GetParam().Argumente) {
        plattform.FArgumente.push_back({Text(argument), false});
    }
    const TAufteilung ergebnis = Aufteilen(plattform);
    EXPECT_EQ(ergebnis.Dateien, GetParam().Dateien);
    EXPECT_EQ(ergebnis.Parameter, GetParam().Parameter);
}

// Examples: "abc/x/y" gives the file abc and the switches /X and /Y. "/hilfe" raises only the
// letter after '/'. "//x" gives a lone "/" and then "/X". Empty or blank arguments give nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ParamClass,
    testing::Values(TParameterFall{{u"Daten.txt"}, {u"Daten.txt"}, {}},
                    TParameterFall{{u"/h"}, {}, {u"/H"}}, TParameterFall{{u"/?"}, {}, {u"/?"}},
                    TParameterFall{{u"/hilfe"}, {}, {u"/Hilfe"}},
                    TParameterFall{{u"/ähm"}, {}, {u"/Ähm"}},
                    TParameterFall{{u"abc/x/y"}, {u"abc"}, {u"/X", u"/Y"}},
                    TParameterFall{{u"//x"}, {}, {u"/", u"/X"}}, TParameterFall{{u"/"}, {}, {u"/"}},
                    TParameterFall{{u"a|b"}, {u"a", u"b"}, {}},
                    TParameterFall{{u"||a||"}, {u"a"}, {}},
                    TParameterFall{{u"", u"   ", u"\t"}, {}, {}},
                    TParameterFall{{u"  Daten.txt  ", u" 9"}, {u"Daten.txt", u"9"}, {}},
                    TParameterFall{{u"/x abc"}, {}, {u"/X abc"}},
                    TParameterFall{{u"a /b", u"c"}, {u"a", u"c"}, {u"/B"}},
                    // Whole code units: U+017C is a letter, U+012F is no switch character.
                    TParameterFall{{u"Ro\u017Cn\u00F3w.txt"}, {u"Ro\u017Cn\u00F3w.txt"}, {}},
                    TParameterFall{{u"a\u012Fb"}, {u"a\u012Fb"}, {}}),
    [](const auto& parameter) { return std::to_string(parameter.index); });

TEST(ParamClass, GanzeArgumenteBleibenUngeteilt) {
    test::TFakePlattform plattform;
    // Arguments marked true stay whole and untrimmed, even with '/' or '|' in them. The one marked
    // false still splits into the file "daten" and the switch "/X".
    plattform.FArgumente = {{u"daten/liste.txt", true}, {u" a|b ", true}, {u"daten/x", false}};
    const TAufteilung ergebnis = Aufteilen(plattform);
    EXPECT_EQ(ergebnis.Dateien, (V{u"daten/liste.txt", u" a|b ", u"daten"}));
    EXPECT_EQ(ergebnis.Parameter, V{u"/X"});
}

TEST(ParamClass, VorbereiteteWoerterStattKommandozeile) {
    test::TFakePlattform plattform;
    plattform.ArgumenteSetzen({u"wird/nicht/gelesen"});
    wk::TCharSet zeichen;
    zeichen.set(u'-');
    // The prepared words take the place of the command line. With '-' as the switch character,
    // "b-c" gives the file b and the switch -c.
    const wk::TParamClass parameter(plattform, wk::ParameterListe(u"a|-x|b-c"), zeichen, false);
    EXPECT_EQ(parameter.DateienCount(), 2);
    EXPECT_EQ(parameter.GetDateien(2), u"b");
    EXPECT_EQ(parameter.ParameterCount(), 2);
    EXPECT_EQ(parameter.GetParameter(1), u"-x");  // no upper-casing asked for
    EXPECT_EQ(parameter.GetParameter(2), u"-c");
}

TEST(ParamClass, IndexAusserhalbGibtLeerenText) {
    test::TFakePlattform plattform;
    plattform.ArgumenteSetzen({u"a", u"/b"});
    wk::TCharSet zeichen;
    zeichen.set(u'/');
    const wk::TParamClass parameter(plattform, {}, zeichen, true);
    // Index 0, a negative index and one past the count all give empty text.
    EXPECT_EQ(parameter.GetDateien(0), u"");
    EXPECT_EQ(parameter.GetDateien(2), u"");
    EXPECT_EQ(parameter.GetParameter(-1), u"");
    EXPECT_EQ(parameter.GetParameter(2), u"");
}

}  // namespace
