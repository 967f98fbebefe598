#pragma once

namespace tavol {
namespace foundation {

// Where the library's clock and its sleeps come from. The default reads the
// monotonic clock; tests install a manual one so that pacing is exact.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    // Milliseconds since the source's own start; never decreases.
    virtual long long getElapsedTime() = 0;
    virtual void sleep(long long milliseconds) = 0;
};

} // namespace foundation
} // namespace tavol
