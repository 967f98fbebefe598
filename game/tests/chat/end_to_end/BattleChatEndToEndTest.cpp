// Chat during a battle against the scripted game server: the start-up's chat receiver hands a bout
// member's words to the running bout, whose event shows them in a balloon over the speaker, also
// while the ended bout waits for the battle's result; words of someone outside the bout, or after
// the battle, show nothing in it.
#include "../../battle/OneBattleFixture.h"

#include "battle/BoutChatBalloon.h"
#include "gui/LabelTTF.h"
#include "network/port/ChatPort.h"
#include "startup/adapters/network/NetworkChat.h"

#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::BattleSystem;
using onebattle::Ids;
using onebattle::kEnemy;
using onebattle::kPlayer;

class BattleChatEndToEndTest : public onebattle::OneBattleEndToEndTest {
protected:
    // An area notice of the server from the speaker, its id high word first.
    void sendChat(std::uint64_t speaker, const std::string& text)
    {
        testkit::GameProcedureWriter writer(Ids::FUNCTION_ID_S_GMCL_CHAT);
        writer.u32(8).u32(0).u32(101).u32(0).u32(0).u32(0).u32(0);
        writer.u32(static_cast<std::uint32_t>(speaker >> 32)).u32(static_cast<std::uint32_t>(speaker));
        writer.text("speaker").text(text);
        send(writer.bytes());
    }

    std::vector<const jqv::BoutChatBalloon*> balloons() const
    {
        return onField<jqv::BoutChatBalloon>(jqv::BoutChatBalloon::kDisplayPriority);
    }

    static std::string shownText(const jqv::BoutChatBalloon& balloon)
    {
        const auto* pLabel =
            dynamic_cast<const jqv::gui::LabelTTF*>(balloon.getChildByTag(jqv::BoutChatBalloon::kLabelTag));
        return pLabel ? pLabel->getText() : std::string("<no label>");
    }

    testkit::ScopedPort<jqv::ChatPort> m_chat{std::make_unique<jqv::NetworkChat>()};
};

TEST_F(BattleChatEndToEndTest, ABoutMembersWordsShowOverTheSpeakerForAsLongAsTheEventSays)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    struct Case {
        std::uint64_t speaker;
        std::string text;
        std::string shown;
        float offsetX;
    };
    const Case cases[] = {
        {kPlayer, "hello there", "hello there", 50.0f},
        {kEnemy, "a long reply to everyone", "a long reply\n to everyone\n", -50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sendChat(c.speaker, c.text);
        // No frame bound: the wait covers the delivery and sees the balloon's first frame, which its time
        // counts from.
        ASSERT_TRUE(
            m_harness.runUntil([this] { return balloons().size() == 1 && balloons().front()->isVisible(); }));
        const jqv::BoutChatBalloon* pBalloon = balloons().front();
        EXPECT_EQ(shownText(*pBalloon), c.shown);
        EXPECT_FLOAT_EQ(pBalloon->getOffset().x, c.offsetX) << "on the speaker's side";
        m_harness.step();
        const engine::Vec2 speaker = character(c.speaker).getPosition();
        EXPECT_FLOAT_EQ(pBalloon->getPositionX(), speaker.x + c.offsetX) << "over its speaker";
        EXPECT_FLOAT_EQ(pBalloon->getPositionY(), speaker.y + pBalloon->getOffset().y);
        m_harness.runFor(1.6);
        EXPECT_EQ(balloons().size(), 1u) << "still shown after 1.6 s";
        m_harness.runFor(0.3);
        EXPECT_TRUE(balloons().empty()) << "gone after 1.9 s";
    }
    EXPECT_EQ(bout().getBoutSequencer()->getQueuedEventCount(), 0u);
}

TEST_F(BattleChatEndToEndTest, WordsFromOutsideTheBoutShowNothingNorAfterTheBattleButDoAfterTheBoutsResult)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    sendChat(0x500000077ull, "not here");
    ASSERT_TRUE(m_server.awaitDispatch());
    m_harness.step(30);
    EXPECT_TRUE(balloons().empty());
    EXPECT_EQ(bout().getBoutSequencer()->getQueuedEventCount(), 0u) << "its event leaves the queue";

    // The bout's result: the ended bout stays on the screen with its characters until the battle's
    // result, and its speakers' words still show.
    sendDeathAndResult(7000, 9000);
    ASSERT_TRUE(m_server.awaitDispatch());
    ASSERT_TRUE(runUntilClock(9000));
    ASSERT_TRUE(m_harness.runUntil([this] { return bout().isFinished(); }, 3));
    ASSERT_TRUE(m_harness.runUntil([this] { return bout().isStateOf(&jqv::BoutSystem::stateExit); },
                                   battletest::kResultWaitFrames));
    sendChat(kPlayer, "well played");
    ASSERT_TRUE(
        m_harness.runUntil([this] { return balloons().size() == 1 && balloons().front()->isVisible(); }));
    EXPECT_EQ(shownText(*balloons().front()), "well played");
    m_harness.runFor(2.0);
    EXPECT_TRUE(balloons().empty());

    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    ASSERT_TRUE(m_server.deliverAndAwaitDispatch(
        onebattle::procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT,
                             onebattle::uid<GmClProto::t_BattleSystemUID>(onebattle::kBattle), won, 0u)));
    m_harness.step(5);
    m_pScene->onFinalizeEnd();
    ASSERT_FALSE(BattleSystem::isInitialized());
    const std::size_t sent = m_server.sentAfterLogin().size();
    sendChat(kPlayer, "after the battle");
    ASSERT_TRUE(m_server.awaitDispatch());
    m_harness.step(30);
    EXPECT_EQ(BattleSystem::getActiveBout(), nullptr);
    EXPECT_EQ(m_server.sentAfterLogin().size(), sent) << "nothing goes back to the server";
}

// Behind an event not yet due, the words of a bout member wait in the queue; those of someone outside
// the bout are not queued at all.
TEST_F(BattleChatEndToEndTest, OnlyABoutMembersWordsEnterTheBoutsQueue)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    const std::uint64_t later = clock() + 60000;
    sendDeathAndResult(later, later + 1000);
    ASSERT_TRUE(m_server.awaitDispatch());
    ASSERT_TRUE(
        m_harness.runUntil([this] { return bout().getBoutSequencer()->getQueuedEventCount() == 3; }, 30));
    sendChat(0x500000077ull, "not here");
    sendChat(kEnemy, "here");
    ASSERT_TRUE(m_server.awaitDispatch());
    m_harness.step(30);
    EXPECT_EQ(bout().getBoutSequencer()->getQueuedEventCount(), 4u);
    EXPECT_TRUE(balloons().empty()) << "the member's words wait behind the death";
}

} // namespace
