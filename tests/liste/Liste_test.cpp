// Kept lines: one buffer and the line ends, with the units of UTF-16 lines.
#include "liste/Liste.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// TListe keeps each appended line's bytes, empty ones included, together with the pointer to
// UTF-16 units given with it. Lines appended with nullptr keep nullptr.
TEST(Liste, BehaeltZeilenMitIhrenEinheiten) {
    liste::TListe liste;
    const char16_t einheiten[] = u"xyz";
    liste.Anhaengen({"ab", nullptr});
    liste.Anhaengen({"", nullptr});
    liste.Anhaengen({"cde", nullptr});
    ASSERT_EQ(liste.Count(), 3u);
    EXPECT_EQ(liste.Zeile(0).Bytes, "ab");
    EXPECT_EQ(liste.Zeile(1).Bytes, "");
    EXPECT_EQ(liste.Zeile(2).Bytes, "cde");
    EXPECT_EQ(liste.Zeile(2).Einheiten, nullptr);

    liste::TListe utf16;
    // The bytes are kept as given, while Einheiten points into the units array, so the units are
    // read through the pointer rather than from the bytes.
    utf16.Anhaengen({"\xFFy", einheiten});
    utf16.Anhaengen({"z", einheiten + 2});
    const char16_t* const erste = utf16.Zeile(0).Einheiten;
    const char16_t* const zweite = utf16.Zeile(1).Einheiten;
    ASSERT_TRUE(erste != nullptr && zweite != nullptr);
    EXPECT_EQ(std::u16string_view(erste, 2), u"xy");
    EXPECT_EQ(std::u16string_view(zweite, 1), u"z");
}

}  // namespace
