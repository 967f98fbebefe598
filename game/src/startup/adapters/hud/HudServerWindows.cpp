/*
 * Opens the windows named by server requests and passes dialogue messages to the NPC window. No
 * window pointer is kept: each dialogue call searches the window manager again, so a message that
 * finds no dialogue is dropped. A caller that wants the dialogue opened has to use
 * createNpcDialogue, since recvOpenDialogue only feeds an existing one.
 */
#include "startup/adapters/hud/HudServerWindows.h"

#include "base/logging/Log.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchWindow.h"
#include "entrance_make/CharacterMake.h"
#include "field_window/mercenary/MercenaryListBody.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "network/field/WindowOpen.h"
#include "npc/NpcDialogueWindow.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"

namespace jqv {

bool HudServerWindows::isNpcDialogueOpen() const
{
    return gui::WindowManager::searchWindow<NpcDialogueWindow>() != nullptr;
}

void HudServerWindows::recvOpenDialogue(WindowOpen* pMessage)
{
    if (const std::shared_ptr<NpcDialogueWindow> pWindow =
            gui::WindowManager::searchWindow<NpcDialogueWindow>()) {
        pWindow->recvOpenDialogue(pMessage);
    }
}

void HudServerWindows::recvCloseDialogue()
{
    if (const std::shared_ptr<NpcDialogueWindow> pWindow =
            gui::WindowManager::searchWindow<NpcDialogueWindow>()) {
        pWindow->recvCloseDialogue();
    }
}

void HudServerWindows::createNpcDialogue(WindowOpen* pMessage)
{
    log::push(log::Gui, log::Debug, "request : NpcDialogueWindow");
    // The RefPtr gives the window a counted reference to the message instead of a bare pointer.
    gui::WindowManager::createWindow<NpcDialogueWindow>(nullptr, engine::RefPtr<WindowOpen>(pMessage));
}

void HudServerWindows::createQuestRoomSelect(int selectType, const engine::Rect& rect, int fieldID)
{
    // Only the select type, rectangle and field ID come from the caller; the remaining arguments
    // are zero or default-constructed.
    gui::WindowManager::createWindow<QuestRoomSelect>(
        nullptr, static_cast<QuestRoomSelect::RoomSelectType>(selectType), rect, fieldID, 0u, 0u, 0,
        std::uint64_t{0}, MercenaryListBody(), QuestRoomSelect::Characters());
}

void HudServerWindows::createCharacterMake(const engine::Rect& rect, const WindowOpen& message, int windowID)
{
    // The receiver leaves the rectangle empty; the window fills the content area the front HUD keeps.
    const DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance();
    // One missing dimension is enough: 640 by 0 counts as empty just as 0 by 0 does. Without a
    // front HUD the rectangle is passed on unchanged, even when empty.
    const bool empty = rect.size.width <= 0.0f || rect.size.height <= 0.0f;
    gui::WindowManager::createWindowDirect<CharacterMake>(
        empty && pFrontHud ? pFrontHud->getTargetRect() : rect, message.suid, windowID);
}

void HudServerWindows::createChatGroupSearch(const engine::Rect& rect)
{
    gui::WindowManager::createWindow<chat::ChatGroupSearchWindow>(nullptr, rect);
}

} // namespace jqv
