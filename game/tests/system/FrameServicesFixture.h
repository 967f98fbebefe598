#pragma once

#include "LogCapture.h"

#include "engine/testing/Harness.h"

// A headless director on a manual clock with the game log captured at every severity.
class FrameServicesFixture {
public:
    FrameServicesFixture() : m_log(allSeverities()) {}

    engine::testing::Harness& harness() { return m_harness; }
    LogCapture& log() { return m_log; }

private:
    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    engine::testing::Harness m_harness;
    LogCapture m_log;
};
