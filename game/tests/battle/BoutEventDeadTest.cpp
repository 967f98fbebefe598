// A defeated character's death with the gains and drops the server attaches to it.
#include "../system/LogCapture.h"
#include "EventFixture.h"
#include "game/testing/port/ScopedPort.h"

#include "battle/BoutEventDead.h"
#include "battle/BoutSequencer.h"
#include "battle/DropEffect.h"
#include "battle/GainEffect.h"
#include "battle/port/ItemDisplayPort.h"
#include "flash/table/MotionTbl.h"
#include "network/port/OwnPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::GainEffect;

// The two icon numbers tell the drops apart: herbs and coins end up in different layers of the
// field.
constexpr std::uint32_t kHerb = 5001002;
constexpr std::uint32_t kCoin = 100002003;

// Every drop plays the package's spark animation.
class SparkDrops : public jqv::ItemDisplayPort {
public:
    std::string createLotItemResourcePathDrop(int, std::uint32_t) const override
    {
        return jqv::MotionTbl::makeFilePath("efc_spark");
    }
};

class BoutEventDeadTest : public battletest::EventFixture {
protected:
    // A drop is attached only if its owner is the logged-in character, so the player has to be
    // logged in first. The port is a member and is therefore in place before this body runs.
    BoutEventDeadTest() { (*m_own).setLoginCUID(kHero); }

    static GmClProto::t_BattleDropItemInfo item(std::uint32_t icon, std::uint32_t count,
                                                const std::string& name)
    {
        GmClProto::t_BattleDropItemInfo info;
        info.uIconID = icon;
        info.uStackCount = count;
        info.uRarity = 2;
        info.strName = name;
        return info;
    }

    // Experience and money are the same for all tests. The points vary, because -1 must give no
    // battle point gain.
    static GmClProto::t_BattleDropResultInfo result(const std::vector<GmClProto::t_BattleDropItemInfo>& items,
                                                    int points)
    {
        GmClProto::t_BattleDropResultInfo info;
        info.iExp = 30;
        info.iPoro = 40;
        info.iBattlePoint = points;
        for (const GmClProto::t_BattleDropItemInfo& one : items) {
            info.arrBattleDropItemInfo.get().push_back(one);
        }
        return info;
    }

    // The death of the front enemy (event 20) with a drop for `owner` whose parent is `parent`.
    jqv::BoutEventDead* dieWithDrop(std::uint64_t owner, std::uint64_t parent,
                                    const GmClProto::t_BattleDropResultInfo& drop)
    {
        // The death goes in ahead of its drop, because the drop names its parent by event number
        // and needs to find it.
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_DEAD(header(20), character(kFront), 0);
            processor().S_GMCL_BATTLE_BOUT_EVENT_DROP(header(21, parent), character(owner), drop);
        });
        // Null if event 20 is not in the sequencer or is no death, which the callers assert
        // against.
        return dynamic_cast<jqv::BoutEventDead*>(m_pBout->getBoutSequencer()->getEvent(20));
    }

    template <class Kind> std::size_t countIn(int priority) const
    {
        std::size_t count = 0;
        for (const engine::Node* pNode : m_pBout->getField()->getLayer(priority)->getChildren()) {
            // Other nodes may share the layer, so the cast counts just those of the wanted kind.
            count += dynamic_cast<const Kind*>(pNode) ? 1 : 0;
        }
        return count;
    }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
    testkit::ScopedPort<jqv::ItemDisplayPort> m_drops{std::make_unique<SparkDrops>()};
};

TEST_F(BoutEventDeadTest, ThePlayersDropGivesItsDeathOneUnitEachAndTheGainsInOrder)
{
    // The first three fields go into the drop; the gains, in the order they are shown, and the
    // number of units are what the death must hold.
    struct Case {
        std::uint64_t owner;
        std::uint64_t parent;
        int points;
        std::vector<GainEffect::Type> gains;
        std::size_t drops;
    };
    const Case cases[] = {
        {kHero, 20, -1, {GainEffect::Exp, GainEffect::Poro}, 3},
        {kHero, 20, 5, {GainEffect::Bp, GainEffect::Exp, GainEffect::Poro}, 3},
        // Another player's drop, and one whose parent is no death, attach nothing.
        {kFront, 20, 5, {}, 0},
        {kHero, 99, 5, {}, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(::testing::Message() << one.owner << " " << one.parent << " " << one.points);
        // Two herbs and one coin make three units. With -1 points the gains are experience and
        // money; with 5 the battle points come in front of them.
        jqv::BoutEventDead* pDead = dieWithDrop(
            one.owner, one.parent, result({item(kHerb, 2, "Herb"), item(kCoin, 1, "Coin")}, one.points));
        ASSERT_NE(pDead, nullptr);
        std::vector<GainEffect::Type> gains;
        for (const GainEffect::Info& gain : pDead->getGainEffects()) {
            gains.push_back(gain.type);
        }
        EXPECT_EQ(gains, one.gains);
        ASSERT_EQ(pDead->getDropEffects().size(), one.drops);
        if (one.drops == 3) {
            // Units 0 and 1 are the herbs and unit 2 is the coin, so the stack is spread out in
            // the order of the items.
            EXPECT_EQ(pDead->getDropEffects()[1].name, "Herb");
            EXPECT_EQ(pDead->getDropEffects()[2].itemId, static_cast<std::int32_t>(kCoin));
            EXPECT_EQ(pDead->getDropEffects()[2].rarity, 2);
        }
        // Lets the death play before the same enemy is revived, as the next case uses it and the
        // event numbers 20 and 21 again.
        m_harness.step(2);
        characters().getCharacterByCUID(kFront)->revive();
    }
}

TEST_F(BoutEventDeadTest, AHugeStackShowsSixtyFourDrops)
{
    LogCapture log;
    log.captureEverySeverity();
    // Four billion fits the unsigned count but not a signed 32-bit number. The herbs alone fill
    // all 64 places, so the last unit is a herb and the coins get none.
    jqv::BoutEventDead* pDead =
        dieWithDrop(kHero, 20, result({item(kHerb, 4000000000u, "Herb"), item(kCoin, 3, "Coin")}, -1));
    ASSERT_NE(pDead, nullptr);
    ASSERT_EQ(pDead->getDropEffects().size(), jqv::BoutEventDead::kMaxDrops);
    EXPECT_EQ(pDead->getDropEffects().back().name, "Herb");
    // Adding to the full list directly must change nothing. This limit has its own message, apart
    // from the one for units of a drop.
    pDead->addDropEffects({{static_cast<std::int32_t>(kCoin), 1, "Coin"}});
    EXPECT_EQ(pDead->getDropEffects().size(), jqv::BoutEventDead::kMaxDrops);
    EXPECT_TRUE(log.contains("more than 64 drop units"));
    EXPECT_TRUE(log.contains("more than 64 drops for one death"));
}

TEST_F(BoutEventDeadTest, TheDeathShowsTheDeadStateGainsAndDrops)
{
    dieWithDrop(kHero, 20, result({item(kHerb, 2, "Herb"), item(kCoin, 1, "Coin")}, -1));
    m_harness.step();
    jqv::BoutCharacter* pFront = characters().getCharacterByCUID(kFront);
    EXPECT_TRUE(pFront->isDead());
    // The event leaves the queue once its gains and drops have been brought onto the field, so the
    // layers are counted after that.
    ASSERT_TRUE(m_harness.runUntil([&] { return queued() == 0; }, 60));
    // The two herbs and the coin lie in separate layers, and the two gains are experience and
    // money.
    EXPECT_EQ(countIn<jqv::DropEffect>(jqv::DropEffect::kDisplayPriority), 2u);
    EXPECT_EQ(countIn<jqv::DropEffect>(jqv::DropEffect::kCoinDisplayPriority), 1u);
    EXPECT_EQ(countIn<GainEffect>(GainEffect::kDisplayPriority), 2u);
    // Experience first, at the top; money one line lower, 0.3 s later.
    std::vector<float> heights;
    // The heights are collected in the order of the layer's children, so the first belongs to the
    // experience.
    for (const engine::Node* pNode :
         m_pBout->getField()->getLayer(GainEffect::kDisplayPriority)->getChildren()) {
        if (dynamic_cast<const GainEffect*>(pNode)) {
            heights.push_back(pNode->getPositionY());
        }
    }
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_FLOAT_EQ(heights[0] - heights[1], jqv::BoutEventDead::kGainLine);
    // The rise is checked as a lower bound, not as an exact height.
    EXPECT_GE(heights[0], pFront->getPositionY() + jqv::BoutEventDead::kGainRise);
}

TEST_F(BoutEventDeadTest, ADeathOfAMissingCharacterFinishesAtOnce)
{
    // Character 77 is not in the bout, so there is nobody to show the death on and the event must
    // not stay queued.
    sequence([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_DEAD(header(30), character(77), 0); });
    m_harness.step();
    EXPECT_EQ(queued(), 0u);
}

} // namespace
