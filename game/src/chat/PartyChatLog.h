#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The party channel: 9.<party id> while the player is in a party, 9 otherwise.
class PartyChatLog : public ChatLog {
public:
    static std::shared_ptr<PartyChatLog> create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                const std::shared_ptr<ChatWebApiRequester>& pRequester);

    int getCategoryID() const override { return 9; }
    Group getGroup() const override;
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;

private:
    using ChatLog::ChatLog;
};

} // namespace jqv::chat
