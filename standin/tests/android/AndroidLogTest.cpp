#include "standin/android/AndroidLog.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

class AndroidLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    std::vector<std::string> m_lines;
};

TEST_F(AndroidLogTest, WriteGivesPriorityTagAndText)
{
    const char* record = "[2026-12-26 11:00:00][System][Error] x";
    EXPECT_EQ(standin::androidLogWrite(standin::kAndroidLogError, "vardel", record), 1);
    standin::androidLogWrite(standin::kAndroidLogSilent, "vardel", "severity 7");
    standin::androidLogWrite(standin::kAndroidLogDebug, "main", "");
    EXPECT_THAT(m_lines, ElementsAre("[6][vardel] [2026-12-26 11:00:00][System][Error] x",
                                     "[8][vardel] severity 7", "[3][main] "));
}

TEST_F(AndroidLogTest, PrintFormatsLikePrintf)
{
    standin::androidLogPrint(standin::kAndroidLogInfo, "vardel", "%s%s\033[0m\n", "\033[1;36m", "ready");
    standin::androidLogPrint(standin::kAndroidLogFatal, "zamvoly-sdk-external", "QZPlatform::QZRedeem %d", 5);
    EXPECT_THAT(m_lines, ElementsAre("[4][vardel] \033[1;36mready\033[0m\n",
                                     "[7][zamvoly-sdk-external] QZPlatform::QZRedeem 5"));
}

TEST_F(AndroidLogTest, PercentSignsInWrittenTextStayAsTheyAre)
{
    standin::androidLogWrite(standin::kAndroidLogWarn, "vardel", "100% %s %n");
    EXPECT_THAT(m_lines, ElementsAre("[5][vardel] 100% %s %n"));
}

TEST_F(AndroidLogTest, MissingTagOrTextDoesNotCrash)
{
    standin::androidLogWrite(standin::kAndroidLogInfo, nullptr, nullptr);
    EXPECT_THAT(m_lines, ElementsAre("[4][] (null)"));
}

} // namespace
