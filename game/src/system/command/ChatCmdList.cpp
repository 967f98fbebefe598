#include "system/command/ChatCmdList.h"

#include "protocol/login_social_field/t_arrChatCommand.h"

namespace jqv {

std::vector<std::string> ChatCmdList::m_aryChatCmd;

void ChatCmdList::set(const GmClProto::t_arrChatCommand& commands)
{
    m_aryChatCmd.clear();
    m_aryChatCmd.reserve(commands.get().size());
    for (const GmClProto::t_ChatCommand& command : commands.get()) {
        m_aryChatCmd.emplace_back(command.strCommand.begin(), command.strCommand.end());
    }
}

const std::vector<std::string>& ChatCmdList::get()
{
    return m_aryChatCmd;
}

} // namespace jqv
