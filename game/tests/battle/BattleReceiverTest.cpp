// The battle procedures that reach the battle singleton without a bout, fed as binary messages
// through the session's dispatcher into the battle's adapters.
#include "../network/ReceiverTestSession.h"

#include "battle/BattleProtocolProcessor.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSystem.h"
#include "battle/port/BattleScreensPort.h"
#include "gui/Component.h"
#include "hud/VoyageMgr.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"

#include "engine/base/RefPtr.h"

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;
using jqv::BattleSystem;

// Counts the result windows asked for, so a test can tell an ignored result from a displayed one
// without looking at the component.
class WindowScreens : public jqv::BattleScreensPort {
public:
    jqv::gui::Component* createDeathLimitResultWindow() override
    {
        ++windows;
        return jqv::gui::Component::create();
    }
    int windows = 0;
};

class BattleReceiverTest : public ReceiverTestSession {
protected:
    // The battle and the voyage are static state that would leak into the next test. This body
    // runs before m_battle is destroyed, so the battle ends while its port is still installed.
    ~BattleReceiverTest() override
    {
        BattleSystem::terminate();
        jqv::VoyageMgr::clear();
    }

    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
};

// The two halves of the uid join as (7 << 32) + 1 = 0x700000001. The second start carries a
// different uid, so an unchanged value proves that it was ignored and not merely repeated.
TEST_F(BattleReceiverTest, BattleStartMakesTheSingletonWithItsProcessor)
{
    EXPECT_FALSE(jqv::FeaturePorts::get<jqv::BattlePort>().hasProtocolProcessor());
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(7, 1));
    EXPECT_EQ(BattleSystem::getBattleUID(), 0x700000001ull);
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::BattlePort>().hasProtocolProcessor());
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(0, 9));
    EXPECT_EQ(BattleSystem::getBattleUID(), 0x700000001ull) << "a running battle keeps going";
    EXPECT_EQ(log.count("BattlePort::initialize not wired"), 0);
}

TEST_F(BattleReceiverTest, TheRunningBattlesProcessorIsTheProtocolPortUntilTheBattleEnds)
{
    EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>());
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(7, 1));
    // Addresses are compared: the installed port has to be the running battle's own processor, not
    // another object of the same kind.
    EXPECT_EQ(&jqv::FeaturePorts::get<jqv::BattleProtocolPort>(), BattleSystem::getProtocolProcessor());
    BattleSystem::terminate();
    EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>());
    // With the battle gone this message has no processor to go to. It must neither start a stay
    // nor leave the log line about a port that is not wired.
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_STAY_TIME, GmClProto::t_BoutCharUID(0, 3),
            GmClProto::t_SequenceTime(0, 100), GmClProto::t_SequenceTime(0, 400));
    EXPECT_FALSE(jqv::VoyageMgr::isDuringTheStay()) << "after the battle: dropped";
    EXPECT_EQ(log.count("BattleProtocolPort::S_GMCL_BATTLE_STAY_TIME not wired"), 0) << "dropped silently";
}

// The first result differs from the running battle only in the low half of the uid, 2 against 1,
// so both halves have to be compared. The second one matches and brings the count to 1.
TEST_F(BattleReceiverTest, ResultOfAnotherBattleShowsNothing)
{
    testkit::ScopedPort<jqv::BattleScreensPort> port{std::make_unique<WindowScreens>()};
    // The cast holds because the line above installed a WindowScreens.
    auto& screens = static_cast<WindowScreens&>(*port);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(7, 1));
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_RESULT, GmClProto::t_BattleSystemUID(7, 2),
            GmClProto::t_BattleResultInfo(), 2u);
    EXPECT_EQ(screens.windows, 0);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_RESULT, GmClProto::t_BattleSystemUID(7, 1),
            GmClProto::t_BattleResultInfo(), 2u);
    EXPECT_EQ(screens.windows, 1);
}

// The same procedure is sent before and after the battle starts, and no bout is ever made, so the
// battle alone decides whether it gets through. The high half of 1 shows that both halves of a
// time are kept: 100 is 0x64 and gives 0x100000064, 400 is 0x190 and gives 0x100000190.
TEST_F(BattleReceiverTest, StayTimeGoesToTheVoyageWithoutABout)
{
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_STAY_TIME, GmClProto::t_BoutCharUID(0, 3),
            GmClProto::t_SequenceTime(0, 100), GmClProto::t_SequenceTime(0, 400));
    EXPECT_FALSE(jqv::VoyageMgr::isDuringTheStay()) << "no battle: dropped";
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(7, 1));
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_STAY_TIME, GmClProto::t_BoutCharUID(0, 3),
            GmClProto::t_SequenceTime(1, 100), GmClProto::t_SequenceTime(1, 400));
    EXPECT_TRUE(jqv::VoyageMgr::isDuringTheStay());
    EXPECT_EQ(jqv::VoyageMgr::getStartTime(), 0x100000064ll);
    EXPECT_EQ(jqv::VoyageMgr::getEndTime(), 0x100000190ll);
}

} // namespace
