#pragma once

#include <chrono>
#include <functional>

namespace testkit {

// Asks the predicate until it holds or the timeout has passed on the monotonic clock, pausing a
// millisecond between asks so that other threads get on; true when it held. The predicate runs on
// the calling thread, so it may also pump whatever the awaited work needs.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout);

} // namespace testkit
