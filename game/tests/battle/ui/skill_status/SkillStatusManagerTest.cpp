// The statuses on the skills of the player's items, shown on the item bar's icons.
#include "../../EventFixture.h"

#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/skill_status/SkillStatusBadge.h"
#include "battle/ui/skill_status/SkillStatusContainer.h"
#include "battle/ui/skill_status/SkillStatusHelper.h"
#include "battle/ui/skill_status/SkillStatusIcon.h"
#include "battle/ui/skill_status/SkillStatusManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::MultiID;
using jqv::skillStatus::SkillStatusContainer;
using jqv::skillStatus::SkillStatusHelper;
using jqv::skillStatus::SkillStatusIcon;
using jqv::skillStatus::SkillStatusManager;

// The two IDs differ only in the last number, so they share a picture directory but not a picture.
const MultiID kPoison(1, 2, 3);
const MultiID kHaste(1, 2, 4);

// A status goes in through manager(), is kept by the status manager, and appears as an icon in the
// container on the item bar's slot of that item. The tests compare the two ends: the kept statuses
// and the container's icons.
class SkillStatusManagerTest : public battletest::EventFixture {
protected:
    SkillStatusManager& statuses() { return *manager().getSkillStatusManager(); }
    // Follows the sword's slot only. Nothing in the chain is checked, so the bar must already hold
    // kSword.
    SkillStatusContainer& container()
    {
        return *selector().getItemSelectorView()->getIconByItemUID(kSword)->getSkillStatusContainer();
    }
    // Lists the visible icons in the container's order. Comparing with a list of one therefore
    // also proves that no second icon is visible at the same time.
    std::vector<MultiID> shownIcons()
    {
        std::vector<MultiID> shown;
        for (const auto& pIcon : container().getIcons()) {
            if (pIcon->isShown()) {
                shown.push_back(pIcon->getPictureID());
            }
        }
        return shown;
    }
};

TEST(SkillStatusHelperTest, ThePicturesAreNamedByTheStatusID)
{
    // The ID 1, 2, 3 gives the directory 001_002 and the file 001_002_00003: three digits for the
    // first two numbers, five for the last. The icon's name adds _icon and the badge's does not.
    EXPECT_EQ(SkillStatusHelper::getIconPath(kPoison), "gui/Battle/abnormal/001_002/001_002_00003_icon.dds");
    EXPECT_EQ(SkillStatusHelper::getBadgePath(kPoison), "gui/Battle/abnormal/001_002/001_002_00003.dds");
}

TEST_F(SkillStatusManagerTest, TheItemBarRegistersAndAStatusOfNoItemIsNeitherKeptNorShown)
{
    // The test registers nothing itself; the item bar has already done so by the time the fixture
    // is set up.
    ASSERT_EQ(statuses().getView(), selector().getItemSelectorView());
    // The item UID is 0, which belongs to no item, so the status is dropped before it reaches the
    // list or the bar.
    manager().addSkillStatus(1, 0, 5000, 7, kPoison);
    EXPECT_TRUE(statuses().getStatuses().empty());
    manager().addSkillStatus(2, kSword, 5000, 7, kPoison);
    ASSERT_EQ(statuses().getStatuses().size(), 1u);
    EXPECT_EQ(statuses().getStatuses()[0].value, 7u);
    ASSERT_EQ(container().getIcons().size(), 1u);
    const SkillStatusIcon& icon = *container().getIcons()[0];
    EXPECT_TRUE(icon.isShown()) << "the first icon shows at once";
    // The icon sits 14 units in from the container's right and upper edges.
    EXPECT_EQ(icon.getPosition(), engine::Vec2(container().getContentSize().width - 14.0f,
                                               container().getContentSize().height - 14.0f));
    manager().removeSkillStatus(77);
    EXPECT_EQ(statuses().getStatuses().size(), 1u) << "an unknown status";
}

TEST_F(SkillStatusManagerTest, StatusesSharingAPictureShareOneIconUntilTheLastGoes)
{
    manager().addSkillStatus(1, kSword, 5000, 0, kPoison);
    manager().addSkillStatus(2, kSword, 5000, 0, kPoison);
    ASSERT_EQ(container().getIcons().size(), 1u);
    // References are counted per picture: two statuses with kPoison make one icon with a count of
    // 2, and each removal takes one off.
    EXPECT_EQ(container().getIcons()[0]->getReferences(), 2);
    manager().removeSkillStatus(1);
    EXPECT_EQ(container().getIcons().size(), 1u);
    // The container lets go of the icon with the last status, while the node still fades out under
    // its parent. This reference keeps it alive for the checks after that.
    const engine::RefPtr<SkillStatusIcon> pIcon = container().getIcons()[0];
    manager().removeSkillStatus(2);
    EXPECT_TRUE(container().getIcons().empty());
    EXPECT_TRUE(pIcon->isRemoving());
    m_harness.runFor(0.3);
    EXPECT_EQ(pIcon->getParent(), nullptr) << "gone after fading out";
}

TEST_F(SkillStatusManagerTest, IconsTakeTurnsEverySecondAndRemovingTheShownOneFlipsAtOnce)
{
    manager().addSkillStatus(1, kSword, 60000, 0, kPoison);
    manager().addSkillStatus(2, kSword, 60000, 0, kHaste);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kPoison}) << "the second waits for the flip";
    // The extra 0.05 s puts each look just behind a flip: the checks fall at about 1.05 s and 2.05
    // s, with flips due at 1 s and 2 s.
    m_harness.runFor(1.05);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kHaste});
    m_harness.runFor(1.0);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kPoison}) << "round again";

    // Brings the removal to about 2.55 s, in the middle of kPoison's turn.
    m_harness.runFor(0.5);
    manager().removeSkillStatus(1);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kHaste});
    manager().addSkillStatus(3, kSword, 60000, 0, kPoison);
    // On the old clock a flip would have come at 3 s, about 0.45 s after the removal. That kHaste
    // still shows after 0.9 s proves the turn began anew; the next 0.2 s pass the full second.
    m_harness.runFor(0.9);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kHaste}) << "the clock restarted at the removal";
    m_harness.runFor(0.2);
    EXPECT_EQ(shownIcons(), std::vector<MultiID>{kPoison});
}

TEST_F(SkillStatusManagerTest, AStatusEndsWhenTheSequenceClockReachesItsEnd)
{
    // The manager is driven directly with chosen clock values and no frame runs, so the end can be
    // tested to the millisecond.
    const std::uint64_t now = m_pBout->getBoutSequencer()->getClock();
    statuses().addSkillStatus(1, kSword, now + 100, 0, kPoison);
    statuses().addSkillStatus(2, kSword, now + 100000, 0, kHaste);
    statuses().update(now + 99);
    EXPECT_EQ(statuses().getStatuses().size(), 2u);
    statuses().update(now + 100);
    // A status lasts while the clock is below its end: at now + 99 both remain, at now + 100 the
    // first is gone and only status 2 is left.
    ASSERT_EQ(statuses().getStatuses().size(), 1u) << "an end equal to the clock";
    EXPECT_EQ(statuses().getStatuses()[0].status, 2u);
}

TEST_F(SkillStatusManagerTest, ABadgePlaysOnceOverTheIconAndNothingIsKept)
{
    manager().playSkillStatus(kSword, kPoison);
    EXPECT_TRUE(statuses().getStatuses().empty());
    // No status was added, so there are no icons and the badge is the container's only child.
    ASSERT_EQ(container().getChildrenCount(), 1u);
    // Held so that the parent can still be asked for after the badge has removed itself at the end
    // of its animation.
    const engine::RefPtr<engine::Node> pBadge(container().getChildren()[0]);
    EXPECT_FLOAT_EQ(pBadge->getScale(), 2.0f) << "it starts large and unseen";
    EXPECT_EQ(pBadge->getOpacity(), 0);
    // By now the badge has shrunk from double to normal size and become opaque. The size gets a
    // small tolerance, the opacity does not.
    m_harness.runFor(0.4);
    EXPECT_NEAR(pBadge->getScale(), 1.0f, 0.02f);
    EXPECT_EQ(pBadge->getOpacity(), 255);
    m_harness.runFor(1.6);
    EXPECT_EQ(pBadge->getParent(), nullptr);
}

TEST_F(SkillStatusManagerTest, TerminatingForgetsTheBarFirst)
{
    manager().addSkillStatus(1, kSword, 60000, 0, kPoison);
    statuses().terminate();
    EXPECT_TRUE(statuses().getStatuses().empty());
    // The view is dropped before the statuses are cleared, so no removal reaches the container and
    // its icon stays.
    EXPECT_EQ(container().getIcons().size(), 1u) << "the bar is not told";
}

} // namespace
