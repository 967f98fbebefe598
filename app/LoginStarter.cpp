#include "LoginStarter.h"

#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Splash.h"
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

#include <iostream>
#include <memory>

namespace vardel {

namespace {

// The host entry's own host, under which every host entry is made current before the world's host
// is switched to, so the command line's service host names a host of the host entry.
const char* const kHostName = "default";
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

// Tells the player, on screen with the host entry scene's own pop-up and on standard error, why the
// host entry gives no world to log in to.
void tellHostEntryFailure(int status, const std::string& hostEntryUrl, const std::string& reason)
{
    std::cerr << "vardel: the host entry " << hostEntryUrl << " cannot be used: " << reason << "\n";
    jqv::ReleaseScene_GetHostEntry::showErrorAndReturn(jqv::ReleaseScene_GetHostEntry::errorKeyOf(status));
}

// Empty when the answer gives the host of the player's world, now current; else why not.
std::string switchToTheWorldHost(int status, const std::string& body)
{
    if (status == 0) {
        return "no answer";
    }
    if (status != kStatusOk) {
        return "HTTP status " + std::to_string(status);
    }
    if (!jqv::HostEntry::loadHostEntryFromText(body, kHostName)) {
        return "the answer is not a host entry";
    }
    const int world = jqv::authentication::GetSavedWorldID();
    const std::string worldHost = jqv::HostEntry::getHostNameFromWorldNumber(world);
    if (worldHost.empty()) {
        return "it names no host for world " + std::to_string(world);
    }
    jqv::HostEntry::switchHost(worldHost);
    return std::string();
}

void openAccountLogin(int status, const std::string& body, const std::string& hostEntryUrl)
{
    const std::string problem = switchToTheWorldHost(status, body);
    if (!problem.empty()) {
        tellHostEntryFailure(status, hostEntryUrl, problem);
        return;
    }
    jqv::SceneManager::changeScene(jqv::ReleaseScene_AccountLogIn::create(), nullptr);
}

// True once the host selector has done its part: with one packaged service host it has chosen that
// one and gone on to the splash by itself; with none or several it shows its list.
bool isPastTheHostChoice()
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    if (dynamic_cast<jqv::ReleaseScene_Splash*>(pScene.get())) {
        return true;
    }
    auto* pSelector = dynamic_cast<jqv::ReleaseScene_HostSelector*>(pScene.get());
    return pSelector && pSelector->isRunning() && jqv::ServiceHost::getHosts().size() != 1;
}

// True once the entrance has been entered: the host entry is asked for and the account login follows.
bool enterOncePastTheHostChoice(const std::string& hostEntryUrl)
{
    if (!isPastTheHostChoice()) {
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
    const bool asked =
        jqv::ServiceHost::callHostentryWebApi(kHostName, [hostEntryUrl](int status, const std::string& body) {
            openAccountLogin(status, body, hostEntryUrl);
        });
    if (!asked) {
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
    // made the one service host only once the selector has chosen, so it replaces the packaged one.
    // A later start, as of another run in the same process, replaces the earlier one's driver.
    static std::shared_ptr<jqv::schedule::Injector> s_pDriver;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (s_pDriver) {
        scheduler.unscheduleUpdate(s_pDriver.get());
    }
    s_pDriver = jqv::schedule::Injector::create([hostEntryUrl, entered = false](float) mutable {
        if (!entered) {
            entered = enterOncePastTheHostChoice(hostEntryUrl);
            return;
        }
        pressStartWhenReady();
    });
    scheduler.scheduleUpdate(s_pDriver.get(), 0, false);
    return true;
}

} // namespace vardel
