/*
 * Reads the app's names, versions and directories through Java calls and keeps one copy of them in
 * memory. Initialize calls the getters ending in an underscore, which ask Java each time, and
 * stores the results; the getters without it only copy from the stored record. A single mutex
 * guards that record, and Initialize has to run before the copies hold real values.
 */
#include "base/platform/Application.h"

#include "base/platform/JavaCall.h"

#include <climits>
#include <cstdlib>
#include <mutex>

namespace jqv::application {

namespace {

constexpr const char* kClass = "com/tornav/jqv/application/ApplicationUtility";
constexpr const char* kStringGetter = "()Ljava/lang/String;";

struct Information {
    std::string packageName;
    std::string storeVersion;
    std::string serviceVersion;
    int serviceVersionNumber = 0;
    std::string dataDirectory;
    std::string cacheDirectory;
    std::string temporaryDirectory;
};

std::mutex& informationMutex()
{
    // Guards information(): written once on the main thread, read from any.
    static std::mutex mutex;
    return mutex;
}

Information& information()
{
    static Information s_information;
    return s_information;
}

// The member pointer lets one locked read serve the text getters. The returned string is copied
// before the lock is released, so callers never hold a reference into the shared record.
std::string cached(std::string Information::*pField)
{
    std::lock_guard<std::mutex> lock(informationMutex());
    return information().*pField;
}

} // namespace

void Initialize()
{
    // Filled without the lock, so that readers don't wait on the Java calls; the finished record
    // then replaces the old one in one step.
    Information read;
    read.packageName = GetPackageName_();
    read.storeVersion = GetStoreVersion_();
    read.serviceVersion = GetServiceVersion_();
    read.serviceVersionNumber = GetServiceVersionInt_();
    read.dataDirectory = GetDataDirectory_();
    read.cacheDirectory = GetCacheDirectory_();
    read.temporaryDirectory = GetTmpDirectory_();
    std::lock_guard<std::mutex> lock(informationMutex());
    information() = std::move(read);
}

std::string GetPackageName()
{
    return cached(&Information::packageName);
}

std::string GetStoreVersion()
{
    return cached(&Information::storeVersion);
}

std::string GetServiceVersion()
{
    return cached(&Information::serviceVersion);
}

int GetServiceVersionInt()
{
    std::lock_guard<std::mutex> lock(informationMutex());
    return information().serviceVersionNumber;
}

std::string GetDataDirectory()
{
    return cached(&Information::dataDirectory);
}

std::string GetCacheDirectory()
{
    return cached(&Information::cacheDirectory);
}

std::string GetTmpDirectory()
{
    return cached(&Information::temporaryDirectory);
}

std::string GetPackageName_()
{
    return jni::callString(kClass, "getPackageName", kStringGetter);
}

std::string GetStoreVersion_()
{
    return jni::callString(kClass, "getStoreVersion", kStringGetter);
}

std::string GetServiceVersion_()
{
    return jni::callString(kClass, "getServiceVersion", kStringGetter);
}

int GetServiceVersionInt_()
{
    // Asks Java for the text again instead of using the stored one, so it does not depend on
    // Initialize.
    return ParseServiceVersion(GetServiceVersion_());
}

std::string GetDataDirectory_()
{
    return jni::callString(kClass, "getDataDirectory", kStringGetter);
}

std::string GetCacheDirectory_()
{
    return jni::callString(kClass, "getCacheDirectory", kStringGetter);
}

std::string GetTmpDirectory_()
{
    return jni::callString(kClass, "getTmpDirectory", kStringGetter);
}

int ParseServiceVersion(const std::string& version)
{
    // Parsing stops after the leading digits: "12.3" gives 12. The clamps below matter where long
    // is wider than int; elsewhere strtol already saturates.
    const long number = std::strtol(version.c_str(), nullptr, 10);
    if (number > INT_MAX) {
        return INT_MAX;
    }
    if (number < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(number);
}

void Exit()
{
    jni::callStatic(kClass, "exit", "()V");
}

} // namespace jqv::application
