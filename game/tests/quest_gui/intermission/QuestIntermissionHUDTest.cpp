/*
 * Plays a quest's intermission on the manual clock and checks how the countdown HUD, the end
 * curtain and the quest manager lead to one request for the next state. A test enters the state,
 * present() stages the curtain if there is one and then the HUD, and stepped frames do the rest
 * while m_events records the quest events. With a curtain the request follows its closing; without
 * one the countdown asks by itself. The later fixtures add a back HUD for the captions, or leave
 * out the curtain and digit files.
 */
#include "../../hud/BackHudStage.h"
#include "../../quest/QuestEventRecording.h"
#include "../result/QuestResultFixture.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/GestureEventLayer.h"
#include "hud/effect/NoticeEffect.h"
#include "quest/QuestStateIntermission.h"

#include <gmock/gmock.h>

namespace {

using jqv::QuestEndWipeEffect;
using jqv::QuestIntermissionHUD;
using ::testing::ElementsAre;

// The countdown and the curtain of a quest's intermission on the manual clock.
class QuestIntermissionHUDTest : public questgui::QuestResultFixture {
protected:
    void SetUp() override
    {
        QuestResultFixture::SetUp();
        questtest::recordQuestEvents(this, m_events);
    }

    void TearDown() override
    {
        // Recording stops before the base tears the game down, so no late event reaches m_events.
        questtest::stopRecordingQuestEvents(this);
        QuestResultFixture::TearDown();
    }

    // What the intermission task puts up: the countdown, and the curtain when the end is wiped.
    void present()
    {
        // Whether a curtain plays depends on the reason and rewards of the entered state, so
        // enterIntermission has to come before present(). Without a curtain m_pWipe is left as it
        // was.
        if (QuestEndWipeEffect::isEndWipePlay()) {
            m_pWipe = onStage(QuestEndWipeEffect::getInstance());
        }
        m_pHud = onStage(QuestIntermissionHUD::create());
        ASSERT_NE(nullptr, m_pHud);
        harness().step(3);
    }

    static void tapCountSkip()
    {
        // Raises the tap event directly for the count-skip area, so no touch position or hit test
        // is involved.
        jqv::GestureEventLayer::event[jqv::GestureEventLayer::kEventType_Tap].dispatch(
            jqv::GestureEventLayer::kEventAreaType_CountSkip);
    }

    // The events in order, each run of the countdown's end shown once.
    std::vector<int> events() const
    {
        // The countdown can announce its end, event 30, on many frames, and how many depends on
        // timing. A recorded 31, 30, 30, 30, 14 becomes 31, 30, 14, while repeats of other events
        // are kept.
        std::vector<int> collapsed;
        for (int event : m_events) {
            if (event != 30 || collapsed.empty() || collapsed.back() != 30) {
                collapsed.push_back(event);
            }
        }
        return collapsed;
    }

    std::vector<int> m_events;
    std::shared_ptr<QuestEndWipeEffect> m_pWipe;
    std::shared_ptr<QuestIntermissionHUD> m_pHud;
};

TEST_F(QuestIntermissionHUDTest, TheCountdownRunsTapsHurryItAndTheClosedCurtainAsksForTheNextStateOnce)
{
    addQuest({questgui::reward(2, 100)});
    enterIntermission(1, 12);
    // Drops what was recorded while the state was entered, so the lists checked below start with
    // the HUD going on stage.
    m_events.clear();
    present();
    ASSERT_NE(nullptr, m_pWipe);
    EXPECT_TRUE(m_pWipe->isLoaded());
    EXPECT_EQ(12u, m_pHud->getShownCount());
    // The count 12 takes two digits, hence two children in the group.
    EXPECT_EQ(2u, m_pHud->getCountGroup()->getChildComponents()->size());
    EXPECT_FALSE(m_pWipe->getTouchBlocker()->isTouchEnabled());

    // One count animation lasts 0.95 s; then the HUD shows the rest of that moment.
    harness().runFor(1.0);
    EXPECT_EQ(11u, m_pHud->getShownCount());
    // Each tap takes one second off at once, 11 to 10 to 9 to 8, with no frame stepped in between.
    for (unsigned expected : {10u, 9u, 8u}) {
        tapCountSkip();
        EXPECT_EQ(expected, m_pHud->getShownCount());
    }
    const double start = jqv::GameTimer::getImmediateTime() / 1000.0;
    ASSERT_TRUE(harness().runUntil([&] { return m_pWipe->isNextStateRequested(); }, 60 * 20));
    const double waited = jqv::GameTimer::getImmediateTime() / 1000.0 - start;
    // The 8 seconds left, then at most the count in progress and the curtain's closing.
    EXPECT_GE(waited, 8.0);
    // The sum is 9.55 seconds: 8 left on the count, up to 0.95 for the animation in progress, 0.5
    // for the curtain to reach frame 15 at 30 frames per second, and 0.1 of slack.
    EXPECT_LE(waited, 8.0 + 0.95 + 0.5 + 0.1);
    EXPECT_EQ(0u, m_pHud->getShownCount());
    EXPECT_TRUE(m_pWipe->isWipeFlg(QuestEndWipeEffect::kWipeFlgClosing));
    EXPECT_TRUE(m_pWipe->getTouchBlocker()->isTouchEnabled());
    // Three more seconds with the curtain closed show that the request is not sent again.
    harness().runFor(3.0);
    EXPECT_THAT(nextRequests(), ElementsAre(5));
    EXPECT_TRUE(m_pHud->isTelopShown());
    EXPECT_THAT(events(), ElementsAre(31, 30));

    enterResult({granted(2, 100)});
    // The curtain opens over its frames 15 to 30, half a second, so after one second its player is
    // hidden and touches pass again.
    harness().runFor(1.0);
    EXPECT_TRUE(m_pWipe->isWipeFlg(QuestEndWipeEffect::kWipeFlgOpening));
    EXPECT_FALSE(m_pWipe->getTouchBlocker()->isTouchEnabled());
    EXPECT_FALSE(m_pWipe->getPlayer()->isVisible());
    EXPECT_THAT(events(), ElementsAre(31, 30, 14, 6, 32));
    EXPECT_THAT(nextRequests(), ElementsAre(5));
}

TEST_F(QuestIntermissionHUDTest, ATapWithOneSecondLeftChangesNothing)
{
    addQuest({questgui::reward(2, 100)});
    enterIntermission(2, 2);
    present();
    harness().runFor(1.0);
    ASSERT_EQ(1u, m_pHud->getShownCount());
    const auto* pState = static_cast<jqv::QuestStateIntermission*>(
        jqv::QuestManager::getInstance().getActiveQuestOne()->getQuestState());
    tapCountSkip();
    // The tap is refused in the quest state itself, not only in the display: no user time is added
    // while one second is left.
    EXPECT_EQ(0, pState->getUserAddTimeCnt());
    EXPECT_EQ(1u, m_pHud->getShownCount());
}

TEST_F(QuestIntermissionHUDTest, WithoutACurtainTheCountdownItselfAsksOnceAndAnnouncesItsEndEveryFrame)
{
    // Either condition alone rules the curtain out: reason 2 even with a reward promised, and
    // reason 1 when no reward is promised.
    const struct {
        const char* name;
        int reason;
        std::vector<GmClProto::t_QuestRewardSrcBase> rewards;
    } cases[] = {
        {"a failed stage", 2, {questgui::reward(2, 100)}},
        {"success without a reward for the next clear", 1, {}},
    };
    for (const auto& c : cases) {
        addQuest(c.rewards);
        enterIntermission(c.reason, 3);
        EXPECT_FALSE(QuestEndWipeEffect::isEndWipePlay()) << c.name;
        m_events.clear();
        present();
        harness().runFor(5.0);
        EXPECT_THAT(nextRequests(), ElementsAre(5)) << c.name;
        // The count of 3 is over well before the 5 seconds end, and each remaining frame adds
        // another 30, which is why this counts m_events and not the collapsed list.
        EXPECT_GT(std::count(m_events.begin(), m_events.end(), 30), 10) << c.name;
        m_pHud->removeFromParent();
        m_pHud.reset();
        jqv::QuestManager::getInstance().terminate();
        // Moves the start mark past this case's request, so the next case again expects exactly
        // one.
        forgetRequests();
    }
}

// The countdown over a real back HUD, whose notice plays the quest's captions.
class QuestIntermissionCaptionTest : public QuestIntermissionHUDTest {
protected:
    static constexpr const char* kSuccessCaption = "001_001_00002";
    static constexpr const char* kFailureCaption = "001_001_00003";

    void addFiles(resourcetest::StorageContents& package) override
    {
        // SetUp of the base fixture calls this before the game starts. Each caption needs two
        // animations, "_b" for its beginning and "_e" for its end.
        BackHudStage::addFiles(package, [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        for (const char* pCaption : {kSuccessCaption, kFailureCaption}) {
            for (const char* pEnd : {"_b", "_e"}) {
                package.file(jqv::NoticeEffect::animationPath(std::string(pCaption) + pEnd),
                             questgui::flashFile(10));
            }
        }
    }

    void SetUp() override
    {
        QuestIntermissionHUDTest::SetUp();
        ASSERT_TRUE(m_stage.build(m_pRoot.get()));
        // The field shows the back HUD's notice, as the field scene's view sets it.
        BackHudStage::hud().updateView(jqv::DefaultFrontHUD::kViewMode_Field);
    }

    void TearDown() override
    {
        jqv::LayoutLayerBackHUD::getInstance().terminate();
        QuestIntermissionHUDTest::TearDown();
    }

    // Frames until the back HUD's notice plays the caption named.
    bool playsCaption(const std::string& name)
    {
        // A missing notice fails at once. The name alone is not enough: the player must exist too,
        // which shows that the caption's flash file was really loaded.
        jqv::NoticeEffect* pNotice = BackHudStage::hud().getNoticeEffect();
        return pNotice != nullptr &&
               harness().runUntil(
                   [&] { return pNotice->getInfo().name == name && pNotice->getPlayer() != nullptr; },
                   60 * 20);
    }

    BackHudStage m_stage;
};

TEST_F(QuestIntermissionCaptionTest, TheStageCaptionBeginsTheCountdownAndItsEndClosesIt)
{
    const struct {
        int reason;
        const char* caption;
    } cases[] = {{1, kSuccessCaption}, {2, kFailureCaption}};
    for (const auto& c : cases) {
        addQuest({questgui::reward(2, 100)});
        enterIntermission(c.reason, 2);
        present();
        // The order matters, because waiting moves the clock on: if "_e" were awaited first, "_b"
        // would already be over.
        EXPECT_TRUE(playsCaption(std::string(c.caption) + "_b")) << c.reason;
        EXPECT_TRUE(playsCaption(std::string(c.caption) + "_e")) << c.reason;
        EXPECT_TRUE(m_pHud->isTelopShown()) << c.reason;
        m_pHud->removeFromParent();
        m_pHud.reset();
        // Only the successful case has a curtain. It is taken off the stage and terminated, so the
        // failed case after it starts without one.
        if (m_pWipe) {
            m_pWipe->removeFromParent();
            m_pWipe.reset();
        }
        jqv::QuestEndWipeEffect::terminate();
        jqv::QuestManager::getInstance().terminate();
        forgetRequests();
    }
}

class QuestIntermissionBrokenTest : public QuestIntermissionHUDTest {
protected:
    QuestIntermissionBrokenTest()
    {
        // Set in the constructor because SetUp reads these flags while it builds the package,
        // before the test body runs.
        m_withoutCurtain = true;
        m_withoutDigits = true;
    }
};

TEST_F(QuestIntermissionBrokenTest, AMissingCurtainOrMissingDigitsNeverStopTheQuest)
{
    addQuest({questgui::reward(2, 100)});
    enterIntermission(1, 3);
    ASSERT_TRUE(QuestEndWipeEffect::isEndWipePlay());
    // Staged by hand so that m_pWipe holds the curtain even if it has failed by the time present()
    // asks whether one plays. isEndWipePlay is true before loading and false once the file proves
    // missing.
    m_pWipe = onStage(QuestEndWipeEffect::getInstance());
    present();
    EXPECT_TRUE(m_pWipe->isFailed());
    EXPECT_FALSE(QuestEndWipeEffect::isEndWipePlay());
    EXPECT_FALSE(m_pHud->isNumbersReady());
    harness().runFor(4.0);
    // The count runs down without digits to show, and with the curtain failed the request for
    // state 5 still goes out once.
    EXPECT_EQ(0u, m_pHud->getShownCount());
    EXPECT_THAT(nextRequests(), ElementsAre(5));

    // In the result the failed curtain lets the result through at once.
    m_events.clear();
    enterResult({granted(2, 100)});
    harness().step(2);
    EXPECT_THAT(events(), ElementsAre(14, 6, 31, 32));
}

} // namespace
