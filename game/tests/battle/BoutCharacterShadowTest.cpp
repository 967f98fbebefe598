// The shadow under a character: fitted to its rectangle, as dark as the character is opaque, and
// shown exactly while the character is.
#include "BattleFixture.h"
#include "CharacterFixture.h"

#include "battle/BoutCharacterShadow.h"
#include "field_avatar/Avatar.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutCharacterShadow;

class BoutCharacterShadowTest : public battletest::CharacterFixture {
protected:
    BoutCharacterShadow* shadowOf(const jqv::BoutCharacter* pCharacter)
    {
        for (engine::Node* pNode : m_pBout->getField()->getLayer(1)->getChildren()) {
            auto* pShadow = dynamic_cast<BoutCharacterShadow*>(pNode);
            if (pShadow && pShadow->getTargetCharacter() == pCharacter) {
                return pShadow;
            }
        }
        return nullptr;
    }
};

TEST_F(BoutCharacterShadowTest, DarkensByHalfItsOpacityUnderAHalfTransparentCharacter)
{
    jqv::BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    BoutCharacterShadow* pShadow = shadowOf(pHero);
    ASSERT_NE(pShadow, nullptr);
    ASSERT_TRUE(m_harness.runUntil([pShadow] { return pShadow->isActive(); }, 600));
    ASSERT_NE(pShadow->getShadowSprite(), nullptr);
    EXPECT_EQ(
        pShadow->getShadowSprite()->getBlendFunc(),
        (engine::gfx::BlendFunc{engine::gfx::BlendFactor::Zero, engine::gfx::BlendFactor::OneMinusSrcAlpha}));
    m_harness.step();
    EXPECT_EQ(pShadow->getShadowSprite()->getOpacity(), 128);
    const engine::Rect rect = pHero->getShadowRect();
    EXPECT_FLOAT_EQ(pShadow->getPositionX(), rect.getMidX());
    EXPECT_FLOAT_EQ(pShadow->getScaleX(), rect.size.width / 20.0f);

    pHero->getAvatar()->setOpacity(0.5f);
    m_harness.step();
    EXPECT_EQ(pShadow->getShadowSprite()->getOpacity(), 64);
}

TEST_F(BoutCharacterShadowTest, HidesInTheFrameItsCharacterHidesAndShowsAgainWithIt)
{
    jqv::BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    BoutCharacterShadow* pShadow = shadowOf(pHero);
    ASSERT_TRUE(m_harness.runUntil([pShadow] { return pShadow->isActive() && pShadow->isVisible(); }, 600));
    pHero->setVisible(false);
    m_harness.step();
    EXPECT_FALSE(pShadow->isVisible());
    pHero->setVisible(true);
    m_harness.step();
    EXPECT_TRUE(pShadow->isVisible());
}

class BoutCharacterShadowMissingTest : public battletest::BattleFixture {};

// One missing picture must not keep the bout from telling the server it is ready.
TEST_F(BoutCharacterShadowMissingTest, AShadowWithoutItsPictureStillCountsAsLoadedAndDrawsNothing)
{
    engine::RefPtr<BoutCharacterShadow> pShadow = BoutCharacterShadow::create();
    ASSERT_TRUE(m_harness.runUntil([&pShadow] { return pShadow->isActive(); }, 600));
    EXPECT_EQ(pShadow->getShadowSprite(), nullptr);
    EXPECT_FALSE(pShadow->isVisible());
}

} // namespace

namespace {

// The human's motion carries a shown shadow part away from its origin, the enemy's none: the
// human's shadow follows the part, the enemy's stays on the character's own place.
TEST_F(BoutCharacterShadowTest, TheShadowRectangleFollowsTheShadowPartOfTheMotion)
{
    jqv::BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    jqv::BoutCharacter* pEnemy = appear(2, 20, true, 700, 200, 2);
    ASSERT_TRUE(m_harness.runUntil(
        [pHero, pEnemy] {
            return pHero->getPendingMotionLoads() == 0 && pEnemy->getPendingMotionLoads() == 0 &&
                   pHero->getAvatar()->getCurrentPlayer() && pEnemy->getAvatar()->getCurrentPlayer();
        },
        600));
    m_harness.step();

    const engine::Rect enemy = pEnemy->getShadowRect();
    EXPECT_FLOAT_EQ(enemy.getMidX(), pEnemy->getPositionX());
    EXPECT_FLOAT_EQ(enemy.getMidY(), pEnemy->getPositionY());
    EXPECT_FLOAT_EQ(enemy.size.width, 10.0f);
    // The part is placed 8 right of the 64-unit motion's left edge and 40 below its top, and the
    // motion is drawn centred on the character, mirrored for the hero facing right: 24 to the right
    // of it and 8 below.
    const engine::Rect hero = pHero->getShadowRect();
    EXPECT_FLOAT_EQ(hero.getMidX(), pHero->getPositionX() + 24.0f) << "moved with the part";
    EXPECT_FLOAT_EQ(hero.getMidY(), pHero->getPositionY() - 8.0f) << "under the character, not over it";
    EXPECT_FLOAT_EQ(hero.size.width, 10.0f) << "the part is not scaled";
}

} // namespace
