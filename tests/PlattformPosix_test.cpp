// The POSIX platform against the real system: files, leases, arguments, locales.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "lib/WkReplace.h"
#include "plattform/Plattform.h"

namespace {

namespace fs = std::filesystem;
using rtl::Text;

class PlattformPosix : public testing::Test {
  protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("geburtstag-test-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    std::unique_ptr<plattform::TPlattform> Erzeugen(std::vector<std::string> argumente = {}) {
        argumente.insert(argumente.begin(), "geburtstag");
        std::vector<char*> argv;
        for (std::string& argument : argumente) argv.push_back(argument.data());
        argv.push_back(nullptr);
        return plattform::PlattformErzeugen(static_cast<int>(argumente.size()), argv.data());
    }

    // Text of a path in this folder, as UTF-8 bytes decode.
    Text Pfad(const std::string& name) const {
        const std::string bytes = (ordner / name).string();
        return Text(bytes.begin(), bytes.end());
    }

    void Schreiben(const std::string& name, const std::string& inhalt) const {
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
    }

    fs::path ordner;
};

TEST_F(PlattformPosix, DateiExistiertNurFuerDateien) {
    const auto plattform = Erzeugen();
    Schreiben("a.txt", "x");
    fs::create_directory(ordner / "d");
    fs::create_symlink(ordner / "a.txt", ordner / "link");
    fs::create_symlink(ordner / "weg", ordner / "toter-link");
    EXPECT_TRUE(plattform->DateiExistiert(Pfad("a.txt")));
    EXPECT_TRUE(plattform->DateiExistiert(Pfad("link")));
    EXPECT_FALSE(plattform->DateiExistiert(Pfad("d")));
    EXPECT_FALSE(plattform->DateiExistiert(Pfad("toter-link")));
    EXPECT_FALSE(plattform->DateiExistiert(Pfad("fehlt")));
}

TEST_F(PlattformPosix, DateiLesen) {
    const auto plattform = Erzeugen();
    const std::string inhalt("Anna | 1.2.1990\0\xFF\r\n", 19);
    Schreiben("a.txt", inhalt);
    std::string bytes;
    ASSERT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("a.txt"), bytes), plattform::TLesen::Ok);
    EXPECT_EQ(bytes, inhalt);

    Schreiben("leer.txt", "");
    ASSERT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("leer.txt"), bytes),
              plattform::TLesen::Ok);
    EXPECT_EQ(bytes, "");

    fs::create_directory(ordner / "d");
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("d"), bytes), plattform::TLesen::Fehler);
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("fehlt"), bytes),
              plattform::TLesen::Fehler);
}

TEST_F(PlattformPosix, DateiLesenInStuecken) {
    // A file of several pieces arrives whole and in order, in pieces no larger than the
    // read buffer; a failing read hands over no piece.
    const auto plattform = Erzeugen();
    std::string inhalt;
    for (int i = 0; inhalt.size() < 200000; ++i) {
        inhalt += "Person " + std::to_string(i) + " | 1.2.1990\r\n";
    }
    Schreiben("gross.txt", inhalt);
    std::string bytes;
    std::size_t stuecke = 0;
    std::size_t groesstes = 0;
    ASSERT_EQ(plattform->DateiLesen(Pfad("gross.txt"),
                                    [&](std::span<char> stueck) {
                                        EXPECT_FALSE(stueck.empty());
                                        ++stuecke;
                                        groesstes = std::max(groesstes, stueck.size());
                                        bytes.append(stueck.data(), stueck.size());
                                    }),
              plattform::TLesen::Ok);
    EXPECT_EQ(bytes, inhalt);
    EXPECT_GE(stuecke, 4u);
    EXPECT_LE(groesstes, std::size_t{1} << 16);
    stuecke = 0;
    EXPECT_EQ(plattform->DateiLesen(Pfad("fehlt"), [&](std::span<char>) { ++stuecke; }),
              plattform::TLesen::Fehler);
    EXPECT_EQ(stuecke, 0u);
}

TEST_F(PlattformPosix, ZuGrosseOderEndloseEingabe) {
    const auto plattform = Erzeugen();
    Schreiben("gross.txt", "");
    fs::resize_file(ordner / "gross.txt", (std::uintmax_t{1} << 30) + 1);  // sparse
    std::string bytes;
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("gross.txt"), bytes),
              plattform::TLesen::Fehler);
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, u"/dev/zero", bytes),
              plattform::TLesen::Fehler);
    EXPECT_LT(bytes.capacity(), std::size_t{1} << 31);
}

TEST_F(PlattformPosix, DateiZumSchreibenGeoeffnetIstGesperrt) {
    const auto plattform = Erzeugen();
    Schreiben("a.txt", "Anna | 1.2.1990\n");
    std::string bytes;
    {
        std::ofstream schreiber(ordner / "a.txt", std::ios::app);
        ASSERT_TRUE(schreiber.is_open());
        EXPECT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("a.txt"), bytes),
                  plattform::TLesen::Fehler);
    }
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("a.txt"), bytes), plattform::TLesen::Ok);
    // The lease is given back after reading: the file can be written again at once.
    std::ofstream(ordner / "a.txt", std::ios::app) << "Bernd | 2.3.1980\n";
    ASSERT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("a.txt"), bytes), plattform::TLesen::Ok);
    EXPECT_EQ(bytes, "Anna | 1.2.1990\nBernd | 2.3.1980\n");
}

TEST_F(PlattformPosix, Argumente) {
    Schreiben("M\xFCller.txt", "");  // a name in Windows-1252, not UTF-8
    Schreiben("a|b", "");
    const std::string altesNamen = (ordner / "M\xFCller.txt").string();
    const auto plattform =
        Erzeugen({"--help", "-h", "/x", "daten/fehlt.txt", altesNamen, (ordner / "a|b").string(),
                  "J\xC3\xB6rg", (ordner / "fehlt.txt").string(), (ordner / "a|b/x").string()});
    const std::vector<plattform::TArgument> argumente = plattform->Argumente();
    ASSERT_EQ(argumente.size(), 9u);
    EXPECT_EQ(argumente[0].Text, u"/?");
    EXPECT_EQ(argumente[1].Text, u"/?");
    EXPECT_EQ(argumente[2].Text, u"/x");
    EXPECT_FALSE(argumente[3].Ganz);
    EXPECT_TRUE(argumente[4].Ganz);
    EXPECT_TRUE(argumente[4].Text.ends_with(u"/Müller.txt"));
    EXPECT_TRUE(argumente[5].Ganz);
    EXPECT_EQ(argumente[6].Text, u"Jörg");
    EXPECT_FALSE(argumente[6].Ganz);
    // Missing, but in an existing folder: a file name all the same; behind a file: switches.
    EXPECT_TRUE(argumente[7].Ganz);
    EXPECT_FALSE(argumente[8].Ganz);
    // The file opens with the argument's own bytes.
    EXPECT_TRUE(plattform->DateiExistiert(argumente[4].Text));
    std::string bytes;
    EXPECT_EQ(plattform::DateiGanzLesen(*plattform, argumente[4].Text, bytes),
              plattform::TLesen::Ok);
}

// The rules above look at the argument trimmed, as the program uses it: the help options
// and a path taken whole, which is then the trimmed text and opens with the trimmed bytes.
TEST_F(PlattformPosix, ArgumenteGetrimmt) {
    Schreiben("a.txt", "");
    Schreiben("M\xFCller.txt", "");
    // Built with append: g++ 12 at -O3 warns falsely about " " + std::string.
    const std::string datei = (ordner / "a.txt").string();
    const std::string vorn = std::string(" ").append(datei);
    const std::string fehlt = std::string(" ").append((ordner / "fehlt.txt").string());
    const std::string altesNamen = (ordner / "M\xFCller.txt").string();
    const auto plattform =
        Erzeugen({" --help", "-h\t", vorn, datei + "\r\n", fehlt, altesNamen + " ", " /x"});
    const std::vector<plattform::TArgument> argumente = plattform->Argumente();
    ASSERT_EQ(argumente.size(), 7u);
    EXPECT_EQ(argumente[0].Text, u"/?");
    EXPECT_EQ(argumente[1].Text, u"/?");
    for (const std::size_t i : {2u, 3u}) {
        EXPECT_TRUE(argumente[i].Ganz) << i;
        EXPECT_EQ(argumente[i].Text, Pfad("a.txt")) << i;
    }
    EXPECT_TRUE(argumente[4].Ganz);
    EXPECT_EQ(argumente[4].Text, Pfad("fehlt.txt"));
    EXPECT_TRUE(argumente[5].Ganz);
    EXPECT_TRUE(argumente[5].Text.ends_with(u"/Müller.txt"));
    EXPECT_TRUE(plattform->DateiExistiert(argumente[5].Text));
    EXPECT_FALSE(argumente[6].Ganz);
}

// For the companions: a value joined to its option opens with the argument's own bytes, and
// one file under several names is one file.
TEST_F(PlattformPosix, DateienDerBegleiter) {
    const std::string altesNamen = (ordner / "M\xFCller.ics").string();
    const auto plattform = Erzeugen({"--ausgabe=" + altesNamen});
    const Text wert = plattform->Befehlsargumente().at(0).substr(10);
    EXPECT_EQ(plattform->DateiErsetzen(wert, "x"), 0);
    EXPECT_TRUE(fs::exists(altesNamen));

    Schreiben("a.txt", "x");
    fs::create_symlink(ordner / "a.txt", ordner / "verweis");
    fs::create_hard_link(ordner / "a.txt", ordner / "zweitname");
    Schreiben("b.txt", "x");
    EXPECT_TRUE(plattform->DieselbeDatei(Pfad("a.txt"), Pfad("verweis")));
    EXPECT_TRUE(plattform->DieselbeDatei(Pfad("zweitname"), Pfad("./a.txt")));
    EXPECT_FALSE(plattform->DieselbeDatei(Pfad("a.txt"), Pfad("b.txt")));
    EXPECT_FALSE(plattform->DieselbeDatei(Pfad("fehlt"), Pfad("fehlt")));
}

// Writing fails after the new file beside the target exists (here at the size limit that
// `ulimit -f` sets): the old file is as it was, a missing one is not created, and no
// ".NAME.XXXXXX" is left beside it.
TEST_F(PlattformPosix, ErsetzenScheitertOhneReste) {
    const auto plattform = Erzeugen();
    Schreiben("liste.txt", "Anna | 3.1.1979\n");
    const std::string gross(100000, 'x');
    ::rlimit grenze{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &grenze), 0);
    ::rlimit klein = grenze;
    klein.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const int ersetzt = plattform->DateiErsetzen(Pfad("liste.txt"), gross);
    const int neu = plattform->DateiErsetzen(Pfad("neu.txt"), gross);
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    EXPECT_EQ(ersetzt, EFBIG);
    EXPECT_EQ(neu, EFBIG);
    std::vector<std::string> namen;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    EXPECT_EQ(namen, std::vector<std::string>{"liste.txt"});
    std::string bytes;
    ASSERT_EQ(plattform::DateiGanzLesen(*plattform, Pfad("liste.txt"), bytes),
              plattform::TLesen::Ok);
    EXPECT_EQ(bytes, "Anna | 3.1.1979\n");
}

// A folder's entries: each with its name and kind, a link to a folder as neither; a name in
// bytes that are not UTF-8 opens by the path the listing gave; a file or nothing is no folder.
TEST_F(PlattformPosix, OrdnerLesen) {
    const auto plattform = Erzeugen();
    Schreiben("a.vcf", "x");
    Schreiben("M\xFCller.vcf", "latin1");
    fs::create_directory(ordner / "unter");
    fs::create_directory_symlink(ordner / "unter", ordner / "zurueck");
    fs::create_symlink(ordner / "a.vcf", ordner / "b.vcf");
    int fehler = -1;
    const auto eintraege = plattform->OrdnerLesen(Pfad(""), fehler);
    ASSERT_TRUE(eintraege.has_value());
    EXPECT_EQ(fehler, 0);
    using TArt = plattform::TPlattform::TOrdnereintrag::TArt;
    std::map<Text, TArt> arten;
    for (const auto& eintrag : *eintraege) {
        arten[eintrag.Name] = eintrag.Art;
        EXPECT_EQ(eintrag.Pfad, Pfad("") + eintrag.Name);
        if (eintrag.Name.starts_with(u"M")) {
            std::string bytes;
            EXPECT_EQ(plattform::DateiGanzLesen(*plattform, eintrag.Pfad, bytes),
                      plattform::TLesen::Ok);
            EXPECT_EQ(bytes, "latin1");
        }
    }
    EXPECT_EQ(arten, (std::map<Text, TArt>{{u"a.vcf", TArt::Datei},
                                           {u"b.vcf", TArt::Datei},
                                           {u"M\u00FCller.vcf", TArt::Datei},
                                           {u"unter", TArt::Ordner},
                                           {u"zurueck", TArt::Anderes}}));
    EXPECT_FALSE(plattform->OrdnerLesen(Pfad("a.vcf"), fehler).has_value());
    EXPECT_EQ(fehler, 0);
    EXPECT_FALSE(plattform->OrdnerLesen(Pfad("fehlt"), fehler).has_value());
    EXPECT_EQ(fehler, 0);
}

TEST_F(PlattformPosix, Programmname) {
    EXPECT_EQ(Erzeugen()->Programmname(), u"geburtstag_plattform_tests");
}

// The platform reads the locale from the environment when it is made.
class PlattformLocale : public testing::Test {
  protected:
    std::unique_ptr<plattform::TPlattform> Unter(const char* locale) {
        ::setenv("LC_ALL", locale, 1);
        char name[] = "geburtstag";
        char* argv[] = {name, nullptr};
        auto plattform = plattform::PlattformErzeugen(1, argv);
        return plattform;
    }
    void TearDown() override { ::unsetenv("LC_ALL"); }

    // The adjusted table, or nothing when the locale is not installed.
    std::optional<rtl::TDatumsnamen> Namen(const char* locale) {
        const auto plattform = Unter(locale);
        if (std::string(std::setlocale(LC_TIME, nullptr)) != locale) return std::nullopt;
        rtl::TDatumsnamen namen = plattform->Datumsnamen();
        wk::TagesnamenKuerzen(namen);
        wk::MonatsnamenErsetzen(namen, *plattform);
        return namen;
    }
};

// Missing locales fail in CI, which generates them, and are skipped elsewhere.
#define LOCALE_NAMEN(variable, locale)                                                 \
    const std::optional<rtl::TDatumsnamen> variable = Namen(locale);                   \
    if (!variable) {                                                                   \
        if (std::getenv("CI") != nullptr) FAIL() << "locale " << locale << " missing"; \
        GTEST_SKIP() << "locale " << locale << " is not installed";                    \
    }

TEST_F(PlattformLocale, EingebauteTabelleUnterC) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        LOCALE_NAMEN(namen, locale);
        EXPECT_EQ(namen->KurzeTage[3], u"Mi");
        EXPECT_EQ(namen->KurzeMonate[0], u"Jän");
        EXPECT_EQ(namen->KurzeMonate[2], u"Mär");
        EXPECT_EQ(namen->LangeMonate[0], u"Jänner");
    }
}

TEST_F(PlattformLocale, DeutscheUndOesterreichischeNamen) {
    for (const char* locale : {"de_DE.UTF-8", "de_AT.UTF-8", "de_DE.ISO-8859-1"}) {
        LOCALE_NAMEN(namen, locale);
        EXPECT_EQ(namen->KurzeTage[0], u"So") << locale;
        EXPECT_EQ(namen->KurzeMonate[0], u"Jän") << locale;
        EXPECT_EQ(namen->KurzeMonate[2], u"Mär") << locale;
        EXPECT_EQ(namen->LangeMonate[0], u"Jänner") << locale;
        EXPECT_EQ(namen->LangeMonate[2], u"März") << locale;
        EXPECT_EQ(wk::DatumText(*rtl::TagesnummerAus(2025, 4, 2), *namen), u"Mi, 02. Apr. 2025");
    }
}

TEST_F(PlattformLocale, EnglischeNamen) {
    LOCALE_NAMEN(namen, "en_US.UTF-8");
    EXPECT_EQ(namen->KurzeTage[3], u"Wed");
    EXPECT_EQ(namen->KurzeMonate[0], u"Jän");  // "Jan" is adjusted in every language
    EXPECT_EQ(namen->KurzeMonate[2], u"Mar");
    EXPECT_EQ(namen->LangeMonate[0], u"January");
}

TEST_F(PlattformLocale, GrossbuchstabenAuchUnterC) {
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        const auto plattform = Unter(locale);
        EXPECT_EQ(plattform->Grossbuchstaben(u"jänner ÿ ż é ß \U00010428"),
                  u"JÄNNER Ÿ Ż É ß \U00010400")
            << locale;
    }
}

}  // namespace
