#pragma once

#include <cstdint>
#include <string>

namespace jqv::systeminformation {

// Main thread. "" when the Java side is missing.
std::string GetOSVersion();
std::string GetDeviceModel();
// False keeps the device awake (while patching, in battle).
void SetDeviceSleepable(bool sleepable);

// Any thread (the patcher asks from its scheduler thread); calls no Java. The file system's free
// blocks times its block size; -1 when the path cannot be asked.
std::int64_t GetStorageFreeBytes(const std::string& path);

} // namespace jqv::systeminformation
