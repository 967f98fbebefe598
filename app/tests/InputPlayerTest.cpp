#include "DesktopActivity.h"
#include "ProgramRun.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/StlScrollDataContainer.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TextInput.h"
#include "hud/handover/HandOverPageParts.h"
#include "startup/StartupAndShutdown.h"
#include "system/layer/DeactivateInputLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/log/Log.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Image.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/ManualClock.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/output/ProcessOutputCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The desktop program started as its main starts it, with a script given as --input.
class InputScriptRunTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kWaitFrames = 60;

    InputScriptRunTest()
    {
        engine::setLogSink([](const std::string&) {});
        m_options.fast = true;
        m_options.assetsDirectory = apptest::writeBarePackage(m_package);
        m_options.dataDirectory = m_data.path();
        m_options.temporaryDirectory = m_temporary.path();
        m_options.inputFile = m_temporary.path() + "/play.txt";
        m_options.inputWaitFrames = kWaitFrames;
    }

    ~InputScriptRunTest() override
    {
        if (jqv::log::isInitialized()) {
            jqv::StartupAndShutdown::shutdown();
        }
        jqv::field::SingletonHolder<jqv::field::Field>::reset();
        jqv::DeactivateInputLayer::terminate();
        engine::setLogSink(nullptr);
    }

    // Runs `action` once, in the frame `frame` (from 1) of the next run, when the scene is there.
    void atFrame(std::uint64_t frame, std::function<void()> action)
    {
        engine::Director::getInstance().getScheduler().schedule(
            [this, frame, action = std::move(action)](float) {
                if (!m_frameActionDone && engine::Director::getInstance().getRunningScene() &&
                    engine::Director::getInstance().getTotalFrames() + 1 == frame) {
                    m_frameActionDone = true;
                    action();
                }
            },
            &m_frameActionDone, 0.0f, false, "frame action");
    }

    int run(const std::string& script)
    {
        std::ofstream(m_options.inputFile) << script;
        vardel::DesktopActivity activity(m_options);
        std::atomic<bool> stop{false};
        testkit::ProcessOutputCapture output;
        const int code = activity.run(stop);
        engine::Director::getInstance().getScheduler().unschedule("frame action", &m_frameActionDone);
        m_printed = output.take();
        m_framesRun = activity.framesRun();
        return code;
    }

    engine::testing::Harness m_harness{engine::Size(720, 1280), engine::testing::Harness::RootScene::None};
    testkit::TemporaryDirectory m_package{"vardel-input-package"};
    testkit::TemporaryDirectory m_data{"vardel-input-data"};
    testkit::TemporaryDirectory m_temporary{"vardel-input-tmp"};
    vardel::ProgramOptions m_options;
    std::string m_printed;
    std::uint64_t m_framesRun = 0;
    bool m_frameActionDone = false;
};

// What reached the engine's event dispatcher, ahead of the game's own listeners: one line per
// touch or key, with the frame it was dispatched in.
class InputWitness {
public:
    InputWitness()
    {
        engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
        auto* pTouches = engine::TouchListener::create();
        pTouches->onTouchBegan = [this](engine::Touch* pTouch, engine::Event*) {
            note("began", *pTouch);
            return true;
        };
        pTouches->onTouchMoved = [this](engine::Touch* pTouch, engine::Event*) { note("moved", *pTouch); };
        pTouches->onTouchEnded = [this](engine::Touch* pTouch, engine::Event*) { note("ended", *pTouch); };
        dispatcher.addListenerWithFixedPriority(pTouches, std::numeric_limits<int>::min());
        auto* pKeys = engine::KeyListener::create();
        pKeys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
            m_lines.push_back(frame() + " key " + std::to_string(static_cast<int>(code)));
        };
        dispatcher.addListenerWithFixedPriority(pKeys, std::numeric_limits<int>::min());
    }

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    // The frame being run: the director counts it once it has run.
    static std::string frame()
    {
        return std::to_string(engine::Director::getInstance().getTotalFrames() + 1);
    }

    void note(const char* phase, const engine::Touch& touch)
    {
        const engine::Vec2 at = touch.getLocation();
        m_lines.push_back(frame() + " " + phase + " " + std::to_string(touch.getId()) + "@" +
                          std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)));
    }

    std::vector<std::string> m_lines;
};

// The taps and holds the buttons it watches were given, "NAME tap" or "NAME hold", in order.
class TapRecorder : public engine::Ref {
public:
    static TapRecorder* create() { return engine::finishCreate(new TapRecorder(), true); }

    void watch(jqv::gui::Button& button)
    {
        button.addEventHandlers(this, static_cast<jqv::gui::Component::EventAction>(&TapRecorder::onTap),
                                jqv::gui::kEvent_TouchUpInside, nullptr);
        button.addEventHandlers(this, static_cast<jqv::gui::Component::EventAction>(&TapRecorder::onHold),
                                jqv::gui::kEvent_TouchHold, nullptr);
    }
    const std::vector<std::string>& events() const { return m_events; }

private:
    void onTap(jqv::gui::Component* pSender, jqv::gui::EventArgs*)
    {
        m_events.push_back(pSender->getName() + " tap");
    }
    void onHold(jqv::gui::Component* pSender, jqv::gui::EventArgs*)
    {
        m_events.push_back(pSender->getName() + " hold");
    }

    std::vector<std::string> m_events;
};

// A button as the layouts make one: no size of its own, drawn by its coloured part.
jqv::gui::Button* bandButton(const std::string& name, const engine::Size& size)
{
    jqv::gui::SolidColorRectangle* pBand = jqv::gui::SolidColorRectangle::create(30, 110, 120, 255, size);
    pBand->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    jqv::gui::Button* pButton = jqv::gui::Button::create(pBand, nullptr);
    pButton->setName(name);
    pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return pButton;
}

// Points are the screen's pixels from the top; the engine gets them as world points from the bottom. A
// tap is down and up in one frame.
TEST_F(InputScriptRunTest, PlaysEachStepIntoTheInputQueueAsTheScreensTouchesAndEndsWithTheLast)
{
    InputWitness witness;

    EXPECT_EQ(run("# one of each\n"
                  "tap @ 5 100,200\n"
                  "hold 10,1270 0.05s\n"
                  "swipe 0,1280 60,1220 0.05s\n"
                  "pinch 360,640 100 160 0.05s\n"
                  "back\n"),
              0)
        << m_printed;

    const std::vector<std::string> expected{
        "5 began 0@100,1080", "5 ended 0@100,1080", "6 began 0@10,10",    "9 ended 0@10,10",
        "10 began 0@0,0",     "11 moved 0@20,20",   "12 moved 0@40,40",   "13 moved 0@60,60",
        "14 ended 0@60,60",   "15 began 0@310,640", "15 began 1@410,640", "16 moved 0@300,640",
        "16 moved 1@420,640", "17 moved 0@290,640", "17 moved 1@430,640", "18 moved 0@280,640",
        "18 moved 1@440,640", "19 ended 0@280,640", "19 ended 1@440,640", "20 key 6",
    };
    EXPECT_EQ(witness.lines(), expected);
    EXPECT_EQ(m_framesRun, 20u);
}

// The hand-over code field added to the running scene under a name: the script waits for it,
// touches it as a finger would, and answers the dialog the field opens.
TEST_F(InputScriptRunTest, TapsANamedComponentOnceItIsShownAndAnswersTheDialogItOpens)
{
    engine::RefPtr<jqv::gui::TextInput> pField;
    int adder = 0;
    engine::Director::getInstance().getScheduler().schedule(
        [&](float) {
            engine::Scene* pScene = engine::Director::getInstance().getRunningScene();
            if (!pField && pScene && engine::Director::getInstance().getTotalFrames() == 30) {
                pField = jqv::handoverpage::makeCodeInput(engine::Size(400, 80), "hand-over code");
                pField->setName("CodeField");
                pField->setPosition(engine::Vec2(160, 600));
                pScene->addChild(pField.get(), 1000);
            }
        },
        &adder, 0.0f, false, "add the code field");

    const int code = run("tap \"CodeField\"\ntext \"AB12CD34\"\nwait 0.1s\n");
    engine::Director::getInstance().getScheduler().unschedule("add the code field", &adder);

    EXPECT_EQ(code, 0) << m_printed;
    ASSERT_TRUE(pField);
    EXPECT_EQ(pField->getText(), "AB12CD34");
}

// A wait for a component ends before the first frame after the one that shows it, touching nothing.
TEST_F(InputScriptRunTest, AWaitForAComponentEndsOnceItIsShown)
{
    InputWitness witness;
    engine::RefPtr<jqv::gui::TextInput> pField;
    atFrame(30, [&pField] {
        pField = jqv::handoverpage::makeCodeInput(engine::Size(400, 80), "hand-over code");
        pField->setName("CodeField");
        pField->setPosition(engine::Vec2(160, 600));
        engine::Director::getInstance().getRunningScene()->addChild(pField.get(), 1000);
    });

    EXPECT_EQ(run("wait-for \"CodeField\"\n"), 0) << m_printed;

    ASSERT_TRUE(pField);
    EXPECT_EQ(m_framesRun, 31u);
    EXPECT_EQ(witness.lines(), std::vector<std::string>());
}

// An unnamed button 200 x 100 at (0, 0) in world points, the screen's foot at the left, put on the
// scene disabled at frame 30 and enabled at frame 40; a disabled button "Cover" of the same size over
// it, or the input-blocking layer shown, or neither. The script waits for the button's centre.
struct PointWait {
    const char* name;
    bool covered;
    bool inputBlocked;
    int exitCode;
    const char* message;
};

class InputScriptPointWaitTest : public InputScriptRunTest, public ::testing::WithParamInterface<PointWait> {
protected:
    void putTarget(std::uint64_t frame)
    {
        engine::Scene* pScene = engine::Director::getInstance().getRunningScene();
        if (frame == 30) {
            m_pTarget = bandButton("", {200.0f, 100.0f});
            m_pTarget->setEnabled(false);
            pScene->addChild(m_pTarget.get(), 1000);
            if (GetParam().covered) {
                m_pCover = bandButton("Cover", {200.0f, 100.0f});
                m_pCover->setEnabled(false);
                pScene->addChild(m_pCover.get(), 1001);
            }
            if (GetParam().inputBlocked) {
                jqv::DeactivateInputLayer::getInstance()->show();
            }
        } else if (frame == 40) {
            m_pTarget->setEnabled(true);
        }
    }

    engine::RefPtr<jqv::gui::Button> m_pTarget;
    engine::RefPtr<jqv::gui::Button> m_pCover;
};

// The wait goes by what takes the touch, as the touch dispatch routes it, and touches nothing.
TEST_P(InputScriptPointWaitTest, EndsOnceATouchThereWouldReachAnEnabledComponent)
{
    const PointWait& c = GetParam();
    InputWitness witness;
    int adder = 0;
    engine::Director::getInstance().getScheduler().schedule(
        [this](float) {
            if (engine::Director::getInstance().getRunningScene()) {
                putTarget(engine::Director::getInstance().getTotalFrames() + 1);
            }
        },
        &adder, 0.0f, false, "put the target");

    const int code = run("wait-for 100,1230\n");
    engine::Director::getInstance().getScheduler().unschedule("put the target", &adder);

    EXPECT_EQ(code, c.exitCode) << m_printed;
    EXPECT_NE(m_printed.find(c.message), std::string::npos) << m_printed;
    if (c.exitCode == 0) {
        EXPECT_EQ(m_framesRun, 41u);
    }
    EXPECT_EQ(witness.lines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Takers, InputScriptPointWaitTest,
    ::testing::Values(
        PointWait{"Uncovered", false, false, 0, ""},
        PointWait{
            "UnderADisabledCover", true, false, 1,
            "play.txt:1: after 60 frames, a touch at the point reaches no enabled component (it goes to "
            "\"Cover\", which is disabled)"},
        PointWait{"WhileInputIsBlocked", false, true, 1,
                  "play.txt:1: after 60 frames, a touch at the point reaches no enabled component (input is "
                  "blocked)"}),
    [](const ::testing::TestParamInfo<PointWait>& info) { return std::string(info.param.name); });

struct VainWait {
    const char* name;
    const char* script;
    const char* message;
};

class InputScriptVainWaitTest : public InputScriptRunTest, public ::testing::WithParamInterface<VainWait> {};

TEST_P(InputScriptVainWaitTest, EndsTheRunWithTheLineOfTheStep)
{
    EXPECT_EQ(run(GetParam().script), 1);

    EXPECT_NE(m_printed.find(GetParam().message), std::string::npos) << m_printed;
    // The core library's threads may print their own notices; the program says one thing.
    EXPECT_EQ(m_printed.find("vardel: "), m_printed.rfind("vardel: ")) << m_printed;
    EXPECT_GT(m_framesRun, kWaitFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InputScriptVainWaitTest,
    ::testing::Values(
        VainWait{"Component", "back\ntap \"Nowhere\"\n",
                 "play.txt:2: after 60 frames, nothing visible and touchable is named \"Nowhere\""},
        VainWait{"Dialog", "text \"ABC\"\n", "play.txt:1: after 60 frames, no text input dialog has opened"},
        VainWait{"Scene", "\nwait-scene Battle\n",
                 "play.txt:2: after 60 frames, the scene Battle has not run ("},
        VainWait{"Shown", "wait-for \"Nowhere\"\n",
                 "play.txt:1: after 60 frames, nothing visible and touchable is named \"Nowhere\""},
        VainWait{"Point", "wait-for 100,1230\n",
                 "play.txt:1: after 60 frames, a touch at the point reaches no enabled component (it goes to "
                 "nothing)"}),
    [](const ::testing::TestParamInfo<VainWait>& info) { return std::string(info.param.name); });

TEST_F(InputScriptRunTest, FramesThatRunOutBeforeTheScriptEndsFailTheRun)
{
    m_options.frames = 10;

    EXPECT_EQ(run("wait 1s\nback\n"), 1);

    EXPECT_NE(m_printed.find("play.txt:1: the frames ran out before this step ended"), std::string::npos)
        << m_printed;
    EXPECT_EQ(m_framesRun, 10u);
}

TEST_F(InputScriptRunTest, AShotWritesThePictureOfTheFrameItsStepReaches)
{
    const std::string file = m_temporary.path() + "/shot.png";

    EXPECT_EQ(run("wait 0.2s\nshot " + file + "\n"), 0) << m_printed;

    engine::Image picture;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_TRUE(picture.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(picture.getWidth(), 720);
    EXPECT_EQ(m_framesRun, 13u);
}

TEST_F(InputScriptRunTest, AShotThatCannotBeWrittenFailsTheRun)
{
    const std::string folder = m_temporary.path() + "/no/such/folder";
    EXPECT_EQ(run("shot " + folder + "/shot.png\n"), 1);

    EXPECT_NE(m_printed.find("play.txt:1: cannot write " + folder + "/shot.png: the directory " + folder +
                             " does not exist"),
              std::string::npos)
        << m_printed;
}

TEST_F(InputScriptRunTest, AScriptThatCannotBeReadEndsTheRunBeforeTheGameStarts)
{
    EXPECT_EQ(run("tap here\n"), 1);

    EXPECT_EQ(m_printed, "vardel: " + m_options.inputFile + ": line 1: expected a point X,Y\n");
    EXPECT_EQ(m_framesRun, 0u);
}

// A list 400 x 500 at (100, 300) in world points over six rows 200 high, "Row_0" to "Row_5", each a
// band button; it is put on the scene already scrolled by `scrolled`.
struct ListTap {
    const char* name;
    float scrolled;
    const char* script;
    int exitCode;
    std::vector<std::string> taps;
    std::vector<std::string> printed;
};

class InputScriptListTest : public InputScriptRunTest, public ::testing::WithParamInterface<ListTap> {
protected:
    using Rows = jqv::StlScrollDataContainer<std::vector<int>>;
    static constexpr float kRowHeight = 200.0f;
    static constexpr float kListWidth = 400.0f;

    void putListOnTheScene(float scrolled)
    {
        m_pList = jqv::gui::Scroller::create();
        m_pList->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pList->setPosition(100.0f, 300.0f);
        m_pList->setContentSize(engine::Size(kListWidth, 500.0f));
        m_pList->setCalculateContentSizeFunc(
            [](const engine::Vec2& origin, jqv::gui::Scroller::DataContainerPtr&, std::uint32_t) {
                return engine::Rect(origin, engine::Size(kListWidth, kRowHeight));
            });
        m_pList->setCreateRenderComponentFunc([this](jqv::gui::Scroller::ComponentPtr&,
                                                     jqv::gui::Scroller::DataContainerPtr&,
                                                     std::uint32_t index) {
            jqv::gui::Button* pRow = bandButton("Row_" + std::to_string(index), {kListWidth, kRowHeight});
            m_pTaps->watch(*pRow);
            return jqv::cc_make_shared<jqv::gui::Component>(pRow);
        });
        m_pList->setDataContainer(std::make_shared<Rows>(std::vector<int>(6)));
        m_pList->setScrollPosition(engine::Vec2(0.0f, scrolled));
        engine::Director::getInstance().getRunningScene()->addChild(m_pList.get(), 1000);
    }

    engine::RefPtr<TapRecorder> m_pTaps{TapRecorder::create()};
    engine::RefPtr<jqv::gui::Scroller> m_pList;
};

TEST_P(InputScriptListTest, TapsARowWhereTheListShowsIt)
{
    const ListTap& c = GetParam();
    atFrame(30, [&] { putListOnTheScene(c.scrolled); });

    EXPECT_EQ(run(c.script), c.exitCode) << m_printed;

    EXPECT_EQ(m_pTaps->events(), c.taps);
    for (const std::string& part : c.printed) {
        EXPECT_NE(m_printed.find(part), std::string::npos) << part << "\n" << m_printed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InputScriptListTest,
    ::testing::Values(
        ListTap{"InView", 0.0f, "tap \"Row_1\"\n", 0, {"Row_1 tap"}, {}},
        // Half of the third row shows at the list's foot: the tap goes to that half.
        ListTap{"PartlyInView", 0.0f, "tap \"Row_2\"\n", 0, {"Row_2 tap"}, {}},
        ListTap{
            "OfAScrolledList", 300.0f, "tap \"Row_3\"\ntap \"Row_1\"\n", 0, {"Row_3 tap", "Row_1 tap"}, {}},
        // A row scrolled out of the list is not there to tap; the script swipes to it as a player would.
        // The host selector's buttons show below the list, its hosts once their file is read.
        ListTap{"ScrolledAway",
                300.0f,
                "wait 0.1s\ntap \"Row_0\"\n",
                1,
                {},
                {"play.txt:2: after 60 frames, nothing visible and touchable is named \"Row_0\" (there are: ",
                 "Skip, ", ", Row_1, Row_2, Row_3)"}}),
    [](const ::testing::TestParamInfo<ListTap>& info) { return std::string(info.param.name); });

// A button "Gacha" 200 x 100 at (100, 300) in world points, and above it a screen-wide button as a
// pop-up's blocker, holding its own button "OK" far from "Gacha"; the blocker is shown or hidden.
struct CoveredTap {
    const char* name;
    bool blockerShown;
    const char* script;
    int exitCode;
    std::vector<std::string> taps;
    const char* message;
};

class InputScriptCoveredTapTest : public InputScriptRunTest,
                                  public ::testing::WithParamInterface<CoveredTap> {
protected:
    void putButtonUnderAPopUp(bool blockerShown)
    {
        engine::Scene* pScene = engine::Director::getInstance().getRunningScene();
        m_pGacha = bandButton("Gacha", {200.0f, 100.0f});
        m_pGacha->setPosition(100.0f, 300.0f);
        m_pTaps->watch(*m_pGacha);
        pScene->addChild(m_pGacha.get(), 1000);
        m_pBlocker = bandButton("", {720.0f, 1280.0f});
        jqv::gui::Button* pOk = bandButton("OK", {200.0f, 100.0f});
        pOk->setPosition(260.0f, 900.0f);
        m_pTaps->watch(*pOk);
        m_pBlocker->addChildComponent(pOk);
        m_pBlocker->setVisible(blockerShown);
        pScene->addChild(m_pBlocker.get(), 1001);
    }

    engine::RefPtr<TapRecorder> m_pTaps{TapRecorder::create()};
    engine::RefPtr<jqv::gui::Button> m_pGacha;
    engine::RefPtr<jqv::gui::Button> m_pBlocker;
};

TEST_P(InputScriptCoveredTapTest, TapsANamedComponentOnlyWhereATouchWouldReachIt)
{
    const CoveredTap& c = GetParam();
    atFrame(30, [&] { putButtonUnderAPopUp(c.blockerShown); });

    EXPECT_EQ(run(c.script), c.exitCode) << m_printed;

    EXPECT_EQ(m_pTaps->events(), c.taps);
    EXPECT_NE(m_printed.find(c.message), std::string::npos) << m_printed;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, InputScriptCoveredTapTest,
    ::testing::Values(
        CoveredTap{"UnderABlocker",
                   true,
                   "tap \"Gacha\"\n",
                   1,
                   {},
                   "play.txt:1: after 60 frames, \"Gacha\" is covered: its touch goes to an unnamed Button "
                   "holding \"OK\""},
        CoveredTap{"UnderAHiddenBlocker", false, "tap \"Gacha\"\n", 0, {"Gacha tap"}, ""}),
    [](const ::testing::TestParamInfo<CoveredTap>& info) { return std::string(info.param.name); });

// A tab bar 600 x 60 at (60, 900) in world points holding the tabs "Story" and "Hunter", each with a
// pressed look, so that a tab switches and tells of its tap when let go. The bar is a scroll area, and
// a part of its own lies over the tabs, as its hidden scroll bar's drag button does under the bar's
// pictures; the bar hands a touch to its tabs only.
TEST_F(InputScriptRunTest, TapsATabWhereItsBarHandsItTheTouch)
{
    const engine::RefPtr<TapRecorder> pTaps(TapRecorder::create());
    engine::RefPtr<jqv::gui::TabBar> pBar;
    atFrame(30, [&] {
        pBar = jqv::gui::TabBar::create(engine::Vec2(60.0f, 900.0f), engine::Size(600.0f, 60.0f));
        for (const char* name : {"Story", "Hunter"}) {
            const auto look = [] {
                return jqv::gui::SolidColorRectangle::create(30, 110, 120, 255, engine::Size(150.0f, 56.0f));
            };
            jqv::gui::Tab* pTab = jqv::gui::Tab::create(look(), look(), look());
            pTab->setName(name);
            pTaps->watch(*pTab);
            pBar->addChildComponent(pTab);
        }
        pBar->jqv::gui::Component::addChildComponent(bandButton("", {600.0f, 60.0f}), 1);
        engine::Director::getInstance().getRunningScene()->addChild(pBar.get(), 1000);
    });

    EXPECT_EQ(run("tap \"Hunter\"\n"), 0) << m_printed;

    EXPECT_EQ(pTaps->events(), std::vector<std::string>{"Hunter tap"});
    ASSERT_TRUE(pBar && pBar->getActivateTab());
    EXPECT_EQ(pBar->getActivateTab()->getName(), "Hunter");
}

// Frames that each take `frameSeconds` of the engine's time, as a slow or a quick machine runs them.
class FrameTimeClock : public engine::ManualClock {
public:
    explicit FrameTimeClock(double frameSeconds) : m_frameSeconds(frameSeconds) {}

    double advanceFrame(double /*frameInterval*/) override
    {
        advance(m_frameSeconds);
        return m_frameSeconds;
    }

private:
    double m_frameSeconds;
};

struct TouchTiming {
    const char* name;
    double frameSeconds;
    const char* script;
    const char* event;
};

class InputScriptTouchTimingTest : public InputScriptRunTest,
                                   public ::testing::WithParamInterface<TouchTiming> {};

// A button that also answers holds (after 0.4 s of the engine's time) from frame 30 on.
TEST_P(InputScriptTouchTimingTest, ATapIsATapAndAHoldAHoldWhateverTheFramesTake)
{
    const TouchTiming& c = GetParam();
    FrameTimeClock clock(c.frameSeconds);
    const engine::RefPtr<TapRecorder> pTaps(TapRecorder::create());
    engine::RefPtr<jqv::gui::Button> pButton;
    atFrame(30, [&] {
        pButton = bandButton("Pressed", {200, 100});
        pButton->setPosition(260, 600);
        pTaps->watch(*pButton);
        engine::Director::getInstance().getRunningScene()->addChild(pButton.get(), 1000);
        engine::Director::getInstance().setClock(&clock);
    });

    EXPECT_EQ(run(c.script), 0) << m_printed;

    EXPECT_EQ(pTaps->events(), std::vector<std::string>{c.event});
}

INSTANTIATE_TEST_SUITE_P(
    Frames, InputScriptTouchTimingTest,
    ::testing::Values(TouchTiming{"TapInSlowFrames", 1.0, "tap \"Pressed\"\nwait 0.1s\n", "Pressed tap"},
                      TouchTiming{"HoldInSlowFrames", 1.0, "hold \"Pressed\" 0.5s\n", "Pressed hold"},
                      TouchTiming{"TapInQuickFrames", 0.002, "tap \"Pressed\"\nwait 0.1s\n", "Pressed tap"},
                      TouchTiming{"HoldInQuickFrames", 0.002, "hold \"Pressed\" 0.5s\n", "Pressed hold"}),
    [](const ::testing::TestParamInfo<TouchTiming>& info) { return std::string(info.param.name); });

} // namespace
