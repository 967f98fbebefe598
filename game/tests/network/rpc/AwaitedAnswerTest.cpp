#include "network/rpc/AwaitedAnswer.h"

#include "../NetworkTestLog.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kMissedLine = "[Window] no page answer after 15 s";

class AwaitedAnswerTest : public ::testing::Test {
protected:
    void send()
    {
        wait.sent([this] { ++missed; });
    }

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
    EXPECT_TRUE(wait.answered());
    EXPECT_FALSE(wait.isOnItsWay());
    harness.runFor(5.0);
    EXPECT_EQ(missed, 0);
    EXPECT_FALSE(log.contains(kMissedLine));
}

TEST_F(AwaitedAnswerTest, TheDeadlineLogsAndRunsTheHandlerOnceAndALateAnswerWasNotAwaited)
{
    send();
    harness.runFor(wait.getLimitSeconds() - 0.5);
    EXPECT_EQ(missed, 0);
    harness.runFor(1.0);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(log.count(kMissedLine), 1);
    EXPECT_FALSE(wait.isOnItsWay());
    EXPECT_FALSE(wait.answered());
    harness.runFor(wait.getLimitSeconds());
    EXPECT_EQ(missed, 1);
}

TEST_F(AwaitedAnswerTest, SendingAgainStartsTheDeadlineAgain)
{
    send();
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
    pWait.reset();
    harness.runFor(20.0);
    EXPECT_EQ(missed, 0);
}

TEST_F(AwaitedAnswerTest, TheMissedHandlerMayEndItsOwnWait)
{
    auto pWait = std::make_unique<jqv::rpc::AwaitedAnswer>(jqv::log::Gift, "[Window] no page answer");
    pWait->sent([this, &pWait] {
        ++missed;
        pWait.reset();
    });
    harness.runFor(16.0);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(pWait, nullptr);
}

} // namespace
