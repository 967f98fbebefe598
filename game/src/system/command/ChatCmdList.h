#pragma once

#include <string>
#include <vector>

namespace GmClProto {
class t_arrChatCommand;
}

namespace jqv {

// The chat commands the server lets this player run, in the order received.
class ChatCmdList {
public:
    ChatCmdList() = delete;

    // Replaces the whole list.
    static void set(const GmClProto::t_arrChatCommand& commands);
    static const std::vector<std::string>& get();

private:
    static std::vector<std::string> s_aryChatCmd;
};

} // namespace jqv
