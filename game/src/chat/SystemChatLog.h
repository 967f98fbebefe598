/*
 * Declares the log that selects messages by sender. It has no address of its own, so the category
 * number and the group are unrelated here.
 */
#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The system messages: every message with a sender.
class SystemChatLog : public ChatLog {
public:
    static std::shared_ptr<SystemChatLog> create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                 const std::shared_ptr<ChatWebApiRequester>& pRequester);

    int getCategoryID() const override { return 126; }
    // A default Group, not one beginning with the category number as in the party and world logs;
    // receiveChatMessageFromGmsv compares notices with it.
    Group getGroup() const override { return Group(); }
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;

private:
    using ChatLog::ChatLog;
};

} // namespace jqv::chat
