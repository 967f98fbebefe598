/*
 * Declares the chat log of the area channel, which specialises ChatLog by its address, its
 * membership test and the range it asks for. Instances come from create(), since the constructor
 * is private.
 */
#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The area channel at 8.<own id>; an empty log looks back over the start window only.
class AreaChatLog : public ChatLog {
public:
    static std::shared_ptr<AreaChatLog> create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                               const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                               std::int64_t requestStartTime);

    int getCategoryID() const override { return 8; }
    // Built from the own id on each call, and isBelong() compares a message's target with it.
    Group getGroup() const override { return Group({8, ownCuid()}); }
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;
    void onCheckUpdate() override;
    void onLastUpdate(const Group& group, unsigned long long lastUpdate) override;

private:
    AreaChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                const std::shared_ptr<ChatWebApiRequester>& pRequester, std::int64_t requestStartTime);

    Range windowRange() const;

    // The window's length, set once at construction; windowRange() combines it with the current
    // time.
    std::uint64_t m_startWindow;
};

} // namespace jqv::chat
