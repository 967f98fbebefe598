/*
 * Declares a chat log whose group names the direct category as a whole and not one conversation.
 */
#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// Every direct message of every conversation, sent or received.
class DirectChatSummaryLog : public ChatLog {
public:
    static std::shared_ptr<DirectChatSummaryLog>
    create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
           const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge);

    int getCategoryID() const override { return 1; }
    // Gives {1}, the same one-value group that DirectChatLogSelectWindow requests its list with.
    Group getGroup() const override { return Group({static_cast<std::uint64_t>(getCategoryID())}); }
    bool isBelong(const MessageOne& message) const override;

private:
    using ChatLog::ChatLog;
};

} // namespace jqv::chat
