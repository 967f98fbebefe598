// One EP bead popping out of a character, bouncing and drifting towards the EP bar.
#include "../hud/FrontHudFiles.h"
#include "EventFixture.h"
#include "FrontHudOnStage.h"

#include "battle/BattleRandom.h"
#include "battle/BoutEPBead.h"
#include "battle/BoutEPManager.h"
#include "flash/player/FlashPlayer.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/EPStatusBarPart.h"
#include "sprite/Sprite.h"

#include "engine/pictures/Texture.h"
#include "engine/scene/MotionStreak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
        // Holds the bead while frames run. The reference ends with this function, so callers put
        // the returned pointer into one of their own at once.
        const engine::RefPtr<BoutEPBead> pKeep(pBead);
        const bool loaded =
            m_harness.runUntil([pBead] { return pBead->isStateOf(&BoutEPBead::stateDrop); }, 600);
        return loaded ? pBead : nullptr;
    }
};

// Times here count from the start of the drop, with a delay of 0.2 s: no size at 0.15 s, full size
// at 0.3 s, at rest by 1.2 s, still dropping at 2.0 s and waiting for the HUD by 2.3 s.
TEST_F(BoutEPBeadTest, ABeadPopsAfterItsDelayBouncesToRestAndWaitsForTheHudAfterItsDrift)
{
    // The bead's path is drawn from the battle's random numbers, so a fixed seed makes the run
    // repeatable.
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
    // The resting height depends on the seed, so only its range is checked: an offset of up to
    // 12.5 either way, doubled, gives 25.
    EXPECT_LE(std::abs(restY - 200.0f), 25.0f) << "twice a ground offset within 12.5";
    m_harness.runFor(0.8);
    EXPECT_FLOAT_EQ(pBead->getPositionY(), restY) << "the bounce is over, only the drift goes on";
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateDrop));
    m_harness.runFor(0.3);
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateconvertToHUD));
    EXPECT_LE(std::abs(pBead->getPositionX() - 300.0f), 100.0f);
    const float restX = pBead->getPositionX();
    // With no front HUD on the stage the bead must wait in this state without moving on or
    // drifting further.
    m_harness.runFor(1.0);
    EXPECT_TRUE(pBead->isStateOf(&BoutEPBead::stateconvertToHUD)) << "no front HUD to fly into";
    EXPECT_FLOAT_EQ(pBead->getPositionX(), restX);
}

TEST_F(BoutEPBeadTest, TheSeedDecidesTheBeadsPath)
{
    std::vector<engine::Vec2> ends;
    for (int run = 0; run < 2; ++run) {
        // Seeded again for each run, since the first bead has already drawn from the shared
        // generator and moved it on.
        jqv::BattleRandom::seed(11);
        const engine::RefPtr<BoutEPBead> pBead(loadedBead(0.0f));
        ASSERT_TRUE(pBead);
        m_harness.runFor(2.1);
        ends.push_back(pBead->getPosition());
        pBead->removeFromParent(true);
    }
    // Compared exactly: the same seed must give the same steps, not merely a similar path.
    EXPECT_EQ(ends[0], ends[1]);
}

// Beads of one hit flying into the real front HUD, drawn at half scale, and onto its EP bar.
class BoutEPBeadFlightTest : public battletest::EventFixture {
protected:
    BoutEPBeadFlightTest() : EventFixture(nullptr, &hudfiles::addFrontHud) {}

    // Lists the beads in the layer's child order. A bead that has moved over to the HUD is no
    // longer found here.
    std::vector<engine::RefPtr<BoutEPBead>> beadsOnField() const
    {
        std::vector<engine::RefPtr<BoutEPBead>> found;
        for (engine::Node* pChild :
             m_pBout->getField()->getLayer(BoutEPBead::kDisplayPriority)->getChildren()) {
            if (auto* pBead = dynamic_cast<BoutEPBead*>(pChild)) {
                found.emplace_back(pBead);
            }
        }
        return found;
    }

    // Any scale other than 1 will show whether the beads undo it, as here 1 / 0.5 makes them twice
    // as large inside the HUD.
    static constexpr float kHudScale = 0.5f;
    battletest::FrontHudOnStage m_hud;
};

// Three beads are followed from the hit to the bar. The hero's points rise by one with each
// landing, not all at once with the hit.
TEST_F(BoutEPBeadFlightTest, EachBeadFliesOntoTheFrontHudsEPBarAndRaisesItByOne)
{
    jqv::BattleRandom::seed(3);
    jqv::DefaultFrontHUD* pHud = m_hud.show(m_harness.scene(), kHudScale);
    ASSERT_NE(pHud, nullptr);
    jqv::EPStatusBarPart* pBar = pHud->getEPStatusBar();
    ASSERT_NE(pBar, nullptr);
    jqv::BoutEPManager& ep = *m_pBout->getBoutEPManager();
    // The hero starts at 4 of 10 points and the hit takes him to 7, so 7 - 4 = 3 beads are made,
    // one for each point.
    ep.setEPinChargeSkill(10, 4, hero());
    ep.calculateAdditionalEP(10, 7, hero());
    ASSERT_EQ(ep.createEPBead(hero().getPosition()), 3);
    // Collected before any bead flies off, and by counted reference, so that they can still be
    // examined after they have left the field and the HUD.
    const std::vector<engine::RefPtr<BoutEPBead>> beads = beadsOnField();
    ASSERT_EQ(beads.size(), 3u);
    m_harness.step();
    EXPECT_EQ(pBar->getCurrentEP(), 4) << "the points are still on their way";

    const BoutEPBead& first = *beads.front();
    // Being the HUD's child marks the start of the flight. The tail must change parent too, or its
    // points would be in another space than the bead.
    ASSERT_TRUE(m_harness.runUntil([&first, pHud] { return first.getParent() == pHud; }, 300));
    EXPECT_EQ(first.getLocalZOrder(), BoutEPBead::kHudBeadZOrder);
    EXPECT_FLOAT_EQ(first.getScale(), 1.0f / kHudScale) << "the HUD's scale undone";
    ASSERT_NE(first.getTail(), nullptr);
    EXPECT_EQ(first.getTail()->getParent(), pHud);
    EXPECT_EQ(first.getTail()->getLocalZOrder(), BoutEPBead::kHudTailZOrder);
    EXPECT_TRUE(first.getTail()->isVisible());
    const engine::MotionStreak& tail = *first.getTail();
    EXPECT_FLOAT_EQ(tail.getFadeSeconds(), 0.15f);
    EXPECT_FLOAT_EQ(tail.getMinSegment(), 3.0f);
    EXPECT_FLOAT_EQ(tail.getStroke(), 24.0f);
    EXPECT_EQ(tail.getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(tail.getBlendFunc(),
              (engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One}));
    ASSERT_NE(tail.getTexture(), nullptr);
    EXPECT_EQ(tail.getTexture()->getPixelsWide(), 40) << "the loaded tail picture";
    EXPECT_TRUE(beads[1]->isStateOf(&BoutEPBead::stateDrop)) << "a fifth of a second behind";

    std::vector<int> landedAt;
    // Goes frame by frame to note the exact frame of each landing, and gives up after 120 frames,
    // or two seconds.
    for (int frame = 0; frame < 120 && landedAt.size() < 3; ++frame) {
        const int pending = ep.getPendingEP();
        m_harness.step();
        // A drop in the pending points is the sign of a landing.
        if (ep.getPendingEP() < pending) {
            landedAt.push_back(frame);
            // The beads land in the order in which they were made, so the number of landings so
            // far gives the index of the bead.
            const BoutEPBead& landed = *beads[landedAt.size() - 1];
            // The bead's position is in the space of the scaled HUD, so it is turned into world
            // space before it is compared with the bar.
            const engine::Vec2 at = landed.getParent()->convertToWorldSpace(landed.getPosition());
            const engine::Vec2 bar = pHud->getEPStatusBarPositionOnHUD();
            EXPECT_NEAR(at.x, bar.x, 0.5f) << "bead " << landedAt.size();
            EXPECT_NEAR(at.y, bar.y, 0.5f) << "bead " << landedAt.size();
            EXPECT_EQ(hero().getCurrentEnergyPoint(), 4 + static_cast<int>(landedAt.size()));
            ASSERT_NE(landed.getTail(), nullptr);
            const std::vector<engine::Vec2> trail = landed.getTail()->getPoints();
            ASSERT_GE(trail.size(), 2u) << "the streak trails the flight";
            // The tail's points are in the HUD's space, so here the bar is brought into that space
            // instead. The last point is the newest and must be the nearer one.
            const engine::Vec2 barOnHud = pHud->convertToNodeSpace(bar);
            EXPECT_LT(trail.back().distance(barOnHud), trail.front().distance(barOnHud)) << "towards the bar";
        }
    }
    ASSERT_EQ(landedAt.size(), 3u);
    // A quarter of a second is 15 frames at 60 a second, with one to spare.
    EXPECT_LE(landedAt.front(), 16) << "a quarter of a second in flight";
    for (std::size_t k = 1; k < landedAt.size(); ++k) {
        // The beads start a fifth of a second apart, which is 12 frames, and as each flight lasts
        // equally long the landings keep that distance.
        EXPECT_NEAR(landedAt[k] - landedAt[k - 1], 12, 1) << "bead " << k;
    }
    // The bar is read one frame after the last landing, so that it has taken over the hero's
    // points.
    m_harness.step();
    EXPECT_EQ(pBar->getCurrentEP(), 7);
    EXPECT_EQ(pBar->getTotalEP(), 10);
    EXPECT_EQ(ep.getPendingEP(), 0);

    // The landed beads still fade for a while. Afterwards only the references held by this test
    // keep them alive, and they have given up both parent and tail.
    m_harness.runFor(0.6);
    for (const engine::RefPtr<BoutEPBead>& pBead : beads) {
        EXPECT_EQ(pBead->getParent(), nullptr) << "faded and gone";
        EXPECT_EQ(pBead->getTail(), nullptr);
    }
}

} // namespace
