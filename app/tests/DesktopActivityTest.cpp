#include "DesktopActivity.h"

#include "startup/StartupAndShutdown.h"
#include "system/command/InterProcessCommand.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/logging/Log.h"

#include "engine/log/Log.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Image.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/output/ProcessOutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace {

class DesktopActivityTest : public ::testing::Test {
protected:
    DesktopActivityTest()
    {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        m_options.fast = true;
        m_options.dataDirectory = m_data.path();
        m_options.temporaryDirectory = m_temporary.path();
    }

    ~DesktopActivityTest() override
    {
        // A run that stopped before the game started has nothing to shut down.
        if (jqv::log::isInitialized()) {
            jqv::StartupAndShutdown::shutdown();
        }
        // The offered shut-down leaves the input-blocking layer; the next test's engine must not meet it.
        jqv::DeactivateInputLayer::terminate();
        engine::setLogSink(nullptr);
    }

    int lineOf(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    engine::testing::Harness m_harness{engine::Size(720, 1280), engine::testing::Harness::RootScene::None};
    testkit::TemporaryDirectory m_data{"vardel-data"};
    testkit::TemporaryDirectory m_temporary{"vardel-tmp"};
    vardel::ProgramOptions m_options;
    // Guards m_lines.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

TEST_F(DesktopActivityTest, StartsTheGameAndRunsTheFramesAskedFor)
{
    m_options.frames = 5;
    m_options.launchUri = "vardel://collaboration?code=a%20b";
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(activity.framesRun(), 5u);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), 5u);
    EXPECT_GE(lineOf("Vardel System Startup ===================================="), 0);
    EXPECT_EQ(jqv::InterProcessCommand::getParamater("collaboration", "code"), std::string("a b"));
}

TEST_F(DesktopActivityTest, ItsJavaSideServesTheDirectoriesTheGameStartsWithAndLogs)
{
    m_options.frames = 1;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    const int startup = lineOf("Vardel System Startup");
    EXPECT_GE(startup, 0);
    EXPECT_GT(lineOf("vardel: data directory " + m_data.path() + "/"), startup);
    EXPECT_GT(lineOf("vardel: cache directory " + m_data.path() + "/cache/"), startup);
    EXPECT_GT(lineOf("vardel: temporary directory " + m_temporary.path() + "/"), startup);
    EXPECT_EQ(engine::Director::getInstance().getView().getFrameSize().width, 720.0f);
}

struct DirectoryCase {
    const char* name;
    bool data;
    const char* relativePath;
};

class UnmakeableDirectoryTest : public DesktopActivityTest,
                                public ::testing::WithParamInterface<DirectoryCase> {};

// A directory option that names something which cannot be a directory ends the program plainly.
TEST_P(UnmakeableDirectoryTest, EndsWithAnErrorLineAndAFailingStatus)
{
    const DirectoryCase& c = GetParam();
    const std::string file = m_data.writeFile("plain-file", "x");
    const std::string relative = c.relativePath;
    const std::string path = relative.rfind("/proc", 0) == 0 ? relative : file + relative;
    (c.data ? m_options.dataDirectory : m_options.temporaryDirectory) = path;
    m_options.frames = 1;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    testkit::ProcessOutputCapture output;
    const int code = activity.run(stop);
    const std::string printed = output.take();

    EXPECT_NE(code, 0);
    const std::string expected = std::string("vardel: cannot make the ") + (c.data ? "data" : "temporary") +
                                 " directory " + path + ": ";
    EXPECT_EQ(printed.rfind(expected, 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(activity.framesRun(), 0u);
    EXPECT_LT(lineOf("Vardel System Startup"), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnmakeableDirectoryTest,
                         ::testing::Values(DirectoryCase{"DataIsAFile", true, ""},
                                           DirectoryCase{"DataIsBelowAFile", true, "/below"},
                                           DirectoryCase{"DataIsInProc", true, "/proc/x"},
                                           DirectoryCase{"TemporaryIsAFile", false, ""},
                                           DirectoryCase{"TemporaryIsBelowAFile", false, "/below/deeper"},
                                           DirectoryCase{"TemporaryIsInProc", false, "/proc/x"}),
                         [](const ::testing::TestParamInfo<DirectoryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DesktopActivityTest, PlaysTheBackgroundAndForegroundAndTheMemoryPressure)
{
    m_options.frames = 6;
    m_options.backgroundAt = 2;
    m_options.foregroundAt = 5;
    m_options.trimMemoryAt = 6;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    activity.run(stop);

    const int background = lineOf("[Application][Information] Application did enter background.");
    const int foreground = lineOf("[Application][Information] Application will enter foreground.");
    const int trim = lineOf("[Application][Information] onTrimMemory.");
    ASSERT_GE(background, 0);
    EXPECT_GT(foreground, background);
    EXPECT_GT(trim, foreground);
    EXPECT_EQ(activity.framesRun(), 6u);
}

TEST_F(DesktopActivityTest, AScreenshotWritesThePictureOfTheFrameAskedFor)
{
    m_options.frames = 3;
    const std::string file = m_temporary.path() + "/start-up.png";
    m_options.screenshots.push_back({2, file});
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(picture.getWidth(), 720);
    EXPECT_EQ(picture.getHeight(), 1280);
}

TEST_F(DesktopActivityTest, AScreenshotThatCannotBeTakenFailsTheRun)
{
    m_options.frames = 2;
    m_options.screenshots.push_back({5, m_temporary.path() + "/late.png"});
    m_options.screenshots.push_back({1, m_temporary.path() + "/no/such/folder/early.png"});
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 1);
    EXPECT_EQ(activity.framesRun(), 2u);
}

TEST_F(DesktopActivityTest, EndsAtOnceWhenStopped)
{
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{true};

    EXPECT_EQ(activity.run(stop), 0);
    EXPECT_EQ(activity.framesRun(), 0u);
}

} // namespace
