// One EP bead popping out of a character, bouncing and drifting towards the EP bar.
#include "EventFixture.h"

#include "battle/BattleRandom.h"
#include "battle/BoutEPBead.h"
#include "battle/BoutEPManager.h"
#include "flash/player/FlashPlayer.h"
#include "flash/sprite/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using jqv::BoutEPBead;

class BoutEPBeadTest : public battletest::EventFixture {
protected:
    // A bead at (300, 200), once its animation and tail have loaded.
    BoutEPBead* loadedBead(float delay)
    {
        BoutEPBead* pBead = BoutEPBead::create(delay);
        if (!pBead) {
            return nullptr;
        }
        pBead->setPosition(300.0f, 200.0f);
        const engine::RefPtr<BoutEPBead> pKeep(pBead);
        const bool loaded =
            m_harness.runUntil([pBead] { return pBead->isStateOf(&BoutEPBead::stateDrop); }, 600);
        return loaded ? pBead : nullptr;
    }
};

TEST_F(BoutEPBeadTest, ABeadPopsAfterItsDelayBouncesToRestAndWaitsForTheHudAfterItsDrift)
{
    jqv::BattleRandom::seed(7);
    const engine::RefPtr<BoutEPBead> pBead(loadedBead(0.2f));
    ASSERT_TRUE(pBead);
    ASSERT_TRUE(pBead->getPlayer());
    EXPECT_TRUE(pBead->getPlayer()->isVisible());
    EXPECT_FALSE(pBead->getTail()->isVisible()) << "the tail shows only in flight";
    m_harness.runFor(0.15);
    EXPECT_FLOAT_EQ(pBead->getScale(), 0.0f) << "still within its delay";
    m_harness.runFor(0.15);
    EXPECT_FLOAT_EQ(pBead->getScale(), 1.0f);

    m_harness.runFor(0.9);
    const float restY = pBead->getPositionY();
    EXPECT_LE(std::abs(restY - 200.0f), 25.0f) << "twice a ground offset within 12.5";
    m_harness.runFor(0.8);
    EXPECT_FLOAT_EQ(pBead->getPositionY(), restY) << "the bounce is over, only the drift goes on";
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateDrop));
    m_harness.runFor(0.3);
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateconvertToHUD));
    EXPECT_LE(std::abs(pBead->getPositionX() - 300.0f), 100.0f);
    const float restX = pBead->getPositionX();
    m_harness.runFor(1.0);
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateconvertToHUD)) << "no front HUD to fly into";
    EXPECT_FLOAT_EQ(pBead->getPositionX(), restX);
}

TEST_F(BoutEPBeadTest, TheSeedDecidesTheBeadsPath)
{
    std::vector<engine::Vec2> ends;
    for (int run = 0; run < 2; ++run) {
        jqv::BattleRandom::seed(11);
        const engine::RefPtr<BoutEPBead> pBead(loadedBead(0.0f));
        ASSERT_TRUE(pBead);
        m_harness.runFor(2.1);
        ends.push_back(pBead->getPosition());
        pBead->removeFromParent(true);
    }
    EXPECT_EQ(ends[0], ends[1]);
}

} // namespace
