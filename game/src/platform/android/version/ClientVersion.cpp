/*
 * Turns the host entry's version information into a result number, and such a number into the
 * localized text for the player.
 */
#include "platform/android/version/ClientVersion.h"

#include "base/platform/Application.h"
#include "network/hostentry/HostEntry.h"
#include "system/localize/LocalizeText.h"

namespace jqv::client_version {

namespace {
constexpr const char* kMessagePrefix = "client_version.platform.android.";
}

VersionCheckResult CheckServiceVersion()
{
    // The update flag is tested first: with update true and allow_connect_gmsv false the answer is
    // kUpdateRequired, not kConnectDenied.
    const HostEntry::VersionInfo info = HostEntry::getVersionInfomation();
    if (info.update) {
        return kUpdateRequired;
    }
    return info.allow_connect_gmsv ? kUpToDate : kConnectDenied;
}

std::string GetCurrentServiceVersion()
{
    return application::GetServiceVersion();
}

std::string GetLatestApplicationURL()
{
    return HostEntry::getVersionInfomation().href;
}

std::string GetPopUpMessage(int result)
{
    const char* pSuffix = nullptr;
    switch (result) {
    case kUpToDate:
        return std::string();
    case kUpdateRequired:
        pSuffix = "latest_version_exists";
        break;
    case kConnectDenied:
        pSuffix = "deny_connect_gmsv";
        break;
    // The result is a plain int, so a number outside the enum, such as 0, still gets a message.
    default:
        pSuffix = "iligal_version";
        break;
    }
    return LocalizeText::get("system_strings", std::string(kMessagePrefix) + pSuffix).string_value();
}

} // namespace jqv::client_version
