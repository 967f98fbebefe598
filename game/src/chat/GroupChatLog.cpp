/*
 * Ties a chat log to one group address: messages belong by containment, while an incoming notice
 * must carry exactly the same address to start an update check.
 */
#include "chat/GroupChatLog.h"

#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<GroupChatLog> GroupChatLog::create(const Group& group,
                                                   const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                   const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                   bool countFirstMerge)
{
    return finish(new GroupChatLog(group, pMessageBox, pRequester, countFirstMerge));
}

bool GroupChatLog::isBelong(const MessageOne& message) const
{
    // A log for 32, 7 also accepts a message to 32, 7, 5, because the absent third part matches
    // anything.
    return m_group.contains(message.to);
}

void GroupChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t, const std::string&,
                                              const std::string&)
{
    if (address == m_group) {
        startRequestLastUpdate(false, kChecksPerTrigger);
    }
}

} // namespace jqv::chat
