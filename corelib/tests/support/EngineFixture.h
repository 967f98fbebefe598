#pragma once

#include "corelib/logging/LoggingService.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Engine.h"
#include "corelib/testing/ManualTimeSource.h"
#include "corelib/tests/support/SharedLogBuffer.h"

#include <memory>
#include <ostream>
#include <string>

namespace tavol {
namespace testing {

// The engine, with its logging service writing every priority into a buffer that any thread may
// write. With Clock::Manual the engine's time is the fixture's manual clock, which starts at 1000,
// until the fixture ends; with Clock::System it is the real time, for tests with real sockets.
class EngineFixture {
public:
    enum class Clock { System, Manual };

    explicit EngineFixture(Clock clock = Clock::System);
    ~EngineFixture();
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    Engine& engine() { return *m_pEngine; }
    SmartPtr<LoggingService> logging() { return m_pLogging; }
    SharedLogBuffer& log() { return m_logBuffer; }
    // The stream the logging service writes to, for handing it back after a test swapped it.
    std::ostream& logStream() { return m_logStream; }
    ManualTimeSource& clock() { return m_clock; }

    // One engine pass after the manual clock has moved on by the given milliseconds.
    void pump(long long milliseconds);
    // The log so far, which is then emptied.
    std::string takeLog();

private:
    // The log outlives the engine, whose teardown may still log.
    SharedLogBuffer m_logBuffer;
    std::ostream m_logStream{&m_logBuffer};
    ManualTimeSource m_clock{1000};
    bool m_ownsTime;
    std::unique_ptr<Engine> m_pEngine;
    SmartPtr<LoggingService> m_pLogging;
};

} // namespace testing
} // namespace tavol
