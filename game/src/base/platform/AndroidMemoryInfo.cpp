/*
 * Formats the two heaps' counters as two lines of text, turning raw bytes into megabytes and
 * used-of-limit percentages.
 */
#include "base/platform/AndroidMemoryInfo.h"

#include <cstdio>

namespace jqv::systeminfomation::process {

namespace {

double megabytes(std::uint32_t bytes)
{
    // The shift drops the part below 1 KiB, and a megabyte here is 1000 KiB: 1048576 bytes become
    // 1024, then 1.024, printed as 1.0.
    return static_cast<double>(bytes >> 10) * 0.001;
}

// A zero limit shows 0.0 rather than the NaN of 0/0.
double percent(std::uint32_t used, std::uint32_t limit)
{
    return limit == 0 ? 0.0 : static_cast<double>(used) / static_cast<double>(limit) * 100.0;
}

} // namespace

std::string AndroidMemoryInfo::toString() const
{
    char text[256];
    std::snprintf(
        text, sizeof(text),
        "native used:%.1fMB free:%.1fMB limit:%.1fMB %.1f%%\ndalvik used:%.1fMB free:%.1fMB total:%.1fMB "
        "limit:%.1fMB %.1f%%",
        megabytes(nativeUsed), megabytes(nativeFree), megabytes(nativeLimit),
        percent(nativeUsed, nativeLimit), megabytes(dalvikUsed), megabytes(dalvikFree),
        megabytes(dalvikTotal), megabytes(dalvikLimit), percent(dalvikUsed, dalvikLimit));
    return text;
}

} // namespace jqv::systeminfomation::process
