/*
 * Tests the wait for an answer to a sent request: the deadline starts on sending, and an answer, a
 * cancel or the destruction of the wait stops it. If it passes, a line is logged and the handler
 * runs once. Time moves only through harness.runFor, so each test places its steps just before or
 * after the limit.
 */
#include "network/rpc/AwaitedAnswer.h"

#include "../NetworkTestLog.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

// The wait's own text followed by its limit, here the 15 seconds used when none is given.
constexpr const char* kMissedLine = "[Window] no page answer after 15 s";

class AwaitedAnswerTest : public ::testing::Test {
protected:
    void send()
    {
        wait.sent([this] { ++missed; });
    }

    // Declared before the wait, so the wait is destroyed first, while the harness still exists.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    jqv::rpc::AwaitedAnswer wait{jqv::log::Gift, "[Window] no page answer"};
    int missed = 0;
};

TEST_F(AwaitedAnswerTest, AnAnswerInTimeStopsTheDeadline)
{
    EXPECT_FALSE(wait.isOnItsWay());
    send();
    EXPECT_TRUE(wait.isOnItsWay());
    harness.runFor(wait.getLimitSeconds() - 1.0);
    // True because the answer was still awaited. The five seconds that follow pass the old
    // deadline, at 19 in all, and must stay silent.
    EXPECT_TRUE(wait.answered());
    EXPECT_FALSE(wait.isOnItsWay());
    harness.runFor(5.0);
    EXPECT_EQ(missed, 0);
    EXPECT_FALSE(log.contains(kMissedLine));
}

TEST_F(AwaitedAnswerTest, TheDeadlineLogsAndRunsTheHandlerOnceAndALateAnswerWasNotAwaited)
{
    send();
    // Stops at 14.5 seconds, and the next second carries the time to 15.5, just past the deadline.
    harness.runFor(wait.getLimitSeconds() - 0.5);
    EXPECT_EQ(missed, 0);
    harness.runFor(1.0);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(log.count(kMissedLine), 1);
    EXPECT_FALSE(wait.isOnItsWay());
    // The missed deadline has ended the wait, so a late answer is reported as not awaited and
    // callers can ignore it.
    EXPECT_FALSE(wait.answered());
    harness.runFor(wait.getLimitSeconds());
    EXPECT_EQ(missed, 1);
}

TEST_F(AwaitedAnswerTest, SendingAgainStartsTheDeadlineAgain)
{
    send();
    // Twenty seconds pass after the first sending but only ten after the second, so nothing is
    // missed yet. Six more make 16 and pass the renewed deadline.
    harness.runFor(10.0);
    send();
    harness.runFor(10.0);
    EXPECT_EQ(missed, 0);
    harness.runFor(6.0);
    EXPECT_EQ(missed, 1);
}

TEST_F(AwaitedAnswerTest, ACancelledWaitRunsNothingAndAwaitsNothing)
{
    send();
    wait.cancel();
    EXPECT_FALSE(wait.isOnItsWay());
    EXPECT_FALSE(wait.answered());
    harness.runFor(wait.getLimitSeconds() + 1.0);
    EXPECT_EQ(missed, 0);
}

TEST_F(AwaitedAnswerTest, AWaitGoneBeforeItsDeadlineLeavesNoTimer)
{
    auto pWait = std::make_unique<jqv::rpc::AwaitedAnswer>(jqv::log::Gift, "[Window] no page answer");
    pWait->sent([this] { ++missed; });
    // The handler refers to the test, so a timer that outlived its wait would still raise the
    // count within the next 20 seconds.
    pWait.reset();
    harness.runFor(20.0);
    EXPECT_EQ(missed, 0);
}

TEST_F(AwaitedAnswerTest, TheMissedHandlerMayEndItsOwnWait)
{
    auto pWait = std::make_unique<jqv::rpc::AwaitedAnswer>(jqv::log::Gift, "[Window] no page answer");
    // The handler destroys the very wait that is calling it. After running the handler the wait
    // must therefore not touch its own members.
    pWait->sent([this, &pWait] {
        ++missed;
        pWait.reset();
    });
    harness.runFor(16.0);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(pWait, nullptr);
}

TEST_F(AwaitedAnswerTest, TheLineNamesTheOwnersLimitAndTheRequestNumberWhenOneIsGiven)
{
    // Whole limits are written without decimals, and a request number stands between the text and
    // "after".
    const struct {
        float limitSeconds;
        std::optional<std::uint32_t> requestID;
        const char* line;
    } cases[] = {
        {10.0f, std::nullopt, "[Window] no sync answer after 10 s"},
        {15.0f, 42U, "[Window] no sync answer 42 after 15 s"},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.line);
        jqv::rpc::AwaitedAnswer own{jqv::log::Gift, "[Window] no sync answer", scenario.limitSeconds};
        const auto onMissed = [this] { ++missed; };
        if (scenario.requestID) {
            own.sent(*scenario.requestID, onMissed);
        } else {
            own.sent(onMissed);
        }
        // Runs to half a second before the limit and then half a second past it: 9.5 and 10.5 for
        // the first case.
        harness.runFor(scenario.limitSeconds - 0.5);
        EXPECT_FALSE(log.contains(scenario.line));
        harness.runFor(1.0);
        EXPECT_EQ(log.count(scenario.line), 1);
    }
    EXPECT_EQ(missed, 2);
}

} // namespace
