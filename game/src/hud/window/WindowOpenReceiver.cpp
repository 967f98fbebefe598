/*
 * Turns the server's window open and close messages into calls on the HUDs and the server windows
 * port. initialize registers both handlers under this object as the key, and terminate removes
 * them by the same key. An open message is routed by its wid, while a close message is not read
 * beyond its type and affects only the NPC dialogue.
 */
#include "hud/window/WindowOpenReceiver.h"

#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/port/ServerWindowsPort.h"
#include "network/NetworkManager.h"
#include "network/ReceivedTypeCodes.h"
#include "network/field/WindowClose.h"
#include "network/field/WindowOpen.h"
#include "network/quest/QuestChapterOpenInfo.h"

namespace jqv {

WindowOpenReceiver* WindowOpenReceiver::getInstance()
{
    static const engine::RefPtr<WindowOpenReceiver> s_pInstance(
        engine::finishCreate(new WindowOpenReceiver(), true));
    return s_pInstance.get();
}

bool WindowOpenReceiver::initialize()
{
    // The handlers hold their own reference, so the receiver stays alive as long as they are
    // registered.
    const engine::RefPtr<WindowOpenReceiver> pSelf(this);
    NetworkManager::event[S_GMCL_WINDOW_OPEN].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receiveWindowOpen(pObject); });
    NetworkManager::event[S_GMCL_WINDOW_CLOSE].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receiveWindowClose(pObject); });
    return true;
}

void WindowOpenReceiver::terminate()
{
    NetworkManager::event[S_GMCL_WINDOW_OPEN].removeEventListener(this);
    NetworkManager::event[S_GMCL_WINDOW_CLOSE].removeEventListener(this);
}

void WindowOpenReceiver::receiveWindowOpen(NetworkObject* pObject)
{
    // The type code is checked first because the static_cast below checks nothing at run time.
    if (!pObject || pObject->getTypeCode() != kWindowOpenTypeCode) {
        return;
    }
    auto* pMessage = static_cast<WindowOpen*>(pObject);
    ServerWindowsPort& windows = FeaturePorts::get<ServerWindowsPort>();
    switch (pMessage->wid) {
    case kNpcDialogue:
        // A dialogue that is already open takes the new message instead of a second window being
        // created.
        if (windows.isNpcDialogueOpen()) {
            windows.recvOpenDialogue(pMessage);
        } else {
            windows.createNpcDialogue(pMessage);
        }
        break;
    case kQuestRoomSelect:
        windows.createQuestRoomSelect(0, m_rect, FeaturePorts::get<OwnCharacterPort>().getFieldID());
        break;
    case kQuestChapterList:
        // A front HUD whose layout failed to load is absent; the request is then dropped.
        if (DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance()) {
            pFrontHud->openQuestChapterList(QuestChapterOpenInfo::create({kQuestBoard}, true));
        }
        break;
    case kCharacterMake:
    case kCharacterMakeOther:
        // Both identifiers lead to the same call, so wid is passed along to tell them apart.
        windows.createCharacterMake(m_rect, *pMessage, pMessage->wid);
        break;
    case kHomeMenu:
        if (DefaultBackHUD::isInitialize()) {
            DefaultBackHUD::getInstance()->openHomeMenu();
        }
        break;
    case kChatGroupSearch:
        windows.createChatGroupSearch(m_rect);
        break;
    // An identifier not listed above, such as 2, opens nothing.
    default:
        break;
    }
}

void WindowOpenReceiver::receiveWindowClose(NetworkObject* pObject)
{
    if (!pObject || pObject->getTypeCode() != kWindowCloseTypeCode) {
        return;
    }
    ServerWindowsPort& windows = FeaturePorts::get<ServerWindowsPort>();
    if (windows.isNpcDialogueOpen()) {
        windows.recvCloseDialogue();
    }
}

} // namespace jqv
