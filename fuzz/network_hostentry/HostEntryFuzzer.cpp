// Reads arbitrary text as the host entry document (its hosts, their "${key}" patterns and the
// world layout), as the service state answer and as the service host mapping. Each reader answers
// false or the one named failure for what it cannot use, and what it kept is consistent: every
// host is found by its own name, the current host is one of them, every service host has a name.
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/hostentry/ServiceState.h"
#include "network/port/PlatformPort.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/json/JSON.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using jqv::HostEntry;

// A version that holds its own placeholder, so that a replacement that searched its own output
// would never end.
class SelfReferringPlatform : public jqv::PlatformPort {
public:
    std::string getServiceVersion() const override { return "${version}.${platform}"; }
    int getPaymentChannel() const override { return 2; }
};

void checkHostEntry(const std::string& text)
{
    if (!HostEntry::loadHostEntryFromText(text, "default")) {
        if (!HostEntry::getAllHosts().empty()) {
            std::abort();
        }
        return;
    }
    const auto& hosts = HostEntry::getAllHosts();
    if (HostEntry::isLoaded() != !hosts.empty()) {
        std::abort();
    }
    for (const HostEntry::ServerInfo& host : hosts) {
        if (!HostEntry::isTargetHostExist(host.name) || !HostEntry::getGameServerInfos(host.name).second) {
            std::abort();
        }
        for (int number : host.worldNumber) {
            if (!HostEntry::isTargetHostExist(HostEntry::getHostNameFromWorldNumber(number)) &&
                host.name != "default") {
                std::abort();
            }
        }
        static_cast<void>(host.toString());
    }
    if (!hosts.empty() && !HostEntry::isTargetHostExist(HostEntry::getCurrentHostInfo().name)) {
        std::abort();
    }
    static_cast<void>(HostEntry::getURL_ServiceState());
    static_cast<void>(HostEntry::getGameServers());
    static_cast<void>(HostEntry::getVersionInfomation());
}

void checkServiceState(const std::string& text)
{
    std::string error;
    const bool parses = !text.empty() && (json11::Json::parse(text, error), error.empty());
    jqv::ServiceState state;
    if (state.parseJsonText(text) != parses) {
        std::abort();
    }
    if (state.getState() != jqv::ServiceState::kRunning &&
        state.getState() != jqv::ServiceState::kNotRunning) {
        std::abort();
    }
}

void checkServiceHost(const std::string& text)
{
    tavol::JSON::Value document;
    tavol::string error;
    if (!tavol::JSON::parse(document, tavol::string(text.data(), text.size()), error)) {
        return;
    }
    try {
        jqv::ServiceHost::initialize(document);
    } catch (const tavol::JSONWrongTypeException&) {
        return;
    }
    for (const auto& [host, complete] : jqv::ServiceHost::getHosts()) {
        if (host.name.empty() || complete != !host.url.empty() || !jqv::ServiceHost::switchHost(host.name)) {
            std::abort();
        }
    }
    jqv::ServiceHost::terminate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        jqv::FeaturePorts::install<jqv::PlatformPort>(std::make_unique<SelfReferringPlatform>());
        return true;
    }();
    static_cast<void>(installed);
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkHostEntry(text);
    checkServiceState(text);
    checkServiceHost(text);
    HostEntry::clear();
    return 0;
}
