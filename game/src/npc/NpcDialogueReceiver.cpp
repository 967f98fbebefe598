/*
 * Routes two server messages to the NPC dialogue for as long as a receiver object lives. The
 * handlers are static and keep no state: each looks up the window through WindowManager when its
 * message arrives.
 */
#include "npc/NpcDialogueReceiver.h"

#include "gui/WindowManager.h"
#include "network/NetworkManager.h"
#include "network/field/WindowOpen.h"
#include "npc/NpcDialogueWindow.h"
#include "system/logging/Log.h"

namespace jqv {

NpcDialogueReceiver::NpcDialogueReceiver()
{
    // `this` serves as the key under which the destructor removes the static handlers again.
    NetworkManager::event[S_GMCL_WINDOW_OPEN].addEventListener(this, &NpcDialogueReceiver::recvWindowOpen);
    NetworkManager::event[S_GMCL_WINDOW_CLOSE].addEventListener(this, &NpcDialogueReceiver::recvWindowClose);
}

NpcDialogueReceiver::~NpcDialogueReceiver()
{
    NetworkManager::event[S_GMCL_WINDOW_OPEN].removeEventListener(this);
    NetworkManager::event[S_GMCL_WINDOW_CLOSE].removeEventListener(this);
}

void NpcDialogueReceiver::recvWindowOpen(NetworkObject* pMessage)
{
    // The cast gives null for a null message or one of another type.
    auto* pOpen = dynamic_cast<WindowOpen*>(pMessage);
    if (!pOpen || pOpen->wid != NpcDialogueWindow::kWindowId) {
        return;
    }
    if (const std::shared_ptr<NpcDialogueWindow> pWindow =
            gui::WindowManager::searchWindow<NpcDialogueWindow>()) {
        pWindow->recvOpenDialogue(pOpen);
        return;
    }
    log::push(log::Gui, log::Debug, "request : NpcDialogueWindow");
    gui::WindowManager::createWindow<NpcDialogueWindow>(nullptr, engine::RefPtr<WindowOpen>(pOpen));
}

void NpcDialogueReceiver::recvWindowClose(NetworkObject* /*pMessage*/)
{
    // The close message is not read; without an open dialogue nothing happens.
    if (const std::shared_ptr<NpcDialogueWindow> pWindow =
            gui::WindowManager::searchWindow<NpcDialogueWindow>()) {
        pWindow->recvCloseDialogue();
    }
}

} // namespace jqv
