/*
 * Answers device questions through one Java class, and free storage through the statfs system
 * call.
 */
#include "base/platform/SystemInformation.h"

#include "base/platform/JavaCall.h"

#include <sys/statfs.h>

namespace jqv::systeminformation {

namespace {
constexpr const char* kClass = "com/tornav/jqv/systeminformation/SystemInformation";
}

std::string GetOSVersion()
{
    return jni::callString(kClass, "getOSVersion", "()Ljava/lang/String;");
}

std::string GetDeviceModel()
{
    return jni::callString(kClass, "getDeviceModel", "()Ljava/lang/String;");
}

void SetDeviceSleepable(bool sleepable)
{
    jni::callStatic(kClass, "setDeviceSleepable", "(Z)V", {jni::JValue::boolean(sleepable)});
}

std::int64_t GetStorageFreeBytes(const std::string& path)
{
    struct statfs status {};
    if (::statfs(path.c_str(), &status) != 0) {
        // Negative, so that a failed query differs from a full disk, which gives 0.
        return -1;
    }
    // Both factors are widened first: 2000000 blocks of 4096 bytes are 8192000000, beyond 32 bits.
    return static_cast<std::int64_t>(status.f_bfree) * static_cast<std::int64_t>(status.f_bsize);
}

} // namespace jqv::systeminformation
