#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The versus team at 8.<own id>.1.<team id>; outside a versus match the all-zero address.
class TeamChatLog : public ChatLog {
public:
    static std::shared_ptr<TeamChatLog> create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                               const std::shared_ptr<ChatWebApiRequester>& pRequester);

    int getCategoryID() const override { return 8; }
    Group getGroup() const override;
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;

private:
    using ChatLog::ChatLog;
};

} // namespace jqv::chat
