// The EP gained by a skill hit, held back from the player's EP bar until its beads arrive.
#include "../system/LogCapture.h"
#include "EventFixture.h"

#include "battle/BoutEPBead.h"
#include "battle/BoutEPManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using jqv::BoutEPBead;
using jqv::BoutEPManager;

// The fixture's tests drive the bout's own EP manager against the player's character. Points
// gained by a hit count as pending until a bead lands, so the checks compare the shown EP, the
// pending count and the value the server reported.
class BoutEPManagerTest : public battletest::EventFixture {
protected:
    BoutEPManager& ep() { return *m_pBout->getBoutEPManager(); }

    // Charge EP, then the execution's EP: the points still to fly in.
    void gain(int maxEP, int chargeEP, int nowEP)
    {
        // The order matters: the first call puts the bar at the charge's EP, and the second takes
        // the difference to the execution's EP as pending. With 10, 4 and 7 the bar shows 4 and 3
        // points are pending.
        ep().setEPinChargeSkill(maxEP, chargeEP, hero());
        ep().calculateAdditionalEP(maxEP, nowEP, hero());
    }

    std::vector<BoutEPBead*> beads() const
    {
        // The layer's children are plain nodes, so the cast picks out the beads and passes over
        // anything else. The order of the layer is kept, which the delay check relies on.
        std::vector<BoutEPBead*> found;
        for (engine::Node* pChild :
             m_pBout->getField()->getLayer(BoutEPBead::kDisplayPriority)->getChildren()) {
            if (auto* pBead = dynamic_cast<BoutEPBead*>(pChild)) {
                found.push_back(pBead);
            }
        }
        return found;
    }
};

TEST_F(BoutEPManagerTest, PendingPointsStayWithinZeroAndTheMaximum)
{
    struct Case {
        const char* what;
        int maxEP;
        int chargeEP;
        int nowEP;
        int pending;
    };
    for (const Case& c :
         {Case{"three gained", 10, 4, 7, 3}, Case{"EP spent, nothing gained", 10, 4, 2, 0},
          Case{"more than the maximum", 10, 0, 50, 10}, Case{"a negative maximum", -5, 0, 5, 0},
          Case{"the widest gain", INT_MAX, INT_MIN, INT_MAX, INT_MAX}}) {
        // Lands whatever the previous case left, one point a call, so that each expected count
        // starts from zero. The widest gain has to stay last, because emptying it here would take
        // INT_MAX calls.
        while (ep().getPendingEP() > 0) {
            ep().addEPToEPBar(hero());
        }
        // INT_MAX less INT_MIN does not fit an int, so the last case passes only if the difference
        // is held to the maximum without overflowing.
        gain(c.maxEP, c.chargeEP, c.nowEP);
        EXPECT_EQ(ep().getPendingEP(), c.pending) << c.what;
        EXPECT_EQ(hero().getMaxEnergyPoint(), std::max(c.maxEP, 0)) << c.what;
    }
}

TEST_F(BoutEPManagerTest, TheShownEPTrailsTheServersByThePointsOnTheirWay)
{
    // The bar stands at 4 with 3 pending, so the newest EP for a shown 4 is 4 + 3 = 7.
    gain(10, 4, 7);
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 4);
    EXPECT_EQ(ep().getNewestEP(4), 7);
    ep().setCurrentEPStatus(10, 7, hero());
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 4) << "7 less 3 pending";
    for (int shown = 5; shown <= 7; ++shown) {
        ep().addEPToEPBar(hero());
        EXPECT_EQ(hero().getCurrentEnergyPoint(), shown);
    }
    EXPECT_EQ(ep().getPendingEP(), 0);

    // Nothing is pending any more, so this gain of 9 - 0 leaves exactly 9 on their way.
    gain(10, 0, 9);
    ep().setCurrentEPStatus(10, 7, hero());
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 0) << "7 less 9 pending is never below 0";
    // This static call has no pending count to subtract: 12 is cut to the maximum of 10, although
    // 9 points are still pending.
    BoutEPManager::updateEPStatus(10, 12, hero());
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 10) << "the server's value, held to the maximum";
    ep().addEPToEPBar(hero());
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 10) << "a bead at the maximum";
    EXPECT_EQ(ep().getPendingEP(), 8) << "still lands";
}

TEST_F(BoutEPManagerTest, TheServersChargeAndEnchantEndSetThePlayersEP)
{
    sequence([this] {
        charge(100, kFront);
        charge(101, kHero);
    });
    m_harness.step();
    EXPECT_EQ(ep().getChargeEP(), 40) << "only the player's charge counts";
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 40);
    EXPECT_EQ(hero().getMaxEnergyPoint(), 100);

    // The charge left 40, so 43 makes 3 points pending. The status of 50 that follows must
    // therefore show 47.
    ep().calculateAdditionalEP(100, 43, hero());
    GmClProto::t_BoutCharStatus status;
    status.iNowHitPoint = 100;
    status.iMaxHitPoint = 100;
    status.iNowEnergyPoint = 50;
    status.iMaxEnergyPoint = 100;
    sequence([&] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(header(102), character(kHero), status,
                                                            uid<GmClProto::t_EnchantUID>(9));
    });
    m_harness.step();
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 47) << "50 less the 3 beads on their way";
}

TEST_F(BoutEPManagerTest, AHitSendsOneBeadPerPointFifthOfASecondApart)
{
    gain(10, 4, 7);
    EXPECT_EQ(ep().createEPBead(engine::Vec2(200.0f, 250.0f)), 3);
    const std::vector<BoutEPBead*> sent = beads();
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t k = 0; k < sent.size(); ++k) {
        // Three beads get delays of 0, 0.2 and 0.4 s, in the order they lie in the layer.
        EXPECT_FLOAT_EQ(sent[k]->getDelay(), 0.2f * static_cast<float>(k));
        EXPECT_EQ(sent[k]->getPosition(), engine::Vec2(200.0f, 250.0f));
    }
    EXPECT_EQ(ep().getPendingEP(), 3) << "the points arrive with their beads";
}

TEST_F(BoutEPManagerTest, PointsBeyondFiftyBeadsAHitReachTheBarAtOnce)
{
    // The capture has to exist before the beads are created, or the message about the cap would be
    // missed.
    LogCapture log;
    log.captureEverySeverity();
    gain(100, 0, 60);
    // Of 60 pending points 50 get a bead. The other 10 go straight to the bar, which rises from 0
    // to 10 while 50 stay pending.
    EXPECT_EQ(ep().createEPBead(engine::Vec2()), BoutEPManager::kMaxBeadsPerHit);
    EXPECT_EQ(beads().size(), 50u);
    EXPECT_EQ(ep().getPendingEP(), 50);
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 10);
    EXPECT_TRUE(log.contains("60 EP beads of one hit capped at 50"));
}

TEST_F(BoutEPManagerTest, ACharacterLeavingTheFieldTakesThePointsStillOnTheirWay)
{
    gain(10, 4, 7);
    // Holds the character through its removal from the field, so that its EP can still be read
    // afterwards.
    const engine::RefPtr<jqv::BoutCharacter> pHero(&hero());
    pHero->removeFromParent(true);
    // The 4 shown and the 3 pending points are settled together, without any bead landing.
    EXPECT_EQ(pHero->getCurrentEnergyPoint(), 7);
}

} // namespace
