#pragma once

#include "gui/WindowManager.h"
#include "network/NetworkManager.h"
#include "network/field/WindowOpen.h"
#include "npc/NpcDialogueWindow.h"

// What the game's server-window routing does for the NPC dialogue, for the dialogue's own tests:
// a window-open message of window 1 goes to the open dialogue or opens one, a window-close message
// goes to the open dialogue.
class NpcDialogueRouting {
public:
    NpcDialogueRouting()
    {
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_OPEN].addEventListener(this, &NpcDialogueRouting::open);
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_CLOSE].addEventListener(this,
                                                                              &NpcDialogueRouting::close);
    }
    ~NpcDialogueRouting()
    {
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_OPEN].removeEventListener(this);
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_CLOSE].removeEventListener(this);
    }
    NpcDialogueRouting(const NpcDialogueRouting&) = delete;
    NpcDialogueRouting& operator=(const NpcDialogueRouting&) = delete;

private:
    static void open(jqv::NetworkObject* pMessage)
    {
        auto* pOpen = dynamic_cast<jqv::WindowOpen*>(pMessage);
        if (!pOpen || pOpen->wid != jqv::NpcDialogueWindow::kWindowId) {
            return;
        }
        if (const auto pWindow = jqv::gui::WindowManager::searchWindow<jqv::NpcDialogueWindow>()) {
            pWindow->recvOpenDialogue(pOpen);
            return;
        }
        jqv::gui::WindowManager::createWindow<jqv::NpcDialogueWindow>(nullptr,
                                                                      engine::RefPtr<jqv::WindowOpen>(pOpen));
    }
    static void close(jqv::NetworkObject*)
    {
        if (const auto pWindow = jqv::gui::WindowManager::searchWindow<jqv::NpcDialogueWindow>()) {
            pWindow->recvCloseDialogue();
        }
    }
};
