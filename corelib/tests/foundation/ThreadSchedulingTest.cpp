#include "corelib/foundation/Thread.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/task/Engine.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>

namespace {

using tavol::Engine;
using tavol::LoggingService;

class CountingThread : public tavol::foundation::Thread {
public:
    ~CountingThread() override
    {
        stop();
        waitUntilEnding();
    }

    bool onRun() override
    {
        runs.fetch_add(1);
        return Thread::onRun();
    }

    std::atomic<int> runs{0};
};

bool runsAtLeastOnce(CountingThread& thread)
{
    return testkit::waitUntil([&] { return thread.runs > 0; }, std::chrono::seconds(10));
}

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Linux refuses round-robin scheduling at priority 0: the thread still runs,
// at normal priority, and the refusal is reported no more than once.
TEST(ThreadSchedulingTest, RefusedRealTimePriorityStillRunsAndIsReportedAtMostOnce)
{
    std::unique_ptr<Engine> engine(new Engine());
    Engine::m_pPtr = engine.get();
    std::ostringstream log;
    {
        tavol::SmartPtr<LoggingService> logging =
            engine->search<LoggingService>(Engine::TASK_ID_LOGGING_SERVICE);
        logging->setOutputStream(&log);
        logging->setThreshold(LoggingService::WARN);
    }
    {
        CountingThread first;
        CountingThread second;
        ASSERT_TRUE(first.create(1, 0));
        ASSERT_TRUE(second.create(1, 0));
        EXPECT_TRUE(runsAtLeastOnce(first));
        EXPECT_TRUE(runsAtLeastOnce(second));
    }
    EXPECT_LE(countOf(log.str(), "] [WARN] [THREAD] round-robin scheduling with priority 0 refused"), 1)
        << log.str();
    engine.reset();
    Engine::m_pPtr = nullptr;
}

} // namespace
