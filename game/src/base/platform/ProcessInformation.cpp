/*
 * Asks Java for a JSON text of memory counters and copies its native and dalvik sections into a
 * new AndroidMemoryInfo.
 */
#include "base/platform/ProcessInformation.h"

#include "base/json11/Json.h"
#include "base/platform/JavaCall.h"

namespace jqv::systeminfomation::process {

namespace {

std::uint32_t count(const json11::Json& section, const char* name)
{
    // json11 gives 0 for a missing or non-numeric member, so such a count stays 0.
    return static_cast<std::uint32_t>(section[name].number_value());
}

} // namespace

std::shared_ptr<AndroidMemoryInfo> getProcessMemoryInfo()
{
    auto pInfo = std::make_shared<AndroidMemoryInfo>();
    const std::string text = jni::callString("com/tornav/jqv/systeminformation/ProcessInformation",
                                             "getProcessMemoryInfo", "()Ljava/lang/String;");
    std::string error;
    // The error text is not consulted: a failed parse gives a null value, whose members are null
    // too, so both sections are skipped and the counts keep their 0.
    const json11::Json json = json11::Json::parse(text, error);
    const json11::Json& native = json["native"];
    if (native.is_object()) {
        pInfo->nativeLimit = count(native, "limit");
        pInfo->nativeUsed = count(native, "used");
        pInfo->nativeFree = count(native, "free");
    }
    const json11::Json& dalvik = json["dalvik"];
    if (dalvik.is_object()) {
        pInfo->dalvikLimit = count(dalvik, "limit");
        pInfo->dalvikTotal = count(dalvik, "total");
        pInfo->dalvikUsed = count(dalvik, "used");
        pInfo->dalvikFree = count(dalvik, "free");
    }
    // Widened before adding, since the sum of two 32-bit counts can pass 32 bits: 3000000000 +
    // 3000000000 would wrap.
    pInfo->totalUsed = static_cast<std::uint64_t>(pInfo->nativeUsed) + pInfo->dalvikUsed;
    return pInfo;
}

std::shared_ptr<AndroidMemoryInfo> getProcessMemoryInfo(unsigned)
{
    return getProcessMemoryInfo();
}

} // namespace jqv::systeminfomation::process
