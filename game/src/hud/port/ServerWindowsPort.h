#pragma once

#include "network/port/FeaturePorts.h"

#include "engine/math/Rect.h"

namespace jqv {

class WindowOpen;

// The windows a server script opens that belong to features above the HUD: the NPC dialogue, the
// quest room select, the character make window and the chat group search. Without them no such
// window exists: no dialogue is ever open and every create request is only logged.
class ServerWindowsPort {
public:
    static constexpr const char* kName = "ServerWindowsPort";

    virtual ~ServerWindowsPort() = default;

    virtual bool isNpcDialogueOpen() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Hands the message to the open NPC dialogue window.
    virtual void recvOpenDialogue(WindowOpen* pMessage) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void recvCloseDialogue() { FeaturePorts::logNotWired(kName, __func__); }
    // Queues the creation of an NPC dialogue window with the message, which the request retains.
    virtual void createNpcDialogue(WindowOpen* pMessage) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void createQuestRoomSelect(int selectType, const engine::Rect& rect, int fieldID)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void createCharacterMake(const engine::Rect& rect, const WindowOpen& message, int windowID)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void createChatGroupSearch(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
