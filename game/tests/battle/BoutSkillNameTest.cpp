// The skill name that slides in over a character using a skill.
#include "EventFixture.h"

#include "battle/BoutSkillName.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutSkillName;

class BoutSkillNameTest : public battletest::EventFixture {};

TEST_F(BoutSkillNameTest, TheLevelFollowsTheNameOnlyWhenTheSkillHasOne)
{
    // Two spaces part the name from the level, and level 0 means that the skill has none.
    EXPECT_EQ(BoutSkillName::formatText("Slash", 3), "Slash  Lv.3");
    EXPECT_EQ(BoutSkillName::formatText("Slash", 0), "Slash");
}

TEST_F(BoutSkillNameTest, TheNameSitsBesideItsSideOfTheFieldAndLeavesAfterItsAnimation)
{
    // The first argument tells the enemy's side from the hero's. With the label's width w, the
    // enemy's name sits at 700 - w / 2 and the hero's at 200 + w / 2 - 100, while its height goes
    // from 250 up to 300. The references keep both names alive after they leave the field.
    const engine::RefPtr<BoutSkillName> pEnemy(BoutSkillName::create(true, "Bite", 700.0f, 200.0f));
    const engine::RefPtr<BoutSkillName> pHero(BoutSkillName::create(false, "Slash", 200.0f, 250.0f));
    ASSERT_TRUE(pEnemy && pHero);
    const float enemyWidth = pEnemy->getLabel()->getContentSize().width;
    const float heroWidth = pHero->getLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(pEnemy->getPositionX(), 700.0f - enemyWidth / 2.0f);
    EXPECT_FLOAT_EQ(pHero->getPositionX(), 200.0f + heroWidth / 2.0f - 100.0f);
    EXPECT_FLOAT_EQ(pHero->getPositionY(), 300.0f);
    ASSERT_EQ(pHero->getParent(), m_pBout->getField()->getLayer(BoutSkillName::kDisplayPriority));

    m_harness.step();
    EXPECT_TRUE(pHero->isStateOf(&BoutSkillName::stateActive))
        << "pictures at hand, the pop-up starts at once";
    EXPECT_FLOAT_EQ(pHero->getPositionY(), 292.5f) << "sunk by 7.5 to rise again";
    EXPECT_TRUE(pHero->getPlate()->isVisible());
    // The plate is stretched to the label's width plus 48. A label 72 wide would give (72 + 48) /
    // 40 = 3.
    EXPECT_FLOAT_EQ(pHero->getPlate()->getScaleX(), (heroWidth + 48.0f) / 40.0f);
    EXPECT_FLOAT_EQ(pHero->getLabel()->getScaleY(), 0.0f);

    m_harness.runFor(0.5);
    EXPECT_FLOAT_EQ(pHero->getLabel()->getScaleY(), 1.0f);
    EXPECT_EQ(pHero->getLabel()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pHero->getLabel()->getPositionX(), 50.0f);
    // About 1.5 s have passed by now, just short of the 1.55 s the animation takes. The next 0.1 s
    // carries it over the end, where both names remove themselves.
    m_harness.runFor(1.0);
    EXPECT_NE(pHero->getParent(), nullptr) << "still on the field before 1.55 s";
    m_harness.runFor(0.1);
    EXPECT_EQ(pHero->getParent(), nullptr);
    EXPECT_EQ(pEnemy->getParent(), nullptr);
}

} // namespace
