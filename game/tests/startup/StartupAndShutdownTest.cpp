#include "StartupFixture.h"

#include "flash/linkage/LinkageTbl.h"
#include "flash/table/MotionTbl.h"
#include "startup/BuildTag.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/logging/Log.h"
#include "system/schedule/Synchronizer.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

std::vector<std::string> stepNames()
{
    std::vector<std::string> names;
    for (const auto& step : jqv::StartupAndShutdown::startupSteps()) {
        names.emplace_back(step.name);
    }
    return names;
}

bool isDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

TEST(StartupOrder, InitialisesTheSystemSingletonsInTheirFixedOrder)
{
    EXPECT_THAT(stepNames(),
                ElementsAre("random", "log", "synchronizer", "lua", "keypad", "gameTimer", "sound",
                            "resources", "linkageTable", "motionTable", "prefixMatchTable", "localStorage",
                            "localizeText", "network", "textureSetting", "loadingLayer"));
}

TEST(Startup, LogsItsStartLineOnTheSystemChannelAndBringsUpTheSingletons)
{
    StartupFixture startup;

    EXPECT_TRUE(
        startup.contains("[System][Information] Vardel System Startup ===================================="));
    EXPECT_TRUE(jqv::log::isInitialized());
    EXPECT_NE(jqv::KeypadEventDispatcher::getInstance(), nullptr);
    EXPECT_TRUE(engine::lua::LuaEngine::hasInstance());
    EXPECT_NE(jqv::LinkageTbl::getItemFromName("hum.Upper_walk"), nullptr);
    // The package holds no tables: they were asked for and found missing.
    EXPECT_NE(jqv::MotionTbl::getInstance(), nullptr);
    EXPECT_TRUE(startup.contains("[Flash][Error] [MotionTbl] initialize failed. result:-100"));
    EXPECT_TRUE(startup.contains("[Flash][Error] [MatchTbl] initialize failed. result:-100"));
    EXPECT_TRUE(isDirectory(engine::FileUtils::getInstance().getWritablePath() + "/user/common"));

    bool ran = false;
    jqv::schedule::Synchronizer::call([&ran] { ran = true; });
    engine::Director::getInstance().startAnimation();
    startup.harness().step();
    EXPECT_TRUE(ran);
}

TEST(Startup, TheFileLogGoesBelowTheTemporaryDirectory)
{
    StartupFixture startup;
    jqv::log::pause();

    EXPECT_TRUE(isDirectory(startup.harness().temporaryDirectory() + "/log"));
}

TEST(Shutdown, LogsItsLastLineAndStopsTheLog)
{
    std::vector<std::string> lines;
    {
        StartupFixture startup;
        jqv::StartupAndShutdown::shutdown();
        lines = startup.lines();
        EXPECT_FALSE(jqv::log::isInitialized());
        EXPECT_EQ(jqv::KeypadEventDispatcher::getInstance(), nullptr);
        EXPECT_EQ(jqv::LinkageTbl::getItemFromUID(1), nullptr);
        EXPECT_EQ(jqv::MotionTbl::getInstance(), nullptr);
        jqv::StartupAndShutdown::startup();
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("[System][Information] Vardel System shutdown"), std::string::npos);
}

TEST(BuildTag, IsTheBuildsDateTimeAndNumber)
{
    EXPECT_STREQ(buildtag::getTag(), "20160719194929#548");
}

} // namespace
