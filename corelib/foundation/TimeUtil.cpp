#include "corelib/foundation/TimeUtil.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <sys/time.h>
#include <time.h>

namespace tavol {
namespace foundation {

namespace {

long long readMonotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

class MonotonicTimeSource : public ITimeSource {
public:
    long long getElapsedTime() override
    {
        static const long long start = readMonotonicMicroseconds();
        return (readMonotonicMicroseconds() - start) / 1000;
    }

    void sleep(long long milliseconds) override
    {
        if (milliseconds <= 0) {
            return;
        }
        timespec remaining{};
        remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
        remaining.tv_nsec = static_cast<long>((milliseconds % 1000) * 1000000L);
        while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
        }
    }
};

MonotonicTimeSource& monotonicSource()
{
    static MonotonicTimeSource source;
    return source;
}

std::atomic<ITimeSource*>& installedSource()
{
    static std::atomic<ITimeSource*> source{nullptr};
    return source;
}

} // namespace

long long TimeUtil::getElapsedTime()
{
    return getTimeSource()->getElapsedTime();
}

const char* TimeUtil::getNowTime()
{
    thread_local char text[NOW_TIME_SIZE];
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    formatTime(text, sizeof(text), local, static_cast<int>(now.tv_usec / 1000));
    return text;
}

void TimeUtil::formatTime(char* out, unsigned int size, const std::tm& time, int milliseconds)
{
    std::snprintf(out, size, "%d-%02d-%02d:%02d:%02d:%02d.%04d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, milliseconds);
}

void TimeUtil::setTimeSource(ITimeSource* source)
{
    installedSource().store(source);
}

ITimeSource* TimeUtil::getTimeSource()
{
    ITimeSource* source = installedSource().load();
    return source != nullptr ? source : &monotonicSource();
}

} // namespace foundation
} // namespace tavol
