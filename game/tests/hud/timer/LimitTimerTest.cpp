/*
 * Drives the limit timer from its two sources of time, a voyage stay and a running quest, and
 * reads back the gauge, the number and the unit pictures. start() puts the timer in the scene,
 * stay() or progress() delivers a start and an end time around kNow, and a step of the harness
 * comes before the gauge is checked. Further tests cover broken layouts, leaving the scene and the
 * penalty animation. The managers used here are process-wide, so the fixture brings them up and
 * takes them down for each test.
 */
#include "hud/timer/LimitTimer.h"

#include "../../gui/NumberSheets.h"
#include "../../gui/PictureFixture.h"
#include "../../quest/QuestTestMessages.h"
#include "../HudLayoutFiles.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "base/time/GameTimer.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "gui/WindowFactory.h"
#include "hud/VoyageMgr.h"
#include "hud/timer/LimitTimerBreak.h"
#include "hud/timer/LimitTimerGaugeQuest.h"
#include "hud/timer/LimitTimerGaugeVoyage.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateProgress.h"

#include <gtest/gtest.h>

namespace {

using jqv::LimitTimer;
using jqv::VoyageMgr;

constexpr int kNow = 1700000000;
constexpr int kTimeScale = 30;

// Builds a movie of one layer with one static frame that covers kTimeScale units. The penalty test
// expects the animation to be over after 1.5 seconds, so a longer frame here needs a longer wait
// there.
std::string breakDocument()
{
    qxan::data::Document document = testkit::flashDocument(100, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The timer's fixture layout, its pictures, the number sheets and the breaking animation in the
// package, the server clock at kNow.
class LimitTimerTest : public PictureFixture {
protected:
    LimitTimerTest()
    {
        hudlayouts::openLua();
        jqv::flash::Engine::initialize();
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        resourcetest::StorageContents package;
        numbersheets::addSheets(package);
        const engine::Color4B grey(128, 128, 128, 255);
        package.file(LimitTimer::kLayoutFile, hudlayouts::text("LimitTimer.lua"))
            .file(jqv::LimitTimerGaugeQuest::kResourcePath, png(64, 64, grey))
            .file(jqv::LimitTimerGaugeVoyage::kResourcePath, png(64, 64, grey))
            .file("gui/HUD/field_time_bg.png", png(100, 100, grey))
            .file("gui/HUD/field_time_sec.png", png(10, 10, grey))
            .file("gui/HUD/field_time_min.png", png(10, 10, grey))
            .file(jqv::LimitTimerBreak::kAnimationPath, breakDocument());
        startWith(package);
    }

    ~LimitTimerTest() override
    {
        // Only progress() starts the quest manager, so tests without a quest skip this.
        if (m_questsStarted) {
            jqv::QuestManager::getInstance().terminate();
            jqv::QuestSrcManager::getInstance().terminate();
        }
        // The timer listens to VoyageMgr while it is in the scene, so it leaves and the fixture
        // drops its reference before the voyage events, the clock and the window factory are taken
        // down.
        if (m_pTimer) {
            m_pTimer->removeFromParent();
        }
        m_pTimer = nullptr;
        VoyageMgr::clear();
        jqv::GameTimer::terminate();
        jqv::gui::WindowFactory::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // The fixture's own reference keeps the timer alive after removeFromParent(), which lets a
    // test go on using the raw pointer. Null when the timer cannot be created.
    LimitTimer* start()
    {
        m_pTimer = LimitTimer::create();
        if (m_pTimer) {
            scene().addChild(m_pTimer.get());
        }
        return m_pTimer.get();
    }

    // stay(300, 1200) starts 900 seconds before kNow and ends 300 after it, which makes a play
    // time of 1200. A play time of 0 puts start and end at the same instant.
    static void stay(int secondsLeft, int playTime)
    {
        VoyageMgr::recvVoyageStayTime(0, kNow + secondsLeft - playTime, 0, kNow + secondsLeft, true);
    }

    // The active quest enters its progress state with the seconds left of its play time.
    void progress(int secondsLeft, int playTime)
    {
        jqv::QuestManager& quests = jqv::QuestManager::getInstance();
        if (!m_questsStarted) {
            quests.initialize();
            m_questsStarted = true;
        }
        // The base data introduces quest 900, and the state that follows refers to it by the same
        // uid.
        quests.recvQuestInfoBase(questtest::base(900, 1001));
        auto* pStart = jqv::QuestInfoStateProgressStart::create();
        pStart->uid = questtest::uid(900);
        pStart->start_time = kNow + secondsLeft - playTime;
        pStart->end_time = kNow + secondsLeft;
        quests.recvState(pStart, 3);
    }

    engine::RefPtr<LimitTimer> m_pTimer;
    bool m_questsStarted = false;
};

TEST_F(LimitTimerTest, ShowsNothingBeforeAStayOrAQuestRuns)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    pTimer->setup(nullptr);
    harness().step();

    EXPECT_EQ(nullptr, pTimer->getGauge());
    EXPECT_EQ(pTimer->getContentSize(), engine::Size(100, 100));
}

struct LabelCase {
    int secondsLeft;
    int number;
    bool secondUnit;
    bool minuteUnit;
};

TEST_F(LimitTimerTest, ShowsSecondsUpToAMinuteAndWholeMinutesRoundedUpAbove)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    // 61 seconds become 2 minutes and 601 become 11, while 60 is the last value shown in seconds.
    // The cases share one timer, so going from 61 to 60 and from 1 to 600 also shows that the unit
    // pictures swap.
    const LabelCase cases[] = {
        {61, 2, false, true},   {60, 60, true, false},  {1, 1, true, false},
        {600, 10, false, true}, {601, 11, false, true},
    };
    for (const LabelCase& c : cases) {
        stay(c.secondsLeft, 1200);
        harness().step();
        ASSERT_NE(nullptr, pTimer->getGauge());
        EXPECT_EQ(c.number, pTimer->getLabelTime()->getNumber()) << c.secondsLeft;
        EXPECT_EQ(c.secondUnit, pTimer->getUnitSec()->isVisible()) << c.secondsLeft;
        EXPECT_EQ(c.minuteUnit, pTimer->getUnitMinute()->isVisible()) << c.secondsLeft;
        EXPECT_TRUE(pTimer->getGroupTimer()->isVisible());
    }
}

TEST_F(LimitTimerTest, AStayTakesTheVoyageGaugeWhoseAngleFollowsTheTimeLeft)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    stay(300, 1200);
    harness().step();

    jqv::LimitTimerGaugeBase* pGauge = pTimer->getGauge();
    ASSERT_NE(nullptr, pGauge);
    EXPECT_EQ(jqv::LimitTimerGaugeVoyage::kType, pGauge->getType());
    EXPECT_EQ(90, pGauge->getView()->getAngle());
    EXPECT_TRUE(pGauge->getView()->isVisible());

    // The next stay time keeps the same gauge.
    stay(0, 1200);
    harness().step();
    EXPECT_EQ(pGauge, pTimer->getGauge());
    // With no time left the view is hidden but the gauge is not dropped, so the pointer taken
    // earlier still matches.
    EXPECT_FALSE(pGauge->getView()->isVisible());
    EXPECT_EQ(0, pTimer->getLabelTime()->getNumber());
}

TEST_F(LimitTimerTest, AStayReplacesTheQuestGaugeAtTheNextVoyageEvent)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    // 200 of 300 seconds is 240 degrees, and 200 seconds are 3.3 minutes, shown as 4.
    progress(200, 300);
    harness().step();

    ASSERT_NE(nullptr, pTimer->getGauge());
    EXPECT_EQ(jqv::LimitTimerGaugeQuest::kType, pTimer->getGauge()->getType());
    EXPECT_EQ(240, pTimer->getGauge()->getView()->getAngle());
    EXPECT_EQ(4, pTimer->getLabelTime()->getNumber());
    // Held so that the quest gauge outlives its replacement and its missing parent can be checked.
    const engine::RefPtr<jqv::LimitTimerGaugeBase> pQuestGauge(pTimer->getGauge());

    stay(45, 90);
    harness().step();
    ASSERT_NE(nullptr, pTimer->getGauge());
    EXPECT_EQ(jqv::LimitTimerGaugeVoyage::kType, pTimer->getGauge()->getType());
    EXPECT_EQ(180, pTimer->getGauge()->getView()->getAngle());
    EXPECT_EQ(45, pTimer->getLabelTime()->getNumber());
    EXPECT_EQ(nullptr, pQuestGauge->getParent());
    EXPECT_NE(nullptr, pTimer->getGauge()->getParent());
}

TEST_F(LimitTimerTest, AStayOfNoLengthShowsTheFullCircle)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    stay(300, 1200);
    // Overrides the stay before it within the same frame. The first would give 90 degrees; the
    // second has no play time, which counts as a full circle.
    stay(30, 0);
    harness().step();

    ASSERT_NE(nullptr, pTimer->getGauge());
    EXPECT_EQ(360, pTimer->getGauge()->getView()->getAngle());
    EXPECT_EQ(30, pTimer->getLabelTime()->getNumber());
}

TEST_F(LimitTimerTest, ALayoutWithoutOneOfItsSixPartsFails)
{
    for (const char* part :
         {"groupGauge", "imageBG", "groupTimer", "bmfontLabelTime", "imageUnitSec", "imageUnitMinute"}) {
        // The quotes make the search match the whole name. A part missing from the layout text
        // would make find() return npos and replace() throw, so the list cannot drift from the
        // layout unnoticed.
        std::string text = hudlayouts::text("LimitTimer.lua");
        const std::string name = std::string("\"") + part + "\"";
        text.replace(text.find(name), name.size(), "\"renamed\"");
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(LimitTimer::kLayoutFile, text);
        EXPECT_EQ(nullptr, LimitTimer::create()) << part;
    }
}

TEST_F(LimitTimerTest, LeavingTheSceneStopsListening)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    pTimer->removeFromParent();

    stay(100, 200);
    EXPECT_EQ(nullptr, pTimer->getGauge());
    EXPECT_FALSE(VoyageMgr::getEventDispatcher()[VoyageMgr::kEvent_StayTimeReceived].hasListener(pTimer));
}

TEST_F(LimitTimerTest, ThePenaltyAnimationPlaysOnceAtTheCentreAndRemovesItself)
{
    LimitTimer* pTimer = start();
    ASSERT_NE(nullptr, pTimer);
    pTimer->playPenaltyEffect();

    jqv::LimitTimerBreak* pBreak = nullptr;
    for (engine::Node* pChild : pTimer->getChildren()) {
        pBreak = pBreak ? pBreak : dynamic_cast<jqv::LimitTimerBreak*>(pChild);
    }
    ASSERT_NE(nullptr, pBreak);
    EXPECT_EQ(engine::Vec2(50, 50), pBreak->getPosition());
    // The animation removes itself from the timer, so this reference keeps pBreak valid for the
    // last check.
    const engine::RefPtr<jqv::LimitTimerBreak> pKept(pBreak);
    // The player child may appear some time after the call, so the 1.5 seconds below are counted
    // from its arrival.
    ASSERT_TRUE(harness().runUntil(
        [pBreak] { return pBreak->getChildByTag(jqv::LimitTimerBreak::kPlayerTag); }, 2000));
    EXPECT_EQ(pTimer, pBreak->getParent());

    harness().runFor(1.5);
    EXPECT_EQ(nullptr, pBreak->getParent());
}

} // namespace
