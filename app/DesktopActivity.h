#pragma once

#include "ProgramOptions.h"

#include "startup/AppDelegate.h"

#include "engine/time/ManualClock.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace vardel {

// Plays the part of the Android activity: gives the engine its view and directories, starts the
// game, hands it the launch URI and drives the frames and the life cycle.
class DesktopActivity {
public:
    explicit DesktopActivity(ProgramOptions options);
    ~DesktopActivity();
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    // 0 when the frames ran out or the program was stopped; 1, after a line on standard error, when
    // the data or temporary directory cannot be made, and 1 when the launch failed.
    int run(const std::atomic<bool>& stopRequested);

    std::uint64_t framesRun() const { return m_framesRun; }

private:
    bool makeDirectories() const;
    void prepareEngine();
    void start();
    bool shouldContinue(const std::atomic<bool>& stopRequested) const;
    void playLifeCycle(std::uint64_t step);
    void waitForNextFrame();

    ProgramOptions m_options;
    jqv::AppDelegate m_application;
    engine::ManualClock m_clock;
    std::uint64_t m_framesRun = 0;
    std::chrono::steady_clock::time_point m_nextFrame;
};

} // namespace vardel
