/*
 * Builds the summary log and decides which messages belong to it.
 */
#include "chat/chatlog/DirectChatSummaryLog.h"

#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<DirectChatSummaryLog>
DirectChatSummaryLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                             const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge)
{
    return finish(new DirectChatSummaryLog(pMessageBox, pRequester, countFirstMerge));
}

bool DirectChatSummaryLog::isBelong(const MessageOne& message) const
{
    // Only the first value of the destination counts: {1, 500} and {1, 700} both belong, {2, 500}
    // does not.
    return message.to[0] == static_cast<std::uint64_t>(getCategoryID());
}

} // namespace jqv::chat
