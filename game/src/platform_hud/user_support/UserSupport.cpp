/*
 * Opens the support form in two steps: a web request for the character's own detail, then, in its
 * callback, the browser with a URL built from the answer. A failed request, unreadable JSON or a
 * member of the wrong type costs only the player code; the browser still opens with an empty
 * user_id. The login id is read before the request, the name only when the answer arrives.
 */
#include "platform_hud/user_support/UserSupport.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/platform/Application.h"
#include "base/platform/NativeBrowser.h"
#include "base/platform/SystemInformation.h"
#include "character/OwnManager.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"
#include "platform_hud/user_support/port/PlayerCodePort.h"

#include <cstdint>
#include <stdexcept>

namespace jqv::user_support {
namespace {

constexpr int kStatusOk = 200;

void logConversionFailure(const std::string& error, const std::string& body)
{
    log::push(log::System, log::Error,
              "[ InquiryCall ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s", error.c_str(),
              body.c_str());
}

// A parse error comes back in the string and a type error as an exception; both end as a log entry
// and an empty code. Exceptions of other types pass through to the caller.
std::string playerCodeOf(const std::string& body)
{
    std::string error;
    const json11::Json detail = json11::Json::parse(body, error);
    if (!error.empty()) {
        logConversionFailure(error, body);
        return std::string();
    }
    try {
        return FeaturePorts::get<PlayerCodePort>().playerCodeOf(detail);
    } catch (const std::invalid_argument& invalid) {
        logConversionFailure(invalid.what(), body);
        return std::string();
    }
}

// Without an initialized manager the id is 0, and the instance is not asked for.
std::uint64_t loginCUID()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getLoginCUID() : 0;
}

std::string loginName()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getName() : std::string();
}

} // namespace

void UserSupport::browseSupportPage(const std::string&)
{
    // Owner and target are the same id, so the character asks for its own detail.
    const std::string cuid = std::to_string(loginCUID());
    webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "char_detail",
                 {{"owner", cuid}, {"target", cuid}}, &UserSupport::callbackBrowseSupportPage);
}

void UserSupport::callbackBrowseSupportPage(int status, const std::string& body)
{
    const std::string playerCode = status == kStatusOk ? playerCodeOf(body) : std::string();
    nativebrowser::Open(buildSupportUrl(playerCode));
}

std::string UserSupport::buildSupportUrl(const std::string& playerCode)
{
    // The two versions are joined first, as in 1.2.0(345), and encoded as one value. Each value is
    // encoded separately, since an & inside a name would otherwise start a new parameter.
    const std::string hostTitle = HostEntry::getGameServerInfos(HostEntry::getCurrentHostName()).first.title;
    const std::string version = application::GetStoreVersion() + "(" + application::GetServiceVersion() + ")";
    return HostEntry::getWebViewURLs().inquiry + "?user_id=" + webapi::UrlEncode(playerCode) +
           "&host_name=" + webapi::UrlEncode(hostTitle) + "&user_name=" + webapi::UrlEncode(loginName()) +
           "&app_version=" + webapi::UrlEncode(version) +
           "&os=" + webapi::UrlEncode(systeminformation::GetOSVersion()) +
           "&device=" + webapi::UrlEncode(systeminformation::GetDeviceModel());
}

} // namespace jqv::user_support
