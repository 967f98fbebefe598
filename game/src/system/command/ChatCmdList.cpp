/*
 * Keeps a process-wide copy of the chat commands from the last protocol message, stored as plain
 * strings so that readers do not depend on the message.
 */
#include "system/command/ChatCmdList.h"

#include "protocol/login_social_field/t_arrChatCommand.h"

namespace jqv {

std::vector<std::string> ChatCmdList::s_aryChatCmd;

void ChatCmdList::set(const GmClProto::t_arrChatCommand& commands)
{
    s_aryChatCmd.clear();
    s_aryChatCmd.reserve(commands.get().size());
    for (const GmClProto::t_ChatCommand& command : commands.get()) {
        s_aryChatCmd.emplace_back(command.strCommand.begin(), command.strCommand.end());
    }
}

const std::vector<std::string>& ChatCmdList::get()
{
    // The reference is to the live list, so a later set changes what a holder sees.
    return s_aryChatCmd;
}

} // namespace jqv
