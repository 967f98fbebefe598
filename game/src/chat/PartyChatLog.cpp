/*
 * Ties the party log to the player's current party. getGroup asks the community port on each call
 * and stores nothing, so the membership test and the incoming notices follow a change of party at
 * once.
 */
#include "chat/PartyChatLog.h"

#include "chat/MessageOne.h"
#include "chat/port/ChatCommunityPort.h"

namespace jqv::chat {

std::shared_ptr<PartyChatLog> PartyChatLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                   const std::shared_ptr<ChatWebApiRequester>& pRequester)
{
    return finish(new PartyChatLog(pMessageBox, pRequester, false));
}

Group PartyChatLog::getGroup() const
{
    const ChatCommunityPort& community = FeaturePorts::get<ChatCommunityPort>();
    return community.hasOwnParty() ? Group({9, community.getOwnPartyUID()}) : Group({9});
}

bool PartyChatLog::isBelong(const MessageOne& message) const
{
    // The answer for one message can change when the player joins or leaves a party.
    return getGroup().contains(message.to);
}

void PartyChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t, const std::string&,
                                              const std::string&)
{
    // Sender and texts are ignored: a matching address only starts the update checks.
    if (address == getGroup()) {
        startRequestLastUpdate(false, kChecksPerTrigger);
    }
}

} // namespace jqv::chat
