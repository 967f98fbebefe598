#include "LoginStarter.h"

#include "base/logging/Log.h"
#include "base/schedule/Injector.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "network/port/ServerCommandPort.h"
#include "system/scene/SceneManager.h"

#include "base/json11/Json.h"
#include "corelib/json/JSON.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace vardel {

namespace {

// The host entry's own host, which a package without hosts gets.
const char* const kHostName = "default";

// The packaged hosts' names, or the host entry's own host when the package names none.
std::vector<std::string> serviceHostNames()
{
    std::vector<std::string> names;
    for (const auto& [info, usable] : jqv::ServiceHost::getHosts()) {
        names.push_back(info.name);
    }
    if (names.empty()) {
        names.emplace_back(kHostName);
    }
    return names;
}

// True when every service host of the names answers at the command line's URL, false when the hosts
// could not be made. The current host stays; without one the host entry's own host becomes current.
bool pointTheServiceHostsAt(const std::vector<std::string>& names, const std::string& hostEntryUrl)
{
    using json11::Json;
    const std::string current = jqv::ServiceHost::getCurrentHostName();
    Json::array services;
    for (const std::string& name : names) {
        services.push_back(Json::object{{"name", name}, {"url", hostEntryUrl}});
    }
    const std::string document = Json(Json::object{{"service", services}}).dump();
    tavol::JSON::Value parsed;
    tavol::string error;
    if (!tavol::JSON::parse(parsed, tavol::string(document.c_str()), error) ||
        !jqv::ServiceHost::initialize(parsed)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "vardel: the service hosts could not be made");
        return false;
    }
    if (!jqv::ServiceHost::switchHost(current) && jqv::ServiceHost::getHost(kHostName).second) {
        jqv::ServiceHost::switchHost(kHostName);
    }
    // The hosts hold the URL with its placeholders filled in, as the host entry scene asks it.
    jqv::log::push(jqv::log::Network, jqv::log::Information, "Entering with the host entry %s",
                   jqv::ServiceHost::getHosts().front().first.url.c_str());
    return true;
}

// Once a frame: the packaged hosts are read by the host selector when it enters, so their URLs are
// replaced after that. The URLs compare with their placeholders filled in, as the hosts hold them.
void keepTheCommandLineHost(const std::string& hostEntryUrl, std::string& filledUrl)
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    const auto* pSelector = dynamic_cast<const jqv::ReleaseScene_HostSelector*>(pScene.get());
    if (!pScene || (pSelector && !pSelector->isRunning())) {
        return;
    }
    const std::vector<std::pair<jqv::ServiceHost::HostInfo, bool>> hosts = jqv::ServiceHost::getHosts();
    const bool pointed =
        !hosts.empty() && std::all_of(hosts.begin(), hosts.end(),
                                      [&filledUrl](const auto& host) { return host.first.url == filledUrl; });
    if (!pointed && pointTheServiceHostsAt(serviceHostNames(), hostEntryUrl)) {
        filledUrl = jqv::ServiceHost::getHosts().front().first.url;
    }
}

} // namespace

bool LoginStarter::start(const std::string& hostEntryUrl)
{
    if (!jqv::isOpenableUrl(hostEntryUrl)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "The host entry must be an http or https URL.");
        return false;
    }
    // The command line's host entry is the player's one world, so a first start logs in to it
    // without a choice of worlds.
    if (!jqv::authentication::IsValidWorldID()) {
        jqv::authentication::SaveWorldID(jqv::authentication::GetDefaultWorldID());
    }
    // A later start, as of another run in the same process, replaces the earlier one's driver.
    static std::shared_ptr<jqv::schedule::Injector> s_pDriver;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (s_pDriver) {
        scheduler.unscheduleUpdate(s_pDriver.get());
    }
    s_pDriver = jqv::schedule::Injector::create([hostEntryUrl, filledUrl = std::string()](float) mutable {
        keepTheCommandLineHost(hostEntryUrl, filledUrl);
    });
    scheduler.scheduleUpdate(s_pDriver.get(), 0, false);
    return true;
}

} // namespace vardel
