#pragma once

#include <condition_variable>
#include <mutex>

namespace jqv::patcher {

// The scheduler's wait for finished workers: the workers signal it after each job.
struct Condition {
    // Guards the workers' finished state and the break-out that `variable` waits for.
    std::mutex mutex;
    std::condition_variable variable;
};

} // namespace jqv::patcher
