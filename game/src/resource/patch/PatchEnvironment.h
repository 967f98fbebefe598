#pragma once

#include "base/platform/SystemInformation.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace jqv::patcher {

// What the patcher asks of its surroundings: the pause before a failed download is retried, the
// free bytes of a file system and the device's sleep setting. Tests shorten the pause and report
// the free space they need.
struct PatchEnvironment {
    // Free bytes of the file system holding the path; -1 when it cannot be queried.
    using StorageFreeBytes = std::function<std::int64_t(const std::string& path)>;
    using Switch = std::function<void(bool)>;

    std::chrono::milliseconds retryPause{std::chrono::seconds(5)};
    StorageFreeBytes storageFreeBytes = &systeminformation::GetStorageFreeBytes;
    Switch setDeviceSleepable = &systeminformation::SetDeviceSleepable;
};

} // namespace jqv::patcher
