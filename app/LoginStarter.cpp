#include "LoginStarter.h"

#include "entrance/ReleaseScene_HostSelector.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "network/port/ServerCommandPort.h"
#include "system/logging/Log.h"
#include "system/scene/SceneManager.h"
#include "system/schedule/Injector.h"

#include "common/json11/Json.h"
#include "corelib/json/JSON.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <memory>

namespace vardel {

namespace {

// The host entry's own host, under which the host entry is loaded; the world's hosts are others.
const char* const kHostName = "default";

// True once the command line's URL is the one service host and the current one.
bool makeTheOneServiceHost(const std::string& hostEntryUrl)
{
    using json11::Json;
    const std::string document =
        Json(Json::object{{"service", Json::array{Json::object{{"name", kHostName}, {"url", hostEntryUrl}}}}})
            .dump();
    tavol::JSON::Value parsed;
    tavol::string error;
    if (!tavol::JSON::parse(parsed, tavol::string(document.c_str()), error) ||
        !jqv::ServiceHost::initialize(parsed) || !jqv::ServiceHost::switchHost(kHostName)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "vardel: the service host could not be made");
        return false;
    }
    jqv::log::push(jqv::log::Network, jqv::log::Information, "Entering with the host entry %s",
                   hostEntryUrl.c_str());
    return true;
}

// Once a frame: the packaged hosts are read by the host selector when it enters, so the command
// line's host replaces them after that; a selector that shows its list is answered with it. The host
// is made once per entry of the selector: `madeUrl` is its URL as the service host expands it (the
// command line's may hold placeholders), so an unchanged current host is left alone.
void keepTheCommandLineHost(const std::string& hostEntryUrl, std::string& madeUrl)
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    auto* pSelector = dynamic_cast<jqv::ReleaseScene_HostSelector*>(pScene.get());
    if (!pScene || (pSelector && !pSelector->isRunning())) {
        return;
    }
    const bool showsTheList = pSelector && jqv::ServiceHost::getHosts().size() != 1;
    if (!madeUrl.empty() && jqv::ServiceHost::getCurrentHostUrl() == madeUrl && !showsTheList) {
        return;
    }
    if (!makeTheOneServiceHost(hostEntryUrl)) {
        return;
    }
    madeUrl = jqv::ServiceHost::getCurrentHostUrl();
    if (showsTheList) {
        jqv::ReleaseScene_HostSelector::chooseHost(kHostName);
        jqv::ReleaseScene_HostSelector::changeToTitleScene();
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
    s_pDriver = jqv::schedule::Injector::create([hostEntryUrl, madeUrl = std::string()](float) mutable {
        keepTheCommandLineHost(hostEntryUrl, madeUrl);
    });
    scheduler.scheduleUpdate(s_pDriver.get(), 0, false);
    return true;
}

} // namespace vardel
