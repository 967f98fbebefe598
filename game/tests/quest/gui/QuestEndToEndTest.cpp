// The end of a quest, from its intermission to its end, against the scripted game server: the
// server's own state procedures move the quest model, the HUD's presentation queue runs the real
// tasks, which open the real countdown, curtain and result windows, and every request the client
// sends is checked byte for byte.
#include "../QuestEventRecording.h"
#include "result/QuestResultFixture.h"

#include "hud/GestureEventLayer.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "hud/port/QuestTaskPort.h"
#include "hud/port/StoryPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/QuestPresentationTasks.h"
#include "hud/task/QuestStatePresenter.h"
#include "quest/gui/result/QuestEndScreens.h"
#include "quest/gui/result/QuestResultStamp.h"
#include "quest/gui/result/QuestResultSuccess.h"
#include "quest/gui/result/QuestResultTrophyOpen.h"
#include "quest/port/QuestStatePresenterPort.h"

#include "gui/Button.h"
#include "gui/Window.h"

#include <gmock/gmock.h>

namespace {

using jqv::FieldEffectController;
using jqv::QuestEndWipeEffect;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The story's part of the quest's end: the curtain of the front effect layer.
class CurtainStory : public jqv::StoryPort {
public:
    void terminateQuestEndWipeEffect() override { QuestEndWipeEffect::terminate(); }
    void addQuestEndWipeEffect() override { QuestEndWipeEffect::addToFrontEffectLayer(); }
};

// Appends one reward of thirteen fields to the given writer. The bytes carry no field names, so
// order and width must match what the client reads. Only the first four fields vary, and the
// returned writer allows further chaining.
GameProcedureWriter& rewardRecord(GameProcedureWriter& writer, int kind, int param, int itemID, int count)
{
    return writer.i32(kind)
        .i32(param)
        .i32(itemID)
        .i32(count)
        .i32(0)
        .i32(77)
        .i32(0)
        .i32(12)
        .i32(2)
        .u32(0)
        .i32(0)
        .i32(2)
        .i32(12);
}

// A test alternates two steps: serve sends a server procedure and waits for the events it causes,
// and serverGotNext waits for the client's request to go on. The model changes state only on a
// server message, so skipping either step leaves the next one waiting until its frames run out.
class QuestEndToEndTest : public questgui::QuestResultFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the layers below are attached to its root component.
        QuestResultFixture::SetUp();
        FieldEffectController::initialize();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
        // Two windows are made, one per effect layer. The type serves only to name them; what
        // counts is the order, which puts the back effect at m_layers[0] and the front effect at
        // m_layers[1].
        for (auto type :
             {jqv::HUDLayoutManager::kLayerType_BackEffect, jqv::HUDLayoutManager::kLayerType_FrontEffect}) {
            auto pLayer = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
            m_pRoot->addChildComponent(pLayer.get());
            m_layers.push_back(pLayer);
            (void)type;
        }
        jqv::LayoutLayerBackEffect::getInstance().render(m_layers[0]);
        jqv::LayoutLayerFrontEffect::getInstance().render(m_layers[1]);
        // Recording starts last, so events raised during the setup are not in the list.
        questtest::recordQuestEvents(this, m_events);
    }

    void TearDown() override
    {
        // Recording stops first, so that nothing raised while the layers and the queue are torn
        // down is added to m_events.
        questtest::stopRecordingQuestEvents(this);
        // Queued tasks are dropped before the layers on which they show their windows are
        // terminated.
        FieldEffectController::clear();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
        jqv::LayoutLayerBackEffect::getInstance().terminate();
        jqv::LayoutLayerFrontEffect::getInstance().terminate();
        FieldEffectController::terminate();
        QuestResultFixture::TearDown();
    }

    // Frames with the presentation queue running, as the field scene runs it, until `done`.
    bool runUntil(const std::function<bool()>& done, int frames = 60 * 30)
    {
        // The queue is advanced inside the condition, so each check sees the result of that
        // frame's update. The default of 1800 frames is 30 seconds at 60 frames per second.
        return harness().runUntil(
            [&] {
                FieldEffectController::update(1.0f / 60.0f);
                return done();
            },
            frames);
    }

    void serve(const GameProcedureWriter& procedure, int newEvents)
    {
        // Taken before sending, so events caused by this procedure count as new. With newEvents 0
        // the condition already holds, and the caller must wait for some other sign that the
        // procedure has arrived.
        const std::size_t expected = m_events.size() + static_cast<std::size_t>(newEvents);
        m_peer.sendGameProcedure(procedure.bytes());
        // A fatal assertion only leaves this helper, not the test, and it requires the function to
        // return void.
        ASSERT_TRUE(runUntil([&] { return m_events.size() >= expected; }));
    }

    // The client names the state it is done with: 5 for the intermission, 6 for the result, 10 for
    // the stamp and 7 for the trophies. The whole list of received procedures is searched, so a
    // state requested earlier in the same test would count as well.
    bool serverGotNext(int state)
    {
        return runUntil([&] {
            const auto procedures = m_peer.receivedGameProcedures();
            return std::count(procedures.begin(), procedures.end(), next(state)) > 0;
        });
    }

    // The events in order, each run of the countdown's end shown once.
    std::vector<int> events() const
    {
        std::vector<int> collapsed;
        for (int event : m_events) {
            // Only neighbouring 30s are merged, so 31, 30, 30, 30, 14 becomes 31, 30, 14. Their
            // number depends on timing, while a repeat of any other event stays visible.
            if (event != 30 || collapsed.empty() || collapsed.back() != 30) {
                collapsed.push_back(event);
            }
        }
        return collapsed;
    }

    // The presenter, tasks and windows are the game's own classes; the story is the one port
    // written for this test. As members they are installed before SetUp runs.
    testkit::ScopedPort<jqv::QuestStatePresenterPort> m_presenter{
        std::make_unique<jqv::QuestStatePresenter>()};
    testkit::ScopedPort<jqv::QuestTaskPort> m_tasks{std::make_unique<jqv::QuestPresentationTasks>()};
    testkit::ScopedPort<jqv::QuestWindowsPort> m_screens{std::make_unique<jqv::QuestEndScreens>()};
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<CurtainStory>()};
    std::vector<std::shared_ptr<jqv::gui::Component>> m_layers;
    std::vector<int> m_events;
};

TEST_F(QuestEndToEndTest, FromTheIntermissionThroughTheResultTheStampAndTheTrophiesToTheEnd)
{
    addQuest({questgui::reward(2, 100)}, 1, {questgui::reward(4, 1, 7001)});
    // The manager is restarted after the quest has been added, and earlier requests are forgotten,
    // so the lists checked at the end belong to this run alone.
    jqv::QuestManager::getInstance().terminate();
    jqv::QuestManager::getInstance().initialize();
    forgetRequests();

    // The quest starts on the server, and goes straight to its intermission of 12 seconds.
    serve(GameProcedureWriter(0x80d74694)
              .i32(0)
              .i32(kActive)
              .i32(questgui::kResultQuest)
              .i32(0x01010001)
              .i32(0x01010002)
              .i32(0x01010003)
              .u32(1)
              .i32(9)
              .i32(5)
              .i32(10)
              .i32(12)
              .u32(0),
          0);
    // The start procedure is served with no events expected, so the active quest is the sign that
    // it has arrived.
    ASSERT_TRUE(runUntil([] { return jqv::QuestManager::getInstance().isActiveQuest(); }));
    serve(
        GameProcedureWriter(0x12c8c143).i32(0).i32(kActive).u32(now() + 30).i32(1).u32(1).text("3/3").u32(12),
        1);
    // The curtain is created and loaded while the intermission runs. isInitialize is asked first,
    // because getInstance is dereferenced right after it.
    ASSERT_TRUE(runUntil(
        [] { return QuestEndWipeEffect::isInitialize() && QuestEndWipeEffect::getInstance()->isLoaded(); }));
    auto* pHud = dynamic_cast<jqv::QuestIntermissionHUD*>(
        jqv::LayoutLayerBackEffect::getInstance().getQuestIntermissionHUD());
    ASSERT_NE(nullptr, pHud);
    // The count of 12 is the last field of the procedure above; the taps must wait until it is on
    // screen.
    ASSERT_TRUE(runUntil([&] { return pHud->getShownCount() == 12; }));
    for (int tap = 0; tap < 3; ++tap) {
        jqv::GestureEventLayer::event[jqv::GestureEventLayer::kEventType_Tap].dispatch(
            jqv::GestureEventLayer::kEventAreaType_CountSkip);
    }
    // Each tap takes one off: 12 - 3 = 9. No frame runs between the taps and this check, so the
    // clock cannot lower the count further.
    EXPECT_EQ(9u, pHud->getShownCount());
    ASSERT_TRUE(serverGotNext(5));
    // The curtain has to know that the next state was requested, as it is the one that later opens
    // on the result.
    EXPECT_TRUE(QuestEndWipeEffect::getInstance()->isNextStateRequested());

    // The result: the curtain opens on the result window, which plays to Next.
    GameProcedureWriter result(0x61a28538);
    // The last number is the count of reward records that follow, so it must change together with
    // the two calls below.
    result.i32(0).i32(kActive).u32(now() + 60).i32(1).u32(1).u32(2);
    rewardRecord(result, 2, 100, 0, 0);
    rewardRecord(result, 5, 1, 8001, 1);
    // The text comes after the rewards in the procedure, so it is appended only now.
    serve(result.text("Well done"), 2);
    std::shared_ptr<jqv::QuestResultSuccess> pResult;
    // The window is found before its button can be used, since it plays its presentation first. A
    // tap before the button is enabled would not count, so the wait covers both.
    ASSERT_TRUE(runUntil([&] {
        pResult = WindowManager::searchWindow<jqv::QuestResultSuccess>();
        return pResult && pResult->getBtnNext()->isTouchEnabled();
    }));
    EXPECT_EQ(2u, pResult->getRewardGrid().size());
    tap(*pResult, "btnNext");
    ASSERT_TRUE(serverGotNext(6));
    // The clear is entered in the history before the stamp state is served, so that it is there
    // when the card opens.
    addHistory(questgui::kResultQuest, 1, 1);

    // The stamp: pressed on the card, then Next.
    GameProcedureWriter stamp(0x68fce928);
    // The last number again counts the records that follow, here a single one.
    stamp.i32(0).i32(kActive).u32(now() + 60).u32(1).u32(1);
    rewardRecord(stamp, 4, 1, 7001, 1);
    serve(stamp, 2);
    std::shared_ptr<jqv::QuestResultStamp> pStamp;
    ASSERT_TRUE(runUntil([&] {
        pStamp = WindowManager::searchWindow<jqv::QuestResultStamp>();
        return pStamp && pStamp->getBtnNext()->isTouchEnabled();
    }));
    tap(*pStamp, "btnNext");
    ASSERT_TRUE(serverGotNext(10));

    // The trophies: Open, then End.
    serve(GameProcedureWriter(0x446de822)
              .i32(0)
              .i32(kActive)
              .u32(now() + 60)
              .u32(1)
              .i32(5)
              .i32(8001)
              .text("Old box")
              .i32(12)
              .u32(2)
              .i32(1)
              .i32(0)
              .i32(0)
              .u32(1)
              .i32(9001)
              .i32(1)
              .i32(0)
              .i32(88)
              .i32(0)
              .i32(40)
              .i32(1),
          2);
    std::shared_ptr<jqv::QuestResultTrophyOpen> pTrophy;
    ASSERT_TRUE(runUntil([&] {
        pTrophy = WindowManager::searchWindow<jqv::QuestResultTrophyOpen>();
        return pTrophy && pTrophy->getBtnOpen()->isTouchEnabled();
    }));
    tap(*pTrophy, "btnOpen");
    // Opening comes first: the End button appears only after Open was tapped and its presentation
    // has played.
    ASSERT_TRUE(runUntil([&] { return pTrophy->getBtnEnd()->isVisible(); }));
    tap(*pTrophy, "btnEnd");
    ASSERT_TRUE(serverGotNext(7));

    // Return and end.
    serve(GameProcedureWriter(0xd5567b24).i32(0).i32(kActive), 2);
    serve(GameProcedureWriter(0x32d29f92).i32(0).i32(kActive), 2);
    // The End procedure alone closes the quest; the client sends no request for the last two
    // states.
    EXPECT_FALSE(jqv::QuestManager::getInstance().isActiveQuest());
    // Gives the queue up to 60 more frames to finish its last tasks, and stops early once nothing
    // is waiting or playing.
    runUntil(
        [] {
            return FieldEffectController::getWaitingTaskCount() == 0 &&
                   !FieldEffectController::isExistPlayingTask();
        },
        60);

    // The exact order across all states is compared, so an event that comes early, late or twice
    // fails the test.
    EXPECT_THAT(events(), ElementsAre(33, 5, 31, 30, 14, 6, 32, 15, 7, 16, 8, 17, 9, 18, 20));
    // One request per finished state; a second tap or a resend would add an entry.
    EXPECT_THAT(nextRequests(), ElementsAre(5, 6, 10, 7));
    EXPECT_FALSE(QuestEndWipeEffect::isInitialize());
}

} // namespace
