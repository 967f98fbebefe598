#pragma once

#include "corelib/foundation/ManualTimeSource.h"
#include "corelib/foundation/TimeUtil.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/task/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace tavol {
namespace testing {

// A manual clock, and an engine whose log lines go to a string.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        foundation::TimeUtil::setTimeSource(&m_clock);
        m_engine.reset(new Engine());
        Engine::m_pPtr = m_engine.get();
        m_logging = m_engine->search<LoggingService>(Engine::TASK_ID_LOGGING_SERVICE);
        m_logging->setOutputStream(&m_log);
        m_logging->setThreshold(LoggingService::DEBUG);
    }

    void TearDown() override
    {
        m_logging.destroy();
        m_engine.reset();
        Engine::m_pPtr = nullptr;
        foundation::TimeUtil::setTimeSource(nullptr);
    }

    // One engine pass after the clock has moved on by the given milliseconds.
    void pump(long long milliseconds)
    {
        m_clock.advance(milliseconds);
        m_engine->update(0);
    }

    std::string takeLog()
    {
        std::string text = m_log.str();
        m_log.str("");
        return text;
    }

    foundation::ManualTimeSource m_clock{1000};
    std::unique_ptr<Engine> m_engine;
    SmartPtr<LoggingService> m_logging;
    std::ostringstream m_log;
};

} // namespace testing
} // namespace tavol
