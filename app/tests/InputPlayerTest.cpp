#include "DesktopActivity.h"
#include "ProgramRun.h"

#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "gui/TextInput.h"
#include "hud/handover/HandOverPageParts.h"
#include "startup/StartupAndShutdown.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/logging/Log.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/log/Log.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Image.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/output/ProcessOutputCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <limits>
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

    int run(const std::string& script)
    {
        std::ofstream(m_options.inputFile) << script;
        vardel::DesktopActivity activity(m_options);
        std::atomic<bool> stop{false};
        testkit::ProcessOutputCapture output;
        const int code = activity.run(stop);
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

// Points are the screen's pixels from the top; the engine gets them as world points from the bottom.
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
        "5 began 0@100,1080", "6 ended 0@100,1080", "7 began 0@10,10",    "10 ended 0@10,10",
        "11 began 0@0,0",     "12 moved 0@20,20",   "13 moved 0@40,40",   "14 moved 0@60,60",
        "15 ended 0@60,60",   "16 began 0@310,640", "16 began 1@410,640", "17 moved 0@300,640",
        "17 moved 1@420,640", "18 moved 0@290,640", "18 moved 1@430,640", "19 moved 0@280,640",
        "19 moved 1@440,640", "20 ended 0@280,640", "20 ended 1@440,640", "21 key 6",
    };
    EXPECT_EQ(witness.lines(), expected);
    EXPECT_EQ(m_framesRun, 21u);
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
                 "play.txt:2: after 60 frames, the scene Battle has not run ("}),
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

} // namespace
