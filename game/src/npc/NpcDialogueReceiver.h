#pragma once

namespace jqv {

class NetworkObject;

// Hands the server's window-open messages of window 1 and its window-close messages to the NPC
// dialogue: the open dialogue takes a new message, else one is opened through the window manager.
class NpcDialogueReceiver {
public:
    NpcDialogueReceiver();
    ~NpcDialogueReceiver();
    NpcDialogueReceiver(const NpcDialogueReceiver&) = delete;
    NpcDialogueReceiver& operator=(const NpcDialogueReceiver&) = delete;

    static void recvWindowOpen(NetworkObject* pMessage);
    static void recvWindowClose(NetworkObject* pMessage);
};

} // namespace jqv
