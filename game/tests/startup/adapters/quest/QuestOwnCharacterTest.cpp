/*
 * Tests that the quest board reads the player's own values through the quest owner port. The test
 * feeds OwnManager a parameter record, a login CUID and a PvP record, then reads them back through
 * the board's accept conditions and from the port itself.
 */
#include "startup/adapters/quest/QuestOwnCharacter.h"

#include "character/OwnManager.h"
#include "character/PvPBattleRecord.h"
#include "game/testing/port/ScopedPort.h"
#include "quest_gui/board/QuestBoardListItem.h"

#include "engine/testing/Harness.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::OwnManager;
using Accept = jqv::QuestBoardListItem::AcceptNumComponent;

class QuestOwnCharacterTest : public ::testing::Test {
protected:
    // The harness and the port are members, so they exist before OwnManager starts and are still
    // there when it is terminated.
    QuestOwnCharacterTest() { OwnManager::initialize(); }
    ~QuestOwnCharacterTest() override { OwnManager::terminate(); }

    engine::testing::Harness m_harness;
    testkit::ScopedPort<jqv::QuestOwnerPort> m_port{std::make_unique<jqv::QuestOwnCharacter>()};
};

TEST_F(QuestOwnCharacterTest, TheQuestBoardReadsTheAcceptConditionsOfTheOwnCharacter)
{
    // Before a PvP record has been received the battle points read as 0.
    EXPECT_EQ(0, Accept::currentValue(Accept::kKindBattlePoint));

    OwnManager& own = *OwnManager::getInstance();
    GmClProto::t_ObjectParamOne record;
    // One mask bit for each value filled in below: money, status for the overall power, and sex.
    record.ulMask =
        jqv::ObjectParam::kMask_Money | jqv::ObjectParam::kMask_Status | jqv::ObjectParam::kMask_Sex;
    record.ulMoney = 4999;
    record.OverallPower = 1234;
    record.eSex = 1;
    own.setPlayerParam(record);
    own.setLoginCUID(77);
    own.receivePvPBattleRecord(std::make_shared<jqv::character::PvPBattleRecord>(350, 20));

    EXPECT_EQ(1234, Accept::currentValue(Accept::kKindOverallPower));
    EXPECT_EQ(350, Accept::currentValue(Accept::kKindBattlePoint));
    EXPECT_EQ(4999, Accept::currentValue(Accept::kKindMoney));
    const jqv::QuestOwnerPort& owner = jqv::FeaturePorts::get<jqv::QuestOwnerPort>();
    EXPECT_EQ(1, owner.getSex());
    EXPECT_EQ(77U, owner.getLoginCUID());
}

} // namespace
