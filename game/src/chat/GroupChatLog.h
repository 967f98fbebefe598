/*
 * Specialises the common chat log for a single group. The address is set at construction and from
 * then on only read, both to pick the messages that belong here and to recognise notices for this
 * group.
 */
#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// One chat group's conversation.
class GroupChatLog : public ChatLog {
public:
    static std::shared_ptr<GroupChatLog> create(const Group& group,
                                                const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                bool countFirstMerge);

    // Stays 32 whatever the first part of the stored address is.
    int getCategoryID() const override { return 32; }
    Group getGroup() const override { return m_group; }
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;

private:
    // Private, so that instances come from create, which passes the new object through finish
    // before returning it.
    GroupChatLog(const Group& group, const std::shared_ptr<ChatMessageBox>& pMessageBox,
                 const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge)
        : ChatLog(pMessageBox, pRequester, countFirstMerge), m_group(group)
    {
    }

    // A copy, so later changes to the caller's Group do not reach this log.
    Group m_group;
};

} // namespace jqv::chat
