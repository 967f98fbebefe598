// The state runner: how frame time flows through the states and when a change takes effect.
#include "../system/LogCapture.h"

#include "battle/BoutState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutState;

// The Japanese text says that the function ends without a state change. It has to match the
// runner's message exactly, since countLines searches for it as a substring.
constexpr const char* kNoProgress = "(error)状態変更が無いまま関数が終了してるよ";

// Counts lines and not occurrences: a line holding the text twice adds one.
std::size_t countLines(const LogCapture& log, const std::string& text)
{
    std::size_t count = 0;
    for (const std::string& line : log.lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// States that record what they were given and do what the test scripts.
class Machine {
public:
    // The runner is declared last, so the scripts and records exist before it is built. It calls
    // the states on this very object, so a copied Machine would have a runner that still drives
    // the first one.
    Machine() : runner(*this) {}

    float stateA(float time)
    {
        // The step is recorded before the script runs, so "A0" shows the step the state was
        // entered with, whatever the script does to it.
        calls.push_back("A" + std::to_string(runner.getStep()));
        return a(time);
    }
    float stateB(float time)
    {
        calls.push_back("B");
        given.push_back(time);
        return b(time);
    }

    // A state returns how much of the given time it used. Returning all of it ends the frame, so
    // the default scripts run once per update.
    std::function<float(float)> a = [](float time) { return time; };
    std::function<float(float)> b = [](float time) { return time; };
    std::vector<std::string> calls;
    std::vector<float> given;
    BoutState<Machine> runner;
};

class BoutStateTest : public ::testing::Test {
protected:
    LogCapture log;
    Machine machine;
};

TEST_F(BoutStateTest, NoStateDoesNothing)
{
    machine.runner.updateState(0.5f);
    EXPECT_TRUE(machine.calls.empty());
    EXPECT_EQ(countLines(log, "Assert failed"), 0u);
}

TEST_F(BoutStateTest, NoProgressWithoutChangeLogsOncePerFrameAndStays)
{
    // No time used and no change requested would repeat forever, so the runner logs the message
    // and ends the frame. Two updates give two calls and two lines, and the state stays current.
    machine.a = [](float) { return 0.0f; };
    machine.runner.requestChange(&Machine::stateA);
    machine.runner.updateState(0.1f);
    machine.runner.updateState(0.1f);
    EXPECT_EQ(machine.calls, (std::vector<std::string>{"A0", "A0"}));
    EXPECT_EQ(countLines(log, std::string("Assert failed: ") + kNoProgress), 2u);
    EXPECT_TRUE(machine.runner.isCurrent(&Machine::stateA));
}

TEST_F(BoutStateTest, ChangeThatUsesNoTimeHandsTheWholeFrameOn)
{
    machine.a = [this](float) {
        // The change is requested from inside the state, so it takes effect within the same
        // update. A used 0 of 0.25 s, and B therefore gets the full 0.25 s.
        machine.runner.requestChange(&Machine::stateB);
        return 0.0f;
    };
    machine.runner.requestChange(&Machine::stateA);
    machine.runner.updateState(0.25f);
    EXPECT_EQ(machine.calls, (std::vector<std::string>{"A0", "B"}));
    EXPECT_EQ(machine.given, (std::vector<float>{0.25f}));
    EXPECT_TRUE(machine.runner.isCurrent(&Machine::stateB));
}

TEST_F(BoutStateTest, PartlyUsedTimeRunsTheSameStateAgainWithTheRest)
{
    // Uses at most 0.1 s per call, so 0.25 s is given as 0.25, then 0.15, then 0.05, and the third
    // call uses up the rest. The last value is compared with a tolerance because the subtractions
    // leave rounding errors.
    machine.b = [](float time) { return time > 0.1f ? 0.1f : time; };
    machine.runner.requestChange(&Machine::stateB);
    machine.runner.updateState(0.25f);
    ASSERT_EQ(machine.given.size(), 3u);
    EXPECT_FLOAT_EQ(machine.given[0], 0.25f);
    EXPECT_FLOAT_EQ(machine.given[1], 0.15f);
    EXPECT_NEAR(machine.given[2], 0.05f, 1e-6f);
}

TEST_F(BoutStateTest, OutsideChangeAppliesAtTheNextFrameAndResetsTheStep)
{
    machine.runner.requestChange(&Machine::stateA);
    machine.runner.updateState(0.1f);
    machine.runner.setStep(3);
    // Asking for the state that is already current still counts as a change. Step 3 stays until
    // the next update applies it and sets the step to 0, so the second call is recorded as "A0"
    // and not "A3".
    machine.runner.requestChange(&Machine::stateA);
    EXPECT_EQ(machine.runner.getStep(), 3);
    EXPECT_TRUE(machine.runner.isChangePending());
    machine.runner.updateState(0.1f);
    EXPECT_EQ(machine.calls, (std::vector<std::string>{"A0", "A0"}));
    EXPECT_FALSE(machine.runner.isChangePending());
}

TEST_F(BoutStateTest, TwoStatesHandingOverForeverStopAtTheFrameCap)
{
    machine.a = [this](float) {
        machine.runner.requestChange(&Machine::stateB);
        return 0.0f;
    };
    machine.b = [this](float) {
        machine.runner.requestChange(&Machine::stateA);
        return 0.0f;
    };
    machine.runner.requestChange(&Machine::stateA);
    machine.runner.updateState(0.1f);
    // Neither state uses time, so only the cap ends the loop. It allows one call more than the
    // permitted changes, then logs the message once.
    EXPECT_EQ(machine.calls.size(), static_cast<std::size_t>(BoutState<Machine>::kMaxChangesPerFrame + 1));
    EXPECT_EQ(countLines(log, kNoProgress), 1u);
}

} // namespace
