/*
 * Ties the team log to the versus team of the moment, which getGroup looks up on each call.
 * Membership and notices both compare against that fresh address, so messages of an earlier team
 * stop belonging once the team id changes.
 */
#include "chat/TeamChatLog.h"

#include "chat/MessageOne.h"
#include "chat/port/ChatOwnVersusPort.h"

namespace jqv::chat {

std::shared_ptr<TeamChatLog> TeamChatLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                 const std::shared_ptr<ChatWebApiRequester>& pRequester)
{
    return finish(new TeamChatLog(pMessageBox, pRequester, false));
}

Group TeamChatLog::getGroup() const
{
    std::uint64_t teamId = 0;
    if (!FeaturePorts::get<ChatOwnVersusPort>().getVersusTeamId(teamId)) {
        return Group();
    }
    // Own id 700 and team 3 give 8.700.1.3.
    return Group({8, ownCuid(), 1, teamId});
}

bool TeamChatLog::isBelong(const MessageOne& message) const
{
    // Plain equality, so each part of the address has to match, the own id included.
    return message.to == getGroup();
}

void TeamChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t, const std::string&,
                                             const std::string&)
{
    if (address == getGroup()) {
        startRequestLastUpdate(false, kChecksPerTrigger);
    }
}

} // namespace jqv::chat
