#include "rtl/Bytesuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The plain search that TZeilenbrueche must agree with: the next CR or LF from `ab` on,
// where an LF right after a CR (before `ab` too) belongs to the CR's break.
std::size_t BruchEinfach(std::string_view text, std::size_t ab) {
    for (; ab < text.size(); ++ab) {
        if (text[ab] == '\r') return ab;
        if (text[ab] == '\n' && (ab == 0 || text[ab - 1] != '\r')) return ab;
    }
    return ab;
}

// Bytes of every value, with CR and LF as often as `dichte` in 256 asks.
std::string Zufallsbytes(std::mt19937& zufall, std::size_t laenge, unsigned dichte) {
    std::string text(laenge, '\0');
    for (char& c : text) {
        const unsigned wurf = zufall() % 256;
        c = wurf < dichte ? (wurf % 2 ? '\r' : '\n') : static_cast<char>(zufall() % 256);
    }
    return text;
}

TEST(Bytesuche, MarkenStimmenMitJedemByteUeberein) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 2000; ++runde) {
        const std::string block = Zufallsbytes(zufall, 64, 40);
        std::uint64_t lf;
        std::uint64_t cr;
        rtl::Zeilenendemarken64(block.data(), lf, cr);
        const std::uint32_t hoch = rtl::NichtAsciiMarken16(block.data() + runde % 48);
        for (std::size_t k = 0; k < 64; ++k) {
            ASSERT_EQ((lf >> k) & 1, block[k] == '\n') << k;
            ASSERT_EQ((cr >> k) & 1, block[k] == '\r') << k;
        }
        for (std::size_t k = 0; k < 16; ++k) {
            ASSERT_EQ((hoch >> k) & 1, static_cast<unsigned char>(block[runde % 48 + k]) >= 0x80)
                << k;
        }
    }
}

TEST(Bytesuche, Utf16SchmaelernWieEinheitFuerEinheit) {
    std::mt19937 zufall(5);
    for (int runde = 0; runde < 500; ++runde) {
        // Every length up to a few blocks, units from the whole range and around 0xFF.
        std::u16string einheiten(static_cast<std::size_t>(runde % 70), u'\0');
        for (char16_t& e : einheiten) {
            e = static_cast<char16_t>(zufall() % 2 ? zufall() % 0x10000 : 0xF0 + zufall() % 32);
        }
        std::string schmal(einheiten.size(), '?');
        rtl::Utf16Schmaelern(einheiten.data(), einheiten.size(), schmal.data());
        for (std::size_t k = 0; k < einheiten.size(); ++k) {
            ASSERT_EQ(static_cast<unsigned char>(schmal[k]), std::min<unsigned>(einheiten[k], 0xFF))
                << std::hex << unsigned{einheiten[k]};
        }
    }
}

TEST(Bytesuche, Utf16LesenInBeidenBytefolgen) {
    std::mt19937 zufall(9);
    for (int runde = 0; runde < 400; ++runde) {
        const std::size_t anzahl = static_cast<std::size_t>(runde % 140);
        std::string bytes(2 * anzahl, '\0');
        for (char& b : bytes) b = static_cast<char>(zufall() % 3 ? zufall() % 256 : 0);
        for (const bool gross : {false, true}) {
            // Both builds, SSE2 and (where the processor has it) AVX2.
            for (const auto lesen : {&rtl::Utf16LesenSse2,
#ifdef GEBURTSTAG_AVX2
                                     rtl::HatAvx2() ? &rtl::Utf16LesenAvx2 : &rtl::Utf16LesenSse2,
#endif
                                     &rtl::Utf16Lesen}) {
                std::u16string einheiten(anzahl, u'?');
                std::string schmal(anzahl, '?');
                lesen(bytes.data(), anzahl, gross, einheiten.data(), schmal.data());
                for (std::size_t k = 0; k < anzahl; ++k) {
                    const unsigned erstes = static_cast<unsigned char>(bytes[2 * k]);
                    const unsigned zweites = static_cast<unsigned char>(bytes[2 * k + 1]);
                    const unsigned erwartet = gross ? erstes << 8 | zweites : zweites << 8 | erstes;
                    ASSERT_EQ(unsigned{einheiten[k]}, erwartet) << gross << " " << k;
                    ASSERT_EQ(static_cast<unsigned char>(schmal[k]), std::min(erwartet, 0xFFu));
                }
            }
        }
    }
}

TEST(Bytesuche, KommtVorNurInDenErstenBytes) {
    std::mt19937 zufall(3);
    for (int runde = 0; runde < 3000; ++runde) {
        std::string text(zufall() % 80, 'a');
        for (int k = 0; k < 2 && !text.empty(); ++k) text[zufall() % text.size()] = '|';
        const std::size_t laenge = text.empty() ? 0 : zufall() % (text.size() + 1);
        ASSERT_EQ(rtl::KommtVor('|', text, laenge),
                  text.substr(0, laenge).find('|') != std::string::npos)
            << text << " " << laenge;
    }
}

// Both builds of the break marks, SSE2 and (where the processor has it) AVX2, against the
// rule byte by byte, for stretches of every length around the blocks: short last blocks,
// CR LF across a border, and runs of breaks.
TEST(Bytesuche, ZeilenbruchmarkenJedesByte) {
    std::mt19937 zufall(17);
    for (int runde = 0; runde < 3000; ++runde) {
        std::string text = Zufallsbytes(zufall, runde % 200, runde % 2 ? 40 : 160);
        // Now and then breaks of one form only, as most files have them.
        if (runde % 3 > 0) {
            for (std::size_t k = 0; k < text.size(); ++k) {
                if (text[k] == '\r' || text[k] == '\n') text[k] = runde % 3 == 1 ? '\n' : 'x';
            }
            for (std::size_t k = 0; runde % 3 == 2 && k + 1 < text.size(); k += 17) {
                text[k] = '\r';
                text[k + 1] = '\n';
            }
        }
        std::vector<std::uint64_t> erwartet((text.size() + 63) / 64, 0);
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '\r' || (text[k] == '\n' && (k == 0 || text[k - 1] != '\r'))) {
                erwartet[k / 64] |= std::uint64_t{1} << (k % 64);
            }
        }
        // Only LF, only CR LF with each CR's LF in the stretch, or a mix.
        bool nurCrLf = true;
        for (std::size_t k = 0; k < text.size(); ++k) {
            const bool crDavor = k > 0 && text[k - 1] == '\r';
            const bool lfDanach = k + 1 < text.size() && text[k + 1] == '\n';
            nurCrLf = nurCrLf && (text[k] != '\n' || crDavor) && (text[k] != '\r' || lfDanach);
        }
        const rtl::TBruchform form = text.find('\r') == std::string::npos ? rtl::TBruchform::NurLf
                                     : nurCrLf                            ? rtl::TBruchform::NurCrLf
                                               : rtl::TBruchform::Gemischt;
        std::vector<std::uint64_t> marken(erwartet.size(), ~std::uint64_t{0});
        ASSERT_EQ(rtl::ZeilenbruchmarkenSse2(text, marken.data()), form) << "SSE2, Runde " << runde;
        ASSERT_EQ(marken, erwartet) << "SSE2, Runde " << runde;
#ifdef GEBURTSTAG_AVX2
        if (rtl::HatAvx2()) {
            std::fill(marken.begin(), marken.end(), ~std::uint64_t{0});
            ASSERT_EQ(rtl::ZeilenbruchmarkenAvx2(text, marken.data()), form)
                << "AVX2, Runde " << runde;
            ASSERT_EQ(marken, erwartet) << "AVX2, Runde " << runde;
        }
#endif
    }
}

// The form of the breaks at a stretch's edges: a CR as the last byte has no LF in it.
TEST(Bytesuche, BruchformAnDenRaendern) {
    const std::pair<std::string, rtl::TBruchform> faelle[] = {
        {"", rtl::TBruchform::NurLf},
        {"a\nb", rtl::TBruchform::NurLf},
        {"a\r\nb\r\n", rtl::TBruchform::NurCrLf},
        {"a\r\nb\r", rtl::TBruchform::Gemischt},
        {"\na\r\n", rtl::TBruchform::Gemischt},
        {"a\r\rb\n", rtl::TBruchform::Gemischt},
        {std::string(63, 'a') + "\r", rtl::TBruchform::Gemischt},
        {std::string(62, 'a') + "\r\n", rtl::TBruchform::NurCrLf}};
    for (const auto& [text, form] : faelle) {
        rtl::TBruchmarken marken;
        marken.Setzen(text);
        EXPECT_EQ(marken.Form(), form) << text;
    }
}

struct TBruchFall {
    std::string Text;
    std::size_t Ab;
    std::vector<std::size_t> Brueche;  // then the text's length
};

class Zeilenbrueche : public testing::TestWithParam<TBruchFall> {};

TEST_P(Zeilenbrueche, FindetJedenBruchEinmalDerReiheNach) {
    const TBruchFall& fall = GetParam();
    rtl::TBruchmarken marken;
    marken.Setzen(fall.Text);
    rtl::TZeilenbrueche brueche(marken, fall.Ab);
    std::vector<std::size_t> gefunden;
    do {
        gefunden.push_back(brueche.Naechster());
    } while (gefunden.back() < fall.Text.size());
    EXPECT_EQ(gefunden, fall.Brueche);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeilenbrueche,
    testing::Values(
        TBruchFall{"", 0, {0}}, TBruchFall{"ohne Ende", 0, {9}},
        TBruchFall{"\r\n\n\r", 0, {0, 2, 3, 4}},
        // An LF at the start is a break; one after a CR is not, even where the search
        // begins between the two.
        TBruchFall{"\nx\n", 0, {0, 2, 3}}, TBruchFall{"\r\nx\n", 1, {3, 4}},
        // A break as the last byte of a block, as the first of the next, CR LF across the
        // border, in the short last block, and blocks with none at all between.
        TBruchFall{std::string(63, 'a') + "\n" + std::string(70, 'b') + "\r", 0, {63, 134, 135}},
        TBruchFall{std::string(63, 'a') + "\r\n" + std::string(200, 'b'), 0, {63, 265}},
        TBruchFall{std::string(64, 'a') + "\r\n" + std::string(200, 'b'), 0, {64, 266}},
        TBruchFall{std::string(300, 'x') + "\n", 0, {300, 301}}));

TEST(Zeilenbrueche, GleichenDerEinfachenSucheAuchBeiSpruengen) {
    std::mt19937 zufall(11);
    for (int runde = 0; runde < 3000; ++runde) {
        const std::string text = Zufallsbytes(zufall, zufall() % 300, runde % 3 == 0 ? 2 : 24);
        rtl::TBruchmarken marken;
        marken.Setzen(text);
        rtl::TZeilenbrueche brueche(marken, 0);
        std::size_t ab = 0;
        while (true) {
            const std::size_t bruch = brueche.Naechster();
            ASSERT_EQ(bruch, BruchEinfach(text, ab)) << "Runde " << runde << ", ab " << ab;
            if (bruch == text.size()) break;
            ab = bruch + 1;
            // Sometimes far ahead, past blocks, as a caller that skips blank lines does.
            if (zufall() % 5 == 0) {
                ab = std::min(text.size(), ab + zufall() % 150);
                brueche.Ab(ab);
            }
        }
    }
}

// The run of Utf8ZweibyteLauf as its rule says, byte by byte: whole blocks of 64 bytes of
// ASCII and two-byte sequences, which may pass from one block into the next; a run that
// ends inside a letter ends at its first byte.
std::size_t ZweibyteLaufEinfach(std::string_view text, std::size_t i) {
    bool offen = false;  // the last byte passed is a first byte
    while (i + 64 <= text.size()) {
        bool gut = true;
        bool erstes = offen;
        for (std::size_t k = i; k < i + 64; ++k) {
            const auto c = static_cast<unsigned char>(text[k]);
            const bool folge = c >= 0x80 && c <= 0xBF;
            gut = gut && folge == erstes && (c < 0x80 || folge || (c >= 0xC2 && c <= 0xDF));
            erstes = c >= 0xC2 && c <= 0xDF;
        }
        if (!gut) break;
        offen = erstes;
        i += 64;
    }
    return i - offen;
}

// Both builds of the block check, SSE2 and (where the processor has it) AVX2, against the
// rule: texts of mostly ASCII and two-byte letters, now and then a longer or faulty
// sequence, a lone first or continuation byte, at every place of the blocks.
TEST(Bytesuche, Utf8ZweibyteLaufNachDerRegel) {
    std::mt19937 zufall(13);
    const std::string_view stuecke[] = {"a",
                                        "Z",
                                        " ",
                                        "\xC3\xBC",
                                        "\xC5\x81",
                                        "\xDF\xBF",
                                        "\xC2\x80",
                                        "\xE2\x82\xAC",
                                        "\xE0\xA0\x80",
                                        "\xC3",
                                        "\xBC",
                                        "\xC0\x80",
                                        "\xC1\xBF",
                                        "\xF0\x9F\x8E\x82",
                                        "\xFF"};
    for (int runde = 0; runde < 4000; ++runde) {
        std::string text;
        const std::size_t laenge = zufall() % 400;
        const unsigned selten =
            1 + runde % 7;  // how often in 1000 a piece other than the first five
        // How often in 1000 a two-byte letter: in every other round so rarely that blocks of
        // ASCII alone come before and after blocks with them.
        const unsigned zweibyte = runde % 2 == 0 ? 400 : 20;
        while (text.size() < laenge) {
            const unsigned wurf = zufall() % 1000;
            const std::size_t wahl = wurf < selten              ? 5 + zufall() % 10
                                     : wurf < selten + zweibyte ? 3 + zufall() % 2
                                                                : zufall() % 3;
            text += stuecke[wahl];
        }
        const std::size_t ab = runde % 3 == 0 ? 0 : text.find_first_of("aZ ");
        if (ab == std::string::npos) continue;
        const std::size_t erwartet = ZweibyteLaufEinfach(text, ab);
        ASSERT_EQ(rtl::Utf8ZweibyteLaufSse2(text.data(), ab, text.size()), erwartet) << runde;
#ifdef GEBURTSTAG_AVX2
        if (rtl::HatAvx2()) {
            ASSERT_EQ(rtl::Utf8ZweibyteLaufAvx2(text.data(), ab, text.size()), erwartet) << runde;
        }
#endif
        ASSERT_EQ(rtl::Utf8ZweibyteLauf(text.data(), ab, text.size()), erwartet) << runde;
    }
}

// Blocks of ASCII alone around blocks with letters beyond it: a block that begins without
// the continuation of the first byte that ends the block before breaks the run.
TEST(Bytesuche, Utf8ZweibyteLaufUeberBloeckeNurAusAscii) {
    const std::string ascii(64, 'a');
    const std::pair<std::string, std::size_t> faelle[] = {
        {ascii + ascii, 128},
        {std::string(63, 'a') + "\xC3" + ascii, 63},
        {std::string(63, 'a') + "\xC3\xBC" + std::string(63, 'a') + ascii, 192},
        {ascii + std::string(63, 'a') + "\xC3" + ascii, 127},
        {ascii + std::string(63, 'a') + "\xFF", 64}};
    for (const auto& [text, erwartet] : faelle) {
        ASSERT_EQ(ZweibyteLaufEinfach(text, 0), erwartet) << text;
        EXPECT_EQ(rtl::Utf8ZweibyteLaufSse2(text.data(), 0, text.size()), erwartet) << text;
#ifdef GEBURTSTAG_AVX2
        if (rtl::HatAvx2()) {
            EXPECT_EQ(rtl::Utf8ZweibyteLaufAvx2(text.data(), 0, text.size()), erwartet) << text;
        }
#endif
    }
}

}  // namespace
