#pragma once

#include "chat/chatlog/DirectChatSelectWindow.h"
#include "chat/port/ChatCommunityPort.h"

#include <vector>

namespace jqv {

// The player's friends, in the order of the friend list, to choose whom the chat input sends to.
class DirectChatTargetSelectWindow : public DirectChatSelectWindow {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/direct_chat_target_selector.lua";

    // Autoreleased; null when the window cannot be set up.
    static DirectChatTargetSelectWindow* create(const engine::Rect& rect, engine::Ref* pTarget,
                                                Callback callback);

    using DirectChatSelectWindow::init;
    bool init(const engine::Rect& rect, engine::Ref* pTarget, Callback callback);
    void callbackResponseFriendInfo(int status, bool hasRecord,
                                    const std::vector<ChatCommunityPort::FriendRow>& friends);

private:
    DirectChatTargetSelectWindow() = default;
    ~DirectChatTargetSelectWindow() override = default;
};

} // namespace jqv
