// The continue, give-up and result events as the server's sequences bring them to the bout.
#include "EventFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleGiveUpHandler.h"
#include "battle/BattleResultInfo.h"
#include "battle/BattleSystem.h"
#include "battle/BoutEventStartContinueCountdown.h"
#include "battle/ui/ContinueScreen.h"
#include "battle/ui/GiveUpWindow.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/port/OwnPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::ContinueScreen;
using jqv::GiveUpWindow;
using jqv::gui::WindowManager;

// The pictures the continue screen and the give-up window cannot do without.
void flowFiles(resourcetest::StorageContents& files)
{
    // Plain grey squares of 40 by 40 are enough, since the tests look at the windows' state and
    // not at their pictures.
    for (const char* pPath :
         {ContinueScreen::kButtonPath, GiveUpWindow::kButtonPath, GiveUpWindow::kButtonCoverPath}) {
        files.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
    }
}

// The tests log the hero in, so events naming it count as the player's own and those naming
// another character do not. Continue and give-up windows are made some frames after the event that
// asks for them, so the tests wait with runUntil() and find them through WindowManager. The bout's
// operative flag shows whether the player's commands are stopped.
class BoutEventFlowTest : public battletest::EventFixture {
protected:
    BoutEventFlowTest() : EventFixture(nullptr, &flowFiles)
    {
        (*m_own).setLoginCUID(kHero);
        jqv::BattleSystem::getGiveUpHandler()->init();
        // The manager must exist before its root window is linked. Windows opened later become
        // children of m_pWindows, which is where stackedScreens() looks for them.
        WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        WindowManager::linkToRender(m_pWindows);
        // The bout starts operative, so that a continue has something to stop.
        m_pBout->setOperative(true);
    }

    // The open windows are ended while the root is still linked. Then the root is unlinked and
    // taken out of the scene, and the manager goes last.
    ~BoutEventFlowTest() override
    {
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        WindowManager::terminate();
    }

    static std::shared_ptr<ContinueScreen> screen() { return WindowManager::searchWindow<ContinueScreen>(); }
    static std::shared_ptr<GiveUpWindow> giveUp() { return WindowManager::searchWindow<GiveUpWindow>(); }

    // Counts the nodes themselves. A search through the manager returns a single screen and would
    // hide a second one lying on top of it.
    std::size_t stackedScreens() const
    {
        std::size_t count = 0;
        for (const engine::Node* pNode : m_pWindows->getChildren()) {
            count += dynamic_cast<const ContinueScreen*>(pNode) ? 1 : 0;
        }
        return count;
    }

    // Sends the start and its countdown in one sequence, so the countdown arrives before the
    // screen can exist. The finish is a point in time on the server's clock, not a duration.
    void startContinue(std::uint64_t who, int price, std::uint64_t finish)
    {
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(header(30), character(who), price);
            processor().S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(
                header(31), character(who), uid<GmClProto::t_SequenceTime>(finish));
        });
    }

    // The countdown ends before the continue itself, in the same sequence.
    void endContinue(std::uint64_t who)
    {
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(header(32), character(who));
            processor().S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(header(33), character(who));
        });
    }

    void result(int kind)
    {
        GmClProto::t_BattleResultInfo info;
        info.eBattleResultType.value = kind;
        sequence([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header(40), info); });
    }

    // As a member, the port is installed before the constructor's body sets the login on it, and
    // it stays until the destructor's body has closed the windows.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
    std::shared_ptr<jqv::gui::Window> m_pWindows;
};

TEST_F(BoutEventFlowTest, StartAndCountdownInOneSequenceAskForOneScreenAndCountOnceItExists)
{
    startContinue(kHero, 30, now() + 10000);
    m_harness.step();
    EXPECT_FALSE(m_pBout->isOperative()) << "the player's commands stop";
    EXPECT_EQ(m_pBout->getContinuePrice(), 30);
    // The countdown is still queued because it has no screen to count on. Its request flag only
    // tells that a screen was asked for; the count of stacked screens below shows that the start
    // and the countdown share one.
    auto* pCountdown =
        dynamic_cast<jqv::BoutEventStartContinueCountdown*>(m_pBout->getBoutSequencer()->getEvent(31));
    ASSERT_NE(pCountdown, nullptr) << "the countdown waits for its screen";
    EXPECT_TRUE(pCountdown->isScreenRequested());

    ASSERT_TRUE(m_harness.runUntil([] { return screen() != nullptr; }, 10));
    EXPECT_EQ(stackedScreens(), 1u) << "the countdown asked for no second screen";
    EXPECT_FALSE(screen()->isCounting()) << "the count starts on the frame after the screen was made";
    // The countdown finds the screen on this step, starts it at its first digit and leaves the
    // queue.
    m_harness.step();
    EXPECT_TRUE(screen()->isCounting());
    EXPECT_EQ(screen()->getStepIndex(), 0) << "digit 9";
    EXPECT_EQ(m_pBout->getBoutSequencer()->getEvent(31), nullptr);
    EXPECT_EQ(stackedScreens(), 1u);

    // The end stops the count and frees the commands at once, while the screen itself fades out
    // over the following frames.
    endContinue(kHero);
    m_harness.step();
    EXPECT_FALSE(screen()->isCounting());
    EXPECT_TRUE(screen()->isFadingOut());
    EXPECT_TRUE(m_pBout->isOperative());
    EXPECT_TRUE(m_harness.runUntil([] { return screen() == nullptr; }, 60)) << "the screen closes itself";
}

TEST_F(BoutEventFlowTest, AnotherCharactersContinueLeavesTheBoutAloneAndAnEndWithoutScreenOnlyResumes)
{
    sequence([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(header(30), character(kFront), 50); });
    m_harness.step(5);
    EXPECT_TRUE(m_pBout->isOperative());
    EXPECT_EQ(m_pBout->getContinuePrice(), 0);
    EXPECT_EQ(screen(), nullptr);

    // Stopped by hand, without a continue screen, so the end event has only the commands to give
    // back and must not open a screen.
    m_pBout->setOperative(false);
    endContinue(kHero);
    m_harness.step(5);
    EXPECT_TRUE(m_pBout->isOperative());
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventFlowTest, GiveUpOpensForTheOwnCharacterOnceTheSceneIsEnteredAndClosesOnItsEnd)
{
    // The last argument is the give-up time that the handler keeps for the window.
    const auto startGiveUp = [this](std::uint64_t who, std::uint64_t elapsed) {
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(header(50), character(who),
                                                               uid<GmClProto::t_SequenceTime>(elapsed));
        });
    };
    startGiveUp(kFront, 60000);
    m_harness.step(5);
    EXPECT_EQ(giveUp(), nullptr);
    EXPECT_FALSE(jqv::BattleSystem::getGiveUpHandler()->isPending());

    // For the own character the request is stored, not shown: the handler stays pending and
    // remembers 180000 until the window is pulled.
    startGiveUp(kHero, 180000);
    m_harness.step(5);
    EXPECT_EQ(giveUp(), nullptr) << "the battle scene has not taken the layers yet";
    EXPECT_TRUE(jqv::BattleSystem::getGiveUpHandler()->isPending());
    EXPECT_EQ(jqv::BattleSystem::getGiveUpHandler()->getGiveUpTime(), 180000u);

    // Does what entering the battle scene would do: the pending request is turned into a window
    // and is no longer pending.
    jqv::BattleSystem::pullGiveUpWindow();
    ASSERT_TRUE(m_harness.runUntil([] { return giveUp() != nullptr; }, 10));
    EXPECT_FALSE(jqv::BattleSystem::getGiveUpHandler()->isPending());

    sequence([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(header(51), character(kFront)); });
    m_harness.step(5);
    EXPECT_NE(giveUp(), nullptr) << "another character's end leaves it open";
    sequence([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(header(52), character(kHero)); });
    EXPECT_TRUE(m_harness.runUntil([] { return giveUp() == nullptr; }, 10));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventFlowTest, TheResultReleasesTheCharactersAndEntersTheFinishingFlow)
{
    // The result arrives while a continue is open and the commands are stopped, so it has to work
    // from that state too.
    startContinue(kHero, 30, now() + 60000);
    ASSERT_TRUE(m_harness.runUntil([] { return screen() != nullptr; }, 10));
    for (const auto& pCharacter : characters().getCharacters()) {
        // Marks each character as arrived, since a release could not be seen on one that was not.
        pCharacter->onArrivedbattlePosition();
    }
    result(7);
    m_harness.step(2);
    for (const auto& pCharacter : characters().getCharacters()) {
        EXPECT_FALSE(pCharacter->isArrived());
    }
    EXPECT_TRUE(m_pBout->isFinished());
    EXPECT_FALSE(m_pBout->isContinuousBattleFinish())
        << "a loss without a counter or milestone does not wait";
    // Confirms the premise of the check above: a record with result type 7 is read as a loss.
    EXPECT_EQ(jqv::BattleResultInfo::fromRecord([] {
                  GmClProto::t_BattleResultInfo info;
                  info.eBattleResultType.value = 7;
                  return info;
              }())
                  .result,
              jqv::BattleResultInfo::kLose);
}

} // namespace
