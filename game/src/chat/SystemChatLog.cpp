/*
 * Collects messages by who sent them and starts update checks on notices for the default address.
 */
#include "chat/SystemChatLog.h"

#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<SystemChatLog> SystemChatLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                     const std::shared_ptr<ChatWebApiRequester>& pRequester)
{
    return finish(new SystemChatLog(pMessageBox, pRequester, false));
}

bool SystemChatLog::isBelong(const MessageOne& message) const
{
    // Looks at the second part of the sender, where the party, team and world logs test the
    // message's to address. A message can therefore belong here and to one of those logs as well.
    return message.from[1] != Group::kInvalidParam;
}

void SystemChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t, const std::string&,
                                               const std::string&)
{
    if (address == getGroup()) {
        startRequestLastUpdate(false, kChecksPerTrigger);
    }
}

} // namespace jqv::chat
