/*
 * Checks how an active enemy measures its distance to the own player, when it asks to target that
 * player, and how its icon and the player's target marks follow its state. The fixture makes both
 * characters through the manager's appear messages and places them on tiles. The tests then change
 * the enemy's state directly or dispatch quest events, and read the result from the enemy, its
 * widget layer or the own player's list of targeting enemies.
 */
#include "FieldKindsFixture.h"

#include "character/ActiveEnemy.h"
#include "character/SelfPlayer.h"
#include "character/widget/ActiveEnemyIcon.h"
#include "character/widget/ReceiveTargetIcon.h"
#include "field/FieldConstant.h"
#include "network/battle/EnemyAppear.h"
#include "network/field/PlayerAppear.h"
#include "quest/QuestManager.h"

#include <gtest/gtest.h>

namespace {

using charactertest::FieldKindsFixture;
using charactertest::kOwnCUID;
using jqv::character::ActiveEnemy;
using jqv::character::SelfPlayer;
using State = GmClProto::e_ActiveEnemyState;

class ActiveEnemyTest : public FieldKindsFixture {
protected:
    // The own player is made by an appear message with the own CUID. The cast leaves null if
    // another kind was made, so a test can check the pointer first.
    ActiveEnemyTest()
    {
        manager().playerAppear(appear<jqv::PlayerAppear>(kOwnCUID).get());
        m_pSelf = dynamic_cast<SelfPlayer*>(manager().getSelfCharacter());
    }

    // Attribute 1 makes the manager create an ActiveEnemy. For a plain enemy the cast would return
    // null. `range` is the search range in tiles.
    ActiveEnemy* enemy(std::uint64_t cuid, int state = State::IDLING, unsigned range = 3)
    {
        auto pMessage = appear<jqv::EnemyAppear>(cuid);
        pMessage->attributes = 1;
        pMessage->activeEnemyParam.activeState = State(state);
        pMessage->activeEnemyParam.targetArea = range;
        manager().enemyAppear(pMessage.get());
        return dynamic_cast<ActiveEnemy*>(manager().getCharacter(cuid));
    }

    // Node positions on the map grid.
    static void standOn(jqv::character::Character& character, int x, int y)
    {
        character.setPosition(jqv::FieldConstant::coordToPosition(jqv::Coord(x, y)));
    }

    SelfPlayer* m_pSelf = nullptr;
};

TEST_F(ActiveEnemyTest, TheGridRangeIsTheSquaredTileDistanceAgainstTheSquaredSearchRange)
{
    ASSERT_NE(m_pSelf, nullptr);
    ActiveEnemy* pEnemy = enemy(31);
    ASSERT_NE(pEnemy, nullptr);
    standOn(*pEnemy, 10, 10);
    struct Case {
        int x, y;
        float distance;
        bool within;
    };
    // The enemy stands at (10,10) and the range 3 is squared to 9. From (12,12) the distance is
    // 2*2 + 2*2 = 8, which is within. From (13,10) it is 3*3 = 9, which is not, because the
    // comparison is strict.
    const Case cases[] = {
        {12, 12, 8.0f, true}, {13, 10, 9.0f, false}, {10, 10, 0.0f, true}, {8, 9, 5.0f, true}};
    for (const Case& c : cases) {
        standOn(*m_pSelf, c.x, c.y);
        EXPECT_FLOAT_EQ(pEnemy->getGridDistanceWithSelfPlayer(), c.distance) << c.x << "," << c.y;
        EXPECT_EQ(pEnemy->isPresentSelfPlayerWithinGridRange(3.0f), c.within) << c.x << "," << c.y;
    }
    // With no own player in the manager the answer is false, whatever the range.
    manager().removeCharacter(kOwnCUID);
    EXPECT_FALSE(pEnemy->isPresentSelfPlayerWithinGridRange(3.0f));
}

TEST_F(ActiveEnemyTest, AnIdleEnemyAsksOncePerIdlePeriodAndOnlyDuringTheQuestsProgress)
{
    ActiveEnemy* pEnemy = enemy(31);
    ASSERT_NE(pEnemy, nullptr);
    standOn(*pEnemy, 10, 10);
    // One tile away on both axes gives a squared distance of 2, well within 9, so only the quest's
    // state can hold the request back in the first step.
    standOn(*m_pSelf, 11, 11);
    EXPECT_FALSE(pEnemy->isInQuest());
    harness.step();
    EXPECT_TRUE(pEnemy->isReady()) << "no request outside a quest";

    jqv::QuestManager::event[jqv::kQuestEventProgressStart].dispatch(nullptr);
    EXPECT_TRUE(pEnemy->isInQuest());
    harness.step();
    EXPECT_FALSE(pEnemy->isReady()) << "the request went out";
    // Leaving the idle state and coming back to it arms the enemy again; otherwise it would stay
    // silent after its first request.
    pEnemy->changeActiveEnemyState(State(State::TARGETING));
    pEnemy->changeActiveEnemyState(State(State::IDLING));
    EXPECT_TRUE(pEnemy->isReady()) << "a new idle period may ask again";
    jqv::QuestManager::event[jqv::kQuestEventProgressEnd].dispatch(nullptr);
    EXPECT_FALSE(pEnemy->isInQuest());
}

TEST_F(ActiveEnemyTest, TheIconSitsOverTheLevelWhileIdleAndAtTheRootWhileTargeting)
{
    ActiveEnemy* pEnemy = enemy(31, State::IDLING);
    ASSERT_NE(pEnemy, nullptr);
    jqv::WidgetLayer& layer = *pEnemy->getWidgetLayer();
    ASSERT_EQ(layer.get(jqv::kWidgetType_ActiveEnemyIcon), pEnemy->getIcon());
    EXPECT_EQ(pEnemy->getIcon()->getParent(), layer.get(jqv::kWidgetType_CharacterLevel));
    pEnemy->changeActiveEnemyState(State(State::TARGETING));
    EXPECT_EQ(pEnemy->getIcon()->getParent(), layer.getRoot());
    EXPECT_EQ(pEnemy->getIcon()->getAlignmentFlags(),
              jqv::WidgetBase::kAlignTop | jqv::WidgetBase::kAlignRight);
}

TEST_F(ActiveEnemyTest, TheTargetMarkStaysUntilTheLastTargetingEnemyStops)
{
    ActiveEnemy* pFirst = enemy(31, State::TARGETING);
    ActiveEnemy* pSecond = enemy(32, State::TARGETING);
    ASSERT_NE(pSecond, nullptr);
    // The repeated call leaves a single entry for 31, and the list keeps the order in which the
    // enemies began to target.
    pFirst->targetSelfPlayer();
    pFirst->targetSelfPlayer();
    pSecond->targetSelfPlayer();
    EXPECT_EQ(m_pSelf->getTargetingEnemies(), (std::vector<std::uint64_t>{31, 32}));
    // Each enemy takes away only its own entry, so 32 still marks the player after 31 turns back.
    pFirst->changeActiveEnemyState(State(State::RETURNING));
    EXPECT_EQ(m_pSelf->getTargetingEnemies(), (std::vector<std::uint64_t>{32}));
    // Leaving the scene always takes the mark away.
    manager().removeCharacter(32);
    EXPECT_TRUE(m_pSelf->getTargetingEnemies().empty());
}

} // namespace
