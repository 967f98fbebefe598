// The sixth-sense icon's count of uses left and its shake.
#include "../../CommandFixture.h"

#include "battle/ui/sixth_sense/SixthSenseIconCounter.h"
#include "battle/ui/sixth_sense/SixthSenseItemSelectorIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

#include <gtest/gtest.h>

namespace {

using jqv::battleSixthSense::SixthSenseIconCounter;
using jqv::battleSixthSense::SixthSenseItemSelectorIcon;

// The icon hangs under the UI root so that the harness's steps run its animations. Tests change
// the icon, step until its animation is done, and then read the counter.
class SixthSenseItemSelectorIconTest : public battletest::CommandFixture {
protected:
    SixthSenseItemSelectorIconTest()
    {
        m_pIcon = SixthSenseItemSelectorIcon::create();
        m_pUIRoot->addChild(m_pIcon.get());
    }

    // This body runs before the base destructor, so the icon leaves the UI root, with its actions
    // cleaned up, while the root still exists.
    ~SixthSenseItemSelectorIconTest() override { m_pIcon->removeFromParent(true); }

    SixthSenseIconCounter& counter() { return *m_pIcon->getCounter(); }
    // Both plates must exist as children at all times; only their visibility changes with the
    // count, since a missing tag would be dereferenced here.
    bool plateShown(int tag) { return counter().getChildByTag(tag)->isVisible(); }

    engine::RefPtr<SixthSenseItemSelectorIcon> m_pIcon;
};

TEST_F(SixthSenseItemSelectorIconTest, TheLastUseFlipsTheDigitAndEmptiesThePlate)
{
    m_pIcon->setSurplus(1, 3);
    // The digit changes through a flip, so the shown digit is read only after 30 steps.
    m_harness.step(30);
    EXPECT_EQ(counter().getShownDigit(), 1);
    EXPECT_TRUE(plateShown(SixthSenseIconCounter::kFilledPlateTag));
    EXPECT_FALSE(plateShown(SixthSenseIconCounter::kEmptyPlateTag));

    m_pIcon->setSurplus(0, 3);
    m_harness.step(30);
    EXPECT_EQ(counter().getShownDigit(), 0);
    EXPECT_TRUE(plateShown(SixthSenseIconCounter::kEmptyPlateTag));
    EXPECT_FALSE(plateShown(SixthSenseIconCounter::kFilledPlateTag));
    // The surplus is still 0 from above, and that alone must keep the charge from counting as
    // over.
    m_pIcon->updateSkillReservation(1.0f, 0, true, false);
    EXPECT_FALSE(m_pIcon->isChargeOver()) << "no use left, never ready";

    // The count goes from 0 straight to 12, so the filled plate has to return as well. The -1
    // stands for no digit, which keeps it apart from a shown 0.
    m_pIcon->setSurplus(12, 12);
    m_harness.step(30);
    EXPECT_EQ(counter().getShownDigit(), -1) << "ten or more show no digit";
    EXPECT_TRUE(plateShown(SixthSenseIconCounter::kFilledPlateTag));
}

TEST_F(SixthSenseItemSelectorIconTest, ShowingTheSameDigitAgainKeepsIt)
{
    m_pIcon->setSurplus(2, 3);
    m_harness.step(30);
    m_pIcon->setSurplus(2, 3);
    m_harness.step(30);
    EXPECT_EQ(counter().getShownDigit(), 2);
}

TEST_F(SixthSenseItemSelectorIconTest, ATapWithoutUsesShakesTheCounterAndItComesBack)
{
    // Taken before the tap, because the shake moves the counter itself and the way back is
    // measured against this point.
    const engine::Vec2 home = counter().getPosition();
    m_pIcon->onRemainNotEnough();
    // Three steps are few enough to catch the first swing, before the counter turns back.
    m_harness.step(3);
    EXPECT_GT(counter().getPositionX(), home.x) << "the shake starts to the right";
    m_harness.step(30);
    EXPECT_NEAR(counter().getPositionX(), home.x, 0.01f);
}

TEST_F(SixthSenseItemSelectorIconTest, AnEmptySlotShowsNeitherMedalNorCounter)
{
    // A default info carries no item, and both parts stay hidden once startOperative() has run.
    m_pIcon->applyIconInfo(jqv::EquipmentIconInfo());
    m_pIcon->startOperative();
    EXPECT_FALSE(m_pIcon->getMedal()->isVisible());
    EXPECT_FALSE(counter().isVisible());
    // Only the item's UID changes here, and a second startOperative() is enough to bring both
    // parts back.
    m_pIcon->setItemUID(0x60);
    m_pIcon->startOperative();
    EXPECT_TRUE(m_pIcon->getMedal()->isVisible());
    EXPECT_TRUE(counter().isVisible());
}

} // namespace
