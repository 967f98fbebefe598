#pragma once

#include "hud/port/ServerWindowsPort.h"

namespace jqv {

// The windows a server script opens, as the game has them: the NPC dialogue and the quest room
// select. The character make window and the chat group search keep the port's defaults until
// their features exist.
class GameServerWindows final : public ServerWindowsPort {
public:
    bool isNpcDialogueOpen() const override;
    void recvOpenDialogue(WindowOpen* pMessage) override;
    void recvCloseDialogue() override;
    void createNpcDialogue(WindowOpen* pMessage) override;
    void createQuestRoomSelect(int selectType, const engine::Rect& rect, int fieldID) override;
};

} // namespace jqv
