#pragma once

#include "base/logging/Log.h"

#include "engine/testing/Harness.h"

#include <string>

// The engine harness with the game log started, so the game's log lines reach the harness.
class NetworkTestLog {
public:
    explicit NetworkTestLog(engine::testing::Harness& harness) : m_harness(harness)
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        jqv::log::initialize(options);
    }
    ~NetworkTestLog() { jqv::log::terminate(); }

    bool contains(const std::string& text) const { return m_harness.logContains(text); }
    int count(const std::string& text) const
    {
        int found = 0;
        for (const std::string& line : m_harness.logLines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

private:
    engine::testing::Harness& m_harness;
};
