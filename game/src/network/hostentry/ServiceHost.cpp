/*
 * Loads a list of named service URLs from a JSON resource and tracks which one is current. Each
 * successful load starts over: the old list and the current name are cleared, then the entries are
 * added with their placeholders filled in. All state is static and shared, so initialize() has to
 * succeed before switchHost() can find a name. The current host is stored by name and looked up
 * again on each URL request.
 */
#include "network/hostentry/ServiceHost.h"

#include "base/utility/CoreJsonUtility.h"
#include "network/port/PlatformPort.h"
#include "resource/ResourceManager.h"

#include "base/logging/Log.h"

#include "corelib/exception/Exception.h"

#include <algorithm>

namespace jqv {
namespace {

struct Placeholder {
    std::string text;
    std::string value;
};

// The search resumes after the inserted value, so a value holding its own placeholder ends.
void replaceAll(std::string& url, const Placeholder& placeholder)
{
    // The search moves on by the length of the value: with "3.1" put into "a/${version}/b" at
    // index 2, it resumes at index 5, the slash.
    for (std::size_t found = url.find(placeholder.text); found != std::string::npos;
         found = url.find(placeholder.text, found + placeholder.value.size())) {
        url.replace(found, placeholder.text.size(), placeholder.value);
    }
}

} // namespace

// Kept in document order; with duplicate names getHost() returns the first.
std::vector<ServiceHost::HostInfo> ServiceHost::s_hosts;
std::string ServiceHost::s_currentHostName;

bool ServiceHost::initialize(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (!ResourceManager::loadDataDirect(bytes, path)) {
        return false;
    }
    tavol::JSON::Value document;
    if (!json::parse(document, std::string(bytes.begin(), bytes.end()))) {
        return false;
    }
    try {
        return initialize(document);
    } catch (const tavol::Exception& exception) {
        // A "service" of the wrong type ends up here, so callers of the path overload get false
        // instead of an exception.
        log::push(log::Network, log::Error, "[ServiceHost] %s: %s", path.c_str(), exception.what());
        return false;
    }
}

bool ServiceHost::initialize(const tavol::JSON::Value& document)
{
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    const Placeholder placeholders[] = {
        {"${version}", platform.getServiceVersion()},
        {"${platform}", platformWord(platform.getPaymentChannel())},
    };
    // Read before terminate(), so that a throw here leaves the previous hosts and the current name
    // untouched.
    const tavol::JSON::Value::Array& services = document.get(tavol::string("service")).getArray();
    terminate();
    for (const tavol::JSON::Value& service : services) {
        if (service.getType() != tavol::JSON::Value::ObjectType) {
            continue;
        }
        HostInfo host;
        host.name = json::getString(service.get(tavol::string("name")), "");
        // A nameless entry is dropped, while one without a URL is kept and getHosts() marks it
        // false.
        if (host.name.empty()) {
            continue;
        }
        host.url = json::getString(service.get(tavol::string("url")), "");
        for (const Placeholder& placeholder : placeholders) {
            replaceAll(host.url, placeholder);
        }
        s_hosts.push_back(std::move(host));
    }
    return true;
}

void ServiceHost::terminate()
{
    s_hosts.clear();
    // The name refers to an entry of the list just cleared, so both go together.
    s_currentHostName.clear();
}

std::vector<std::pair<ServiceHost::HostInfo, bool>> ServiceHost::getHosts()
{
    std::vector<std::pair<HostInfo, bool>> hosts;
    hosts.reserve(s_hosts.size());
    for (const HostInfo& host : s_hosts) {
        hosts.emplace_back(host, !host.name.empty() && !host.url.empty());
    }
    return hosts;
}

std::pair<ServiceHost::HostInfo, bool> ServiceHost::getHost(const std::string& name)
{
    const auto found =
        std::find_if(s_hosts.begin(), s_hosts.end(), [&](const HostInfo& host) { return host.name == name; });
    return found != s_hosts.end() ? std::make_pair(*found, true) : std::make_pair(HostInfo(), false);
}

bool ServiceHost::switchHost(const std::string& name)
{
    // An unknown name leaves the current host as it was.
    if (!getHost(name).second) {
        return false;
    }
    s_currentHostName = name;
    return true;
}

std::string ServiceHost::getCurrentHostUrl()
{
    // With no host chosen the name is empty, matches no stored host and gives an empty URL.
    return getHost(s_currentHostName).first.url;
}

bool ServiceHost::callHostentryWebApi(const std::string& name, webapi::Callback callback)
{
    // The switch is not undone when the call itself returns false.
    if (!switchHost(name)) {
        return false;
    }
    return webapi::Call(webapi::ApiType::ServiceHost, webapi::RequestType::GET, "", {}, std::move(callback));
}

std::string ServiceHost::platformWord(int paymentChannel)
{
    switch (paymentChannel) {
    case 2:
        return "android";
    case 3:
        return "qld";
    case 1:
        return "ios";
    default:
        return "windows";
    }
}

} // namespace jqv
