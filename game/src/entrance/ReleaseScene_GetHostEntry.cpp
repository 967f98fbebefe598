/*
 * Asks the current service host for its host entry after a short wait and turns the answer into
 * the next scene. An accepted answer is loaded before a host name is looked up, and the switch to
 * that name comes before the next scene is created. A request that cannot be sent and an answer
 * that yields no name both end in the same pop-up, which leads back to the host choice.
 */
#include "entrance/ReleaseScene_GetHostEntry.h"

#include "base/port/FeaturePorts.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "gui/port/CommandLinePort.h"
#include "hud/NotifyWindow.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv {

namespace {

// onStartWaitEnd compares the result with this value alone, so a further result code would count
// as a failed connection.
constexpr int kRequestIssued = 1;
constexpr int kNoHost = 3;
constexpr int kStatusOk = 200;
constexpr int kStatusRequestTimeout = 408;
constexpr int kStatusGatewayTimeout = 504;
constexpr const char* kSkipWorldSelectOption = "skip_world_select";

// With the option set, no world number is consulted. Otherwise a valid saved number wins over the
// default one; an empty name makes callbackHostentry report a lost world.
std::string worldHostName()
{
    if (FeaturePorts::get<CommandLinePort>().exist(kSkipWorldSelectOption)) {
        return ServiceHost::getCurrentHostName();
    }
    const int world = authentication::IsValidWorldID() ? authentication::GetSavedWorldID()
                                                       : authentication::GetDefaultWorldID();
    return HostEntry::getHostNameFromWorldNumber(world);
}

} // namespace

ReleaseScene_GetHostEntry* ReleaseScene_GetHostEntry::create()
{
    return engine::finishCreate(new ReleaseScene_GetHostEntry(), true);
}

void ReleaseScene_GetHostEntry::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->setVisible(true);
        // The lambda keeps a bare pointer to this scene, so the scene must outlive the action,
        // which here runs on the background node.
        pBackground->runAction(
            engine::Sequence::create({engine::Show::create(), engine::Delay::create(kStartWait),
                                      engine::Call::create([this] { onStartWaitEnd(); })}));
    } else {
        runAction(engine::Sequence::create(
            {engine::Delay::create(kStartWait), engine::Call::create([this] { onStartWaitEnd(); })}));
    }
    activate();
}

void ReleaseScene_GetHostEntry::onStartWaitEnd()
{
    // Without a service host no answer would ever come: the player is told and chooses again.
    if (callHostentryWebApi() != kRequestIssued) {
        showErrorAndReturn(kConnectKey);
    }
}

int ReleaseScene_GetHostEntry::callHostentryWebApi()
{
    const bool issued = ServiceHost::callHostentryWebApi(ServiceHost::getCurrentHostName(), this,
                                                         &ReleaseScene_GetHostEntry::callbackHostentry);
    return issued ? kRequestIssued : kNoHost;
}

void ReleaseScene_GetHostEntry::callbackHostentry(int status, const std::string& body)
{
    if (status == kStatusOk) {
        // The load result is dropped on purpose of the next test: success is judged by the name
        // alone.
        static_cast<void>(HostEntry::loadHostEntryFromText(body, ServiceHost::getCurrentHostName()));
        const std::string name = worldHostName();
        if (!name.empty()) {
            HostEntry::switchHost(name);
            SceneManager::changeScene(ReleaseScene_QueldaPlatform::create(), nullptr);
            return;
        }
    }
    showErrorAndReturn(errorKeyOf(status));
}

const char* ReleaseScene_GetHostEntry::errorKeyOf(int status)
{
    // Status 200 gets here only after the name lookup came back empty. A 504 falls through to the
    // time-out text, a 500 to the connection text.
    if (status == kStatusOk) {
        return kLostWorldKey;
    }
    const bool timedOut = status == kStatusRequestTimeout || status == kStatusGatewayTimeout;
    return timedOut ? kTimeoutKey : kConnectKey;
}

void ReleaseScene_GetHostEntry::showErrorAndReturn(const char* pKey)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The callback captures nothing, so it does not depend on this scene still existing when the
    // button is pressed.
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, pKey).string_value(), parameter,
                               [](NotifyWindow::NotifyWindowButtonAction) {
                                   SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
                               });
}

} // namespace jqv
