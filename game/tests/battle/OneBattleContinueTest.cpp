// The one-battle run with the player beaten and the server's paid continue offer: one screen counts the
// offer down, a tap sends one continue request with the bout's next request index, and the server's
// ends of the countdown and of the offer close the screen and open the bout to commands again.
#include "OneBattleFixture.h"

#include "battle/ui/ContinueScreen.h"
#include "gui/Button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using namespace onebattle;
using jqv::ContinueScreen;
using jqv::gui::WindowManager;

// Adds the continue screen's pictures and the helpers for its events and its button to the shared
// one-battle run.
class OneBattleContinueTest : public OneBattleEndToEndTest {
protected:
    // All four paths get the same opaque grey 40 x 40 picture, installed before the test enters
    // the battle.
    OneBattleContinueTest()
    {
        resourcetest::StorageContents pictures;
        for (const char* pPath : {ContinueScreen::kTitlePath, ContinueScreen::kMessagePath,
                                  ContinueScreen::kPriceIconPath, ContinueScreen::kButtonPath}) {
            pictures.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
        }
        installPatch(pictures);
    }

    // Both end events carry just a header and the player's uid, so the procedure id is all that
    // tells them apart. Call this between beginSequence and endSequence; the event is timed at the
    // current clock.
    void sendContinueEvent(std::uint32_t id, std::uint64_t event)
    {
        send(procedure(id, header(event, clock()), uid<GmClProto::t_BoutCharUID>(kPlayer)));
    }

    // The centre is computed in the button's own space and converted, because the harness taps in
    // world coordinates. A button of 40 x 40 would be tapped at its own (20, 20).
    void tapButton(const ContinueScreen& screen)
    {
        const jqv::gui::Button& button = *screen.getButton();
        const engine::Size size = button.getContentSize();
        m_harness.tap(button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
};

TEST_F(OneBattleContinueTest, TheOfferCountsDownAndOneTapSendsOnePaidRequest)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    ASSERT_TRUE(runUntilClock(1000));
    // Picking the enemy makes the client send a skill request first. That uses up request index 1,
    // which is why the continue request is later expected to carry 2.
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 1));

    constexpr int kPrice = 10;
    // Read once, so that both events share one time and the countdown ends exactly 10000 ms after
    // it.
    const std::uint64_t beaten = clock();
    beginSequence(7);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE, header(50, beaten),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), kPrice));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN, header(51, beaten),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), uid<GmClProto::t_SequenceTime>(beaten + 10000)));
    endSequence();
    std::shared_ptr<ContinueScreen> pScreen;
    // Waits for the screen and its countdown together, as they come from two separate events.
    ASSERT_TRUE(m_harness.runUntil([&pScreen] {
        pScreen = WindowManager::searchWindow<ContinueScreen>();
        return pScreen != nullptr && pScreen->isCounting();
    }));
    EXPECT_FALSE(bout().isOperative());
    EXPECT_EQ(bout().getContinuePrice(), kPrice);
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u) << "the offer and its countdown make one screen";
    EXPECT_EQ(pScreen->getStepIndex(), 0) << "the countdown shows 9";
    // Slightly more than one second, so the countdown has taken exactly one step from index 0.
    m_harness.runFor(1.05);
    EXPECT_EQ(pScreen->getStepIndex(), 1);

    ASSERT_TRUE(m_harness.runUntil([&pScreen] { return pScreen->isOperating(); }, 180))
        << "the button takes touches once it has faded in";
    tapButton(*pScreen);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ, 1));
    // Tapped again before the server has answered the first request; the half second that follows
    // gives a second request time to show up in the count.
    tapButton(*pScreen);
    m_harness.runFor(0.5);
    auto sent = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ);
    ASSERT_EQ(sent.size(), 1u) << "a second tap never pays twice";
    // Reading consumes the request, so these checks must keep the order of its fields: bout
    // header, player, price, request index, then the end.
    expectBoutHeader(sent.front());
    EXPECT_EQ(pairOf(sent.front()), kPlayer);
    EXPECT_EQ(sent.front().i32(), kPrice);
    EXPECT_EQ(sent.front().i32(), 2) << "the skill request had index 1";
    EXPECT_TRUE(sent.front().atEnd());

    // The countdown ends before the offer, each with its own event, and only then does the screen
    // fade and the bout take commands again.
    beginSequence(8);
    sendContinueEvent(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN, 52);
    sendContinueEvent(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE, 53);
    endSequence();
    // pScreen still holds the window while it fades, so its state can be read; the window manager
    // stops finding it within 60 frames.
    ASSERT_TRUE(m_harness.runUntil([&pScreen] { return pScreen->isFadingOut(); }));
    EXPECT_FALSE(pScreen->isCounting());
    EXPECT_TRUE(bout().isOperative());
    EXPECT_TRUE(
        m_harness.runUntil([] { return WindowManager::searchWindow<ContinueScreen>() == nullptr; }, 60));
    // Counted once more after the screen has closed, to show that closing it sends no further
    // request.
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ), 1u);
}

} // namespace
