/*
 * Shows the login flow's messages, stores the own hunter ID and switches to the game-entry scene.
 * The pop-ups opened by popUpMessage are remembered as weak references, which closePopUps later
 * uses to close those still alive. Kick-out notices and warning windows aren't remembered, so
 * closePopUps leaves them open. Where a window can't be shown, the close callback runs at once,
 * before the call returns.
 */
#include "startup/adapters/network/NetworkLoginServices.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community_model/CommunityCharInfo.h"
#include "hud/NotifyWindow.h"
#include "hud/warning/WarningWindow.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectFade.h"

#include <algorithm>
#include <utility>

namespace jqv {

void NetworkLoginServices::popUpMessage(const std::string& text, int buttonType, PopUpClosed onClosed)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = static_cast<NotifyWindow::NotifyWindowButtonType>(buttonType);
    const NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
        text, parameter, [onClosed](NotifyWindow::NotifyWindowButtonAction action) {
            if (onClosed) {
                onClosed(action);
            }
        });
    if (!pHandle) {
        log::push(log::Hud, log::Error, "The login pop-up could not be shown: %s", text.c_str());
        if (onClosed) {
            onClosed(NotifyWindow::kButtonAction_Close);
        }
        return;
    }
    // Entries of pop-ups that are already gone are dropped before the new one is added, so the
    // list doesn't grow with each message: with three entries of which two have expired, one stays
    // and the new one makes two.
    m_popUps.erase(std::remove_if(m_popUps.begin(), m_popUps.end(),
                                  [](const engine::WeakRef<NotifyWindow::PopUpWindow>& pPopUp) {
                                      return pPopUp.expired();
                                  }),
                   m_popUps.end());
    m_popUps.emplace_back(dynamic_cast<NotifyWindow::PopUpWindow*>(pHandle.get()));
}

void NetworkLoginServices::closePopUps()
{
    // The member is emptied before anything is closed, so a pop-up opened from a close callback
    // lands in the fresh list and doesn't disturb this loop.
    const std::vector<engine::WeakRef<NotifyWindow::PopUpWindow>> popUps = std::exchange(m_popUps, {});
    for (const engine::WeakRef<NotifyWindow::PopUpWindow>& pShown : popUps) {
        // The locked reference keeps the pop-up alive until the close call has returned; expired
        // entries are skipped.
        if (const engine::RefPtr<NotifyWindow::PopUpWindow> pPopUp = pShown.lock()) {
            NotifyWindow::ClosePopUpMessage(cc_make_shared<engine::Ref>(pPopUp.get()), false);
        }
    }
}

void NetworkLoginServices::showKickOutNotice(const std::string& text)
{
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
}

void NetworkLoginServices::openWarningWindow(const WarningReceiveInfo& info, std::function<void()> onClosed)
{
    // The callback is passed as a copy, not moved, because it is still needed here when the
    // request is refused.
    if (!WarningWindow::requestOpen(info.kind, onClosed, WarningWindowParam::fromReceiveInfo(info)) &&
        onClosed) {
        onClosed();
    }
}

void NetworkLoginServices::updateCharacterDetail(const json11::Json& detail)
{
    // The record is only a local parser for the answer. It is filled before the manager is looked
    // up, so a malformed answer throws even when there is no own character to update.
    CommunityCharInfo info;
    info.updateInfo(detail);
    if (OwnManager* pOwn = OwnManager::getInstance()) {
        pOwn->setHunterID(info.m_bodyInfo.m_hunterID);
    }
}

void NetworkLoginServices::changeToGameEntryScene(std::function<void()> onEntered)
{
    ReleaseScene_GameEntry* pEntry = ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_None);
    // Set before the scene change, so that the callback is in place when the scene enters.
    pEntry->setEnteredCallback(std::move(onEntered));
    SceneManager::changeScene(pEntry, TransitionEffectFade::create(engine::Color3B::BLACK));
}

} // namespace jqv
