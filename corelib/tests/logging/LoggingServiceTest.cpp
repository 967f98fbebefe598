#include "corelib/logging/LoggingService.h"
#include "corelib/logging/LoggingMessage.h"
#include "corelib/tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace {

using tavol::Engine;
using tavol::LoggingService;

const int kService = Engine::TASK_ID_LOGGING_SERVICE;

class LoggingServiceTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    LoggingServiceTest() : EngineFixture(Clock::Manual) {}
};

// "[" time "] [" priority "] [" tag "] " text, the time as in getNowTime.
void expectLine(const std::string& line, const std::string& priority, const std::string& tag,
                const std::string& text)
{
    const std::string layout = "[dddd-dd-dd:dd:dd:dd.dddd] ";
    ASSERT_GE(line.size(), layout.size()) << line;
    for (unsigned int index = 0; index < layout.size(); ++index) {
        if (layout[index] == 'd') {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[index]))) << line;
        } else {
            EXPECT_EQ(line[index], layout[index]) << line;
        }
    }
    EXPECT_EQ(line.substr(layout.size()), "[" + priority + "] [" + tag + "] " + text);
}

TEST_F(LoggingServiceTest, LineCarriesTimePriorityTagAndTextWithoutAddedLineEnd)
{
    LoggingService::loggingEvent(kService, LoggingService::WARN, "CONNECTION STATE CONNECTING", "start. [%d]",
                                 101);
    expectLine(takeLog(), "WARN", "CONNECTION STATE CONNECTING", "start. [101]");
}

TEST_F(LoggingServiceTest, ThresholdAdmitsOnlyPrioritiesAtOrBelowIt)
{
    logging()->setThreshold(LoggingService::WARN);
    const struct {
        LoggingService::LOG_PRIORITY priority;
        bool written;
    } cases[] = {{LoggingService::EMERGENCY, true}, {LoggingService::ERROR, true},
                 {LoggingService::WARN, true},      {LoggingService::NOTICE, false},
                 {LoggingService::INFO, false},     {LoggingService::DEBUG, false}};
    for (const auto& entry : cases) {
        LoggingService::loggingEvent(kService, entry.priority, "TAG", "text\n");
        EXPECT_EQ(!takeLog().empty(), entry.written) << entry.priority;
    }
    logging()->setThreshold(LoggingService::EMERGENCY);
    LoggingService::loggingEvent(kService, LoggingService::ALERT, "TAG", "text\n");
    EXPECT_EQ(takeLog(), "");
    LoggingService::loggingEvent(kService, LoggingService::EMERGENCY, "TAG", "text\n");
    expectLine(takeLog(), "EMERGENCY", "TAG", "text\n");
}

TEST_F(LoggingServiceTest, EveryPriorityIsWrittenByName)
{
    const char* names[] = {"EMERGENCY", "ALERT", "CRITICAL", "ERROR", "WARN", "NOTICE", "INFO", "DEBUG"};
    for (int priority = 0; priority < 8; ++priority) {
        std::ostringstream out;
        out << static_cast<LoggingService::LOG_PRIORITY>(priority);
        EXPECT_EQ(out.str(), names[priority]);
    }
}

TEST_F(LoggingServiceTest, UnknownPriorityIsWrittenWithEmptyBrackets)
{
    logging()->setThreshold(9);
    LoggingService::loggingEvent(kService, static_cast<LoggingService::LOG_PRIORITY>(9), "TAG", "odd");
    expectLine(takeLog(), "", "TAG", "odd");
}

TEST_F(LoggingServiceTest, LongTextIsCutTo511Characters)
{
    const std::string text(600, 'y');
    LoggingService::loggingEvent(kService, LoggingService::ERROR, "TAG", "%s", text.c_str());
    expectLine(takeLog(), "ERROR", "TAG", std::string(511, 'y'));
}

TEST_F(LoggingServiceTest, FormattedTextIsNotReadAsAFormatAgain)
{
    LoggingService::loggingEvent(kService, LoggingService::ERROR, "TAG", "%s", "100%d done %s");
    expectLine(takeLog(), "ERROR", "TAG", "100%d done %s");
}

TEST_F(LoggingServiceTest, TextsWithoutLineEndShareOneLine)
{
    LoggingService::loggingEvent(kService, LoggingService::ERROR, "RESOURCE_MGR", "PathList is empty.");
    LoggingService::loggingEvent(kService, LoggingService::ERROR, "RESOURCE_MGR", "PathList is empty.");
    const std::string log = takeLog();
    EXPECT_EQ(log.find('\n'), std::string::npos);
    EXPECT_NE(log.find("PathList is empty.["), std::string::npos) << log;
}

TEST_F(LoggingServiceTest, UnknownTaskIdWritesNothingAndDoesNotRaise)
{
    EXPECT_NO_THROW(LoggingService::loggingEvent(9999, LoggingService::ERROR, "TAG", "lost\n"));
    EXPECT_NO_THROW(
        LoggingService::loggingEvent(tavol::Task::INVALID_ID, LoggingService::ERROR, "TAG", "lost\n"));
    EXPECT_NO_THROW(
        LoggingService::loggingEvent(Engine::TASK_ID_RESOURCE_MANAGER, LoggingService::ERROR, "TAG", "x"));
    EXPECT_EQ(takeLog(), "");
}

TEST_F(LoggingServiceTest, MemberEntryRaisesWithoutDestination)
{
    logging()->setOutputStream(nullptr);
    EXPECT_THROW(logging()->loggingEvent(LoggingService::ERROR, "TAG", "text"),
                 tavol::LoggingServiceNoDestinationException);
    logging()->setThreshold(LoggingService::ERROR);
    EXPECT_NO_THROW(logging()->loggingEvent(LoggingService::INFO, "TAG", "filtered"));
    EXPECT_NO_THROW(LoggingService::loggingEvent(kService, LoggingService::ERROR, "TAG", "static"));
    logging()->setOutputStream(&logStream());
    logging()->loggingEvent(LoggingService::ERROR, "TAG", "value %d", 5);
    expectLine(takeLog(), "ERROR", "TAG", "value 5");
}

TEST_F(LoggingServiceTest, DeferredEventIsWrittenInALaterUpdate)
{
    LoggingService::dispatchLoggingEventMessage(kService, LoggingService::WARN, "DEFERRED", "count %d\n", 3);
    EXPECT_EQ(takeLog(), "");
    pump(1);
    expectLine(takeLog(), "WARN", "DEFERRED", "count 3\n");
}

TEST_F(LoggingServiceTest, OtherMessagesAreIgnoredAndNullRaises)
{
    logging()->onHandleMessage(tavol::SmartPtr<tavol::Message>(new tavol::Message(0, kService, 17)));
    EXPECT_EQ(takeLog(), "");
    EXPECT_THROW(logging()->onHandleMessage(tavol::SmartPtr<tavol::Message>()), tavol::NullPointerException);
}

TEST(LoggingWithoutEngineTest, WritesNothingAndDoesNotRaise)
{
    ASSERT_EQ(Engine::m_pPtr, nullptr);
    EXPECT_NO_THROW(LoggingService::loggingEvent(kService, LoggingService::EMERGENCY, "TAG", "lost"));
    EXPECT_NO_THROW(
        LoggingService::dispatchLoggingEventMessage(kService, LoggingService::EMERGENCY, "TAG", "lost"));
}

} // namespace
