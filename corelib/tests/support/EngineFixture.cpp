#include "corelib/tests/support/EngineFixture.h"

#include "corelib/foundation/TimeUtil.h"

namespace tavol {
namespace testing {

EngineFixture::EngineFixture(Clock clock) : m_ownsTime(clock == Clock::Manual)
{
    if (m_ownsTime) {
        foundation::TimeUtil::setTimeSource(&m_clock);
    }
    m_pEngine.reset(new Engine());
    Engine::m_pPtr = m_pEngine.get();
    m_pLogging = m_pEngine->search<LoggingService>(Engine::TASK_ID_LOGGING_SERVICE);
    m_pLogging->setOutputStream(&m_logStream);
    m_pLogging->setThreshold(LoggingService::DEBUG);
}

EngineFixture::~EngineFixture()
{
    m_pLogging.destroy();
    m_pEngine.reset();
    Engine::m_pPtr = nullptr;
    if (m_ownsTime) {
        foundation::TimeUtil::setTimeSource(nullptr);
    }
}

void EngineFixture::pump(long long milliseconds)
{
    m_clock.advance(milliseconds);
    m_pEngine->update(0);
}

std::string EngineFixture::takeLog()
{
    std::string text = m_logBuffer.text();
    m_logBuffer.clear();
    return text;
}

} // namespace testing
} // namespace tavol
