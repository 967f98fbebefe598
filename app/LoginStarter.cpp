#include "LoginStarter.h"

#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "gui/Button.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/port/ServerCommandPort.h"
#include "system/logging/Log.h"
#include "system/scene/SceneManager.h"
#include "system/schedule/Injector.h"

#include "corelib/json/JSON.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <memory>

namespace vardel {

namespace {

const char* const kHostName = "command line";
constexpr int kStatusOk = 200;

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char character : text) {
        if (character == '"' || character == '\\') {
            quoted.push_back('\\');
        }
        quoted.push_back(character);
    }
    return quoted + "\"";
}

// Presses the account login's start button for the player once it is enabled.
void pressStartWhenReady()
{
    auto* pScene = dynamic_cast<jqv::ReleaseScene_AccountLogIn*>(jqv::SceneManager::getCurrentScene().get());
    if (!pScene || !pScene->isActive()) {
        return;
    }
    jqv::gui::Button* pStart = pScene->getStartButton();
    const bool waiting = pScene->getState() == jqv::ReleaseScene_AccountLogIn::kStateWaitPatch ||
                         pScene->getState() == jqv::ReleaseScene_AccountLogIn::kStateAccountName;
    if (waiting && pStart && pStart->isEnabled()) {
        jqv::log::push(jqv::log::Scene, jqv::log::Information, "vardel: pressing start");
        pScene->onTapNextButton(pStart, nullptr);
    }
}

void openAccountLogin(int status, const std::string& body)
{
    if (status != kStatusOk || !jqv::HostEntry::loadHostEntryFromText(body, kHostName)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "vardel: the host entry could not be read (%d)",
                       status);
        return;
    }
    jqv::HostEntry::switchHost(
        jqv::HostEntry::getHostNameFromWorldNumber(jqv::authentication::GetSavedWorldID()));
    jqv::SceneManager::changeScene(jqv::ReleaseScene_AccountLogIn::create(), nullptr);
}

// True once the entrance has been entered: the host entry is asked for and the account login follows.
bool enterOnceTheHostSelectorIsUp(const std::string& hostEntryUrl)
{
    auto* pSelector =
        dynamic_cast<jqv::ReleaseScene_HostSelector*>(jqv::SceneManager::getCurrentScene().get());
    if (!pSelector || !pSelector->isRunning()) {
        return false;
    }
    const std::string document = std::string(R"({"service":[{"name":")") + kHostName + R"(","url":)" +
                                 jsonString(hostEntryUrl) + "}]}";
    tavol::JSON::Value parsed;
    tavol::string error;
    if (!tavol::JSON::parse(parsed, tavol::string(document.c_str()), error) ||
        !jqv::ServiceHost::initialize(parsed) || !jqv::ServiceHost::switchHost(kHostName)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "vardel: the service host could not be made");
        return true;
    }
    if (!jqv::authentication::IsValidWorldID()) {
        jqv::authentication::SaveWorldID(jqv::authentication::GetDefaultWorldID());
    }
    jqv::log::push(jqv::log::Network, jqv::log::Information, "Entering with the host entry %s",
                   hostEntryUrl.c_str());
    if (!jqv::ServiceHost::callHostentryWebApi(kHostName, &openAccountLogin)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "vardel: the host entry could not be asked for");
    }
    return true;
}

} // namespace

bool LoginStarter::start(const std::string& hostEntryUrl)
{
    if (!jqv::isOpenableUrl(hostEntryUrl)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "The host entry must be an http or https URL.");
        return false;
    }
    // The host selector reads the packaged service hosts when it enters; the command line's host is
    // made the one service host only after that, so the selector never goes on to the title by itself.
    // A later start, as of another run in the same process, replaces the earlier one's driver.
    static std::shared_ptr<jqv::schedule::Injector> s_pDriver;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (s_pDriver) {
        scheduler.unscheduleUpdate(s_pDriver.get());
    }
    s_pDriver = jqv::schedule::Injector::create([hostEntryUrl, entered = false](float) mutable {
        if (!entered) {
            entered = enterOnceTheHostSelectorIsUp(hostEntryUrl);
            return;
        }
        pressStartWhenReady();
    });
    scheduler.scheduleUpdate(s_pDriver.get(), 0, false);
    return true;
}

} // namespace vardel
