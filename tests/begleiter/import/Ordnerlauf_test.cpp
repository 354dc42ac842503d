// The walk through a folder of vCards, against the in-memory platform.
#include "begleiter/import/Ordnerlauf.h"

#include <gtest/gtest.h>

#include "tests/FakePlattform.h"

namespace {

using rtl::Text;

TEST(Ordnerlauf, JedeVcfDarunterNachPfad) {
    test::TFakePlattform plattform;
    // FVerzeichnisse marks the folders, so vdir/x.vcf is a folder with nothing in it. The
    // extension matches in any case. "vcf", "displayname", the hidden ".vcf" and ".a.vcf", and
    // everything under .git are left out.
    plattform.FVerzeichnisse = {u"vdir",      u"vdir/freunde",        u"vdir/familie",
                                u"vdir/.git", u"vdir/familie/kinder", u"vdir/x.vcf"};
    for (const rtl::TextView datei :
         {u"vdir/freunde/b.vcf", u"vdir/freunde/a.VCF", u"vdir/freunde/displayname",
          u"vdir/freunde/.a.vcf", u"vdir/.git/c.vcf", u"vdir/familie/kinder/z.vcf",
          u"vdir/familie/y.vcf", u"vdir/oben.vcf", u"vdir/.vcf", u"vdir/vcf"}) {
        plattform.FDateien[Text(datei)] = "BEGIN:VCARD\n";
    }
    const std::optional<kontakte::TOrdnerinhalt> inhalt =
        kontakte::OrdnerDurchgehen(plattform, u"vdir");
    // The files come sorted by full path, so kinder/z.vcf comes before familie/y.vcf.
    ASSERT_TRUE(inhalt.has_value());
    // A folder named like a vCard is walked, not read; hidden entries are passed over.
    EXPECT_EQ(inhalt->Dateien,
              (std::vector<Text>{u"vdir/familie/kinder/z.vcf", u"vdir/familie/y.vcf",
                                 u"vdir/freunde/a.VCF", u"vdir/freunde/b.vcf", u"vdir/oben.vcf"}));
    EXPECT_TRUE(inhalt->Unlesbar.empty());

    // A file or a missing path gives no result at all, not an empty one.
    EXPECT_FALSE(kontakte::OrdnerDurchgehen(plattform, u"vdir/oben.vcf").has_value());
    EXPECT_FALSE(kontakte::OrdnerDurchgehen(plattform, u"fehlt").has_value());
}

TEST(Ordnerlauf, ZuTiefVerschachtelt) {
    test::TFakePlattform plattform;
    Text pfad = u"a";
    // Makes Tiefe + 2 nested folders a, a/a and so on, each holding a k.vcf.
    for (int i = 0; i <= kontakte::Tiefe + 1; ++i) {
        plattform.FVerzeichnisse.insert(pfad);
        plattform.FDateien[pfad + u"/k.vcf"] = "";
        pfad += u"/a";
    }
    const std::optional<kontakte::TOrdnerinhalt> inhalt =
        kontakte::OrdnerDurchgehen(plattform, u"a");
    ASSERT_TRUE(inhalt.has_value());
    // The files of the top Tiefe + 1 folders are found; the deepest folder is not read but named
    // once in Unlesbar, with 0 as its second member.
    EXPECT_EQ(inhalt->Dateien.size(), static_cast<std::size_t>(kontakte::Tiefe + 1));
    ASSERT_EQ(inhalt->Unlesbar.size(), 1u);
    EXPECT_EQ(inhalt->Unlesbar[0].second, 0);
}

}  // namespace
