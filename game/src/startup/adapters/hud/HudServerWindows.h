#pragma once

#include "hud/port/ServerWindowsPort.h"

namespace jqv {

// The windows a server script opens, as the game has them: the NPC dialogue, the quest room select,
// the character make window and the chat group search.
class HudServerWindows final : public ServerWindowsPort {
public:
    bool isNpcDialogueOpen() const override;
    void recvOpenDialogue(WindowOpen* pMessage) override;
    void recvCloseDialogue() override;
    void createNpcDialogue(WindowOpen* pMessage) override;
    void createQuestRoomSelect(int selectType, const engine::Rect& rect, int fieldID) override;
    void createCharacterMake(const engine::Rect& rect, const WindowOpen& message, int windowID) override;
    void createChatGroupSearch(const engine::Rect& rect) override;
};

} // namespace jqv
