/*
 * Exercises how an avatar gathers the ".info" files of its worn items and turns the names inside
 * them into sets of parts to hide. The tests store a shape, start the reading with an apply or a
 * play, and then run the harness until the avatar stops loading. The pending count and the hidden
 * sets belong to one avatar, while the file cache is shared, so a file read for one avatar is
 * answered at once for the next.
 */
#include "AvatarFixture.h"

#include "field_avatar/AvatarInfoTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using jqv::Avatar;
using jqv::AvatarInfoTable;
using jqv::AvatarTrippleID;
using jqv::PBID;

const std::string kUpperInfo = "avatar/eqp_012_003_001_m/eqp_012_003_001_m.info";

class AvatarInfoTableTest : public avatartest::AvatarFixture {
protected:
    // An avatar in the fixture's shape with every site set to `site` but the upper one.
    Avatar& shownWith(int site)
    {
        // The shape is stored without being applied; reading starts when the test calls
        // applyAvatar or playMotion.
        Avatar& shown = avatar();
        jqv::ShapeInfo shape = avatartest::dressedShape();
        for (AvatarTrippleID& each : shape.getSites()) {
            each.setID(site);
        }
        // The three numbers pack into one as 12 * 1000000 + 3 * 1000 + 1 = 12003001, the value
        // another test passes as `site`.
        shape.getSites()[2].setID(12, 3, 1);
        shown.getShapeInfo() = shape;
        return shown;
    }
};

TEST_F(AvatarInfoTableTest, SitesWithoutFilesFinishBeforeTheApplyReturns)
{
    start(avatartest::partFiles());
    for (int site : {0, AvatarTrippleID::kEmptySite}) {
        Avatar& shown = avatar();
        jqv::ShapeInfo shape;
        for (AvatarTrippleID& each : shape.getSites()) {
            each.setID(site);
        }
        shown.getShapeInfo() = shape;
        shown.applyAvatarInfo();
        // No harness step runs in between, so a count of zero means that nothing was queued.
        EXPECT_EQ(shown.getAvatarInfoTable().getPendingCount(), 0u) << site;
        EXPECT_FALSE(shown.isLoadingAvatar());
    }
}

TEST_F(AvatarInfoTableTest, AFileIsReadOnceForAllItsSitesAndFillsTheHiddenSets)
{
    start(avatartest::partFiles().file(
        kUpperInfo,
        R"({"hideSkins":{"Upper":["Upper","Hand"],"Lower":["Leg_up"]},"hideLayers":{"Upper":["Lower"]},)"
        R"("hideHairs":["Face","Unknown"]})"));
    // The upper item sits on every queried site, so one file answers all nine entries.
    Avatar& shown = shownWith(12003001);
    ASSERT_TRUE(shown.applyAvatar());
    // The count is of entries waiting for an answer, not of files, so a single read has to settle
    // all nine.
    EXPECT_EQ(shown.getAvatarInfoTable().getPendingCount(), 9u);
    ASSERT_TRUE(m_harness.runUntil([&shown] { return !shown.isLoadingAvatar(); }, 2000));

    const AvatarInfoTable& table = shown.getAvatarInfoTable();
    // Three names give four parts because one short name can stand for several; "Upper" alone
    // gives 53. In the hairs, "Unknown" matches no part and is passed over.
    EXPECT_EQ(table.getHideSkins(), (std::set<PBID>{PBID{39}, PBID{33}, PBID{34}, PBID{53}}));
    EXPECT_EQ(table.getHideLayers(), std::set<PBID>{PBID{40}});
    EXPECT_EQ(table.getHideHairs(), std::set<PBID>{PBID{14}});
}

TEST_F(AvatarInfoTableTest, AFileThatAStorageListsButCannotReadStillEndsTheLoad)
{
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    // Removed after the storage has listed it, so the file still counts as present and the failure
    // comes at the read.
    ASSERT_EQ(std::remove((m_files.path() + "/package/" + kUpperInfo).c_str()), 0);
    Avatar& shown = shownWith(0);
    int finished = 0;
    shown.setLoadingFinishedCallback([&finished](const Avatar&) { ++finished; });
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    // The upper site's skins and layers, both in the one file.
    EXPECT_EQ(shown.getAvatarInfoTable().getPendingCount(), 2u);
    EXPECT_TRUE(shown.isLoadingAvatar());

    ASSERT_TRUE(settle(shown));
    // A failed read must settle its entries like a successful one, or the avatar would stay
    // loading and the callback would not come.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shown.getAvatarInfoTable().getHideSkins().empty());
}

TEST_F(AvatarInfoTableTest, ACallbackThatAppliesAgainRestartsTheTableAndFinishesOnce)
{
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    int warmed = 0;
    Avatar& first = shownWith(0);
    first.setLoadingFinishedCallback([&warmed](const Avatar&) { ++warmed; });
    ASSERT_TRUE(first.playMotion("pc_stand"));
    ASSERT_TRUE(settle(first));

    // With the file cached every apply reads it at once; the callback's apply nests in the first.
    Avatar& shown = shownWith(0);
    std::vector<int> weapons;
    shown.setLoadingFinishedCallback([&weapons](const Avatar& done) {
        weapons.push_back(done.getShapeInfo().getSites()[9].getID());
        // Applying on the first call alone ends the recursion; with the shape unchanged a further
        // applyAvatar would return false.
        if (weapons.size() == 1) {
            Avatar& again = const_cast<Avatar&>(done);
            again.getShapeInfo().getSites()[9].setID(5, 1, 0);
            EXPECT_TRUE(again.applyAvatar());
        }
    });
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    ASSERT_TRUE(settle(shown));

    // The first report sees site 9 as 0, the second as 5 * 1000000 + 1 * 1000 + 0 = 5001000.
    EXPECT_EQ(weapons, (std::vector<int>{0, 5001000}));
    EXPECT_EQ(shown.getAvatarInfoTable().getHideSkins(), std::set<PBID>{PBID{53}});
    EXPECT_FALSE(shown.isLoadingAvatar());
}

TEST(AvatarInfoTableNamesTest, SiteNamesAndPartNames)
{
    EXPECT_EQ(AvatarInfoTable::generateSiteName(jqv::PSID{2}), "Upper");
    EXPECT_EQ(AvatarInfoTable::generateSiteName(jqv::PSID{8}), "Foot");
    EXPECT_EQ(AvatarInfoTable::generateSiteName(jqv::PSID{0}), "");
    std::set<PBID> bases;
    AvatarInfoTable::setBaseIDFromShortNames({"Hand", "Hair_tf", "Nothing"}, bases);
    EXPECT_EQ(bases, (std::set<PBID>{PBID{32}, PBID{33}, PBID{34}}));
    EXPECT_EQ(AvatarInfoTable::makeInfoPath("eqp_012_003_001_f"),
              "avatar/eqp_012_003_001_f/eqp_012_003_001_f.info");
}

} // namespace
