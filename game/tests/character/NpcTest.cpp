/*
 * Tests how an NPC reacts to the distance of the own character: its bubble starts and stops, and a
 * tap on it starts a talk or is refused. The base fixture puts both characters on the field
 * through appear messages, and the tests then move the own character along the x axis from an NPC
 * at the origin, so x is the distance. NpcTalkTest adds a logged-in session to see which taps
 * really reach the server.
 */
#include "FieldKindsFixture.h"

#include "character/Npc.h"
#include "character/OwnManagerPort.h"
#include "character/SelfPlayer.h"
#include "network/NetworkManager.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using charactertest::FieldKindsFixture;
using charactertest::kOwnCUID;
using jqv::character::Npc;

class NpcTest : public FieldKindsFixture {
protected:
    NpcTest()
    {
        manager().playerAppear(appear<jqv::PlayerAppear>(kOwnCUID).get());
        manager().npcAppear(appear<jqv::NpcAppear>(41).get());
        // The cast gives null if character 41 is absent or of another kind, so each test asserts
        // the pointer before using it.
        m_pNpc = dynamic_cast<Npc*>(manager().getCharacter(41));
        m_pSelf = manager().getSelfCharacter();
    }

    void selfAt(float x)
    {
        m_pSelf->setPosition(engine::Vec2(x, 0.0f));
        // The bubble reacts during the frame update, not inside setPosition(), so frames must run
        // before its state is read.
        harness.step(2);
    }

    // Needs a bubble that is already there: getBubble() is null at first, and the caller has to
    // wait for it.
    bool bubblePlaying() const
    {
        return m_pNpc->getBubble()->getState() == jqv::FlashPlayer::kStatePlaying &&
               m_pNpc->getBubble()->isVisible();
    }

    Npc* m_pNpc = nullptr;
    jqv::character::Character* m_pSelf = nullptr;
};

TEST_F(NpcTest, TheBubblePlaysWithin250StopsWithin300AndIsLeftAloneFarther)
{
    ASSERT_NE(m_pNpc, nullptr);
    ASSERT_NE(m_pSelf, nullptr);
    EXPECT_EQ(m_pNpc->type(), jqv::character::Type::Npc);
    // The bubble is not there straight after the appear message, so frames run until it is, up to
    // the limit of 600.
    ASSERT_TRUE(harness.runUntil([&] { return m_pNpc->getBubble() != nullptr; }, 600));
    m_pNpc->setPosition(engine::Vec2(0.0f, 0.0f));
    struct Step {
        float x;
        bool playing;
    };
    // 310 right after 200 is a jump over the stopping band: the bubble keeps playing.
    const Step steps[] = {{249.0f, true}, {260.0f, false}, {400.0f, false}, {200.0f, true}, {310.0f, true}};
    // The order of the steps matters, since the bubble keeps its state beyond 300: at 400 it is
    // still only because 260 stopped it.
    for (const Step& step : steps) {
        selfAt(step.x);
        EXPECT_EQ(bubblePlaying(), step.playing) << step.x;
    }
    EXPECT_FLOAT_EQ(m_pNpc->getDistanceWithSelfPlayer(), 310.0f);
    EXPECT_TRUE(m_pNpc->isPresentSelfPlayerWithinRange(311.0f));
}

// The same field, logged in to a scripted game server on 127.0.0.1 that records the talk requests.
class NpcTalkTest : public NpcTest {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    // The base constructors have already put both characters on the field when the login starts.
    NpcTalkTest() { m_game.login(); }

    // The CUID halves of every talk request the server received, in order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> talks() const
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_CHAR_TALK_REQ)) {
            testkit::GameProcedureReader reader(bytes);
            const std::uint32_t upper = reader.u32();
            // The upper half is read in a statement of its own because C++ does not fix the order
            // in which arguments are evaluated; two reads in this call could swap the halves.
            found.emplace_back(upper, reader.u32());
            EXPECT_TRUE(reader.atEnd());
        }
        return found;
    }

    // Declared before m_game, so the port is in place before the session is built and goes away
    // after it.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::LoggedInGame m_game{harness};
};

TEST_F(NpcTalkTest, ATapWithinTheTalkRangeAsksTheServerToTalkWithThatNpc)
{
    ASSERT_NE(m_pNpc, nullptr);
    m_pNpc->setPosition(engine::Vec2(0.0f, 0.0f));
    // The range excludes its limit: 249 talks and 250 does not. Two of the four taps should
    // therefore send a request.
    const std::pair<float, bool> cases[] = {{300.0f, false}, {249.0f, true}, {250.0f, false}, {0.0f, true}};
    for (const auto& [x, talks] : cases) {
        m_pSelf->setPosition(engine::Vec2(x, 0.0f));
        EXPECT_EQ(m_pNpc->talkedBy(), talks) << x;
    }
    ASSERT_TRUE(harness.runUntil([this] { return talks().size() >= 2; }));
    // Ten more frames give a request wrongly sent by a refused tap time to arrive; without them
    // the exact comparison below could miss it.
    harness.step(10);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> npc(2, {0U, 41U});
    EXPECT_EQ(talks(), npc);
}

// No session is logged in here, so the result of talkedBy() depends on the range alone and not on
// a request being delivered.
TEST_F(NpcTest, ATapTalksOnlyWithinTheTalkRangeAndAHiddenShadow)
{
    ASSERT_NE(m_pNpc, nullptr);
    EXPECT_FALSE(m_pNpc->getShadow()->isVisible());
    m_pNpc->setPosition(engine::Vec2(0.0f, 0.0f));
    const std::pair<float, bool> cases[] = {{300.0f, false}, {250.0f, false}, {249.0f, true}, {0.0f, true}};
    for (const auto& [x, talks] : cases) {
        m_pSelf->setPosition(engine::Vec2(x, 0.0f));
        EXPECT_EQ(m_pNpc->talkedBy(), talks) << x;
    }
    // The last tap, at distance 0, succeeded, so the refusal now comes from the missing own
    // character and not from the range. m_pSelf must not be used after this.
    manager().removeCharacter(kOwnCUID);
    EXPECT_FALSE(m_pNpc->talkedBy());
}

} // namespace
