#pragma once

#include "corelib/foundation/ITimeSource.h"

#include <ctime>

namespace tavol {
namespace foundation {

// The library's clock: milliseconds since its first use, on the monotonic
// clock so that setting the device's clock moves no time-out. Wall-clock time
// only serves the text of log lines.
class TimeUtil {
public:
    static long long getElapsedTime();

    // Local wall-clock time as "%d-%02d-%02d:%02d:%02d:%02d.%04d" (milliseconds
    // in four digits). The text lives in a per-thread buffer that the next call
    // on the same thread overwrites.
    static const char* getNowTime();

    // Writes the getNowTime text of a broken-down time into out.
    static void formatTime(char* out, unsigned int size, const std::tm& time, int milliseconds);

    // The source of getElapsedTime and foundation::sleep; null restores the
    // monotonic clock. The caller keeps the source alive while it is installed.
    static void setTimeSource(ITimeSource* source);
    static ITimeSource* getTimeSource();

    static constexpr unsigned int NOW_TIME_SIZE = 64;
};

} // namespace foundation
} // namespace tavol
