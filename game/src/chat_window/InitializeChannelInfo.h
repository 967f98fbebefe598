#pragma once

#include "chat/Channel.h"
#include "chat_window/ChannelTab.h"

#include <functional>
#include <string>
#include <vector>

namespace jqv::chat {

class ChatLogPanel;
class ChatWindow;

// One page of the field chat window: its channel, its tab, its panel and when the player may write
// on it.
struct InitializeChannelInfo {
    std::function<Channel(const ChatWindow&)> getChannel;
    ChannelTab::Type tabType = ChannelTab::kType_Area;
    bool hasNotifyIcon = false;
    // Autoreleased; null when the panel cannot be made.
    std::function<ChatLogPanel*(ChatWindow&)> createPanel;
    // Empty: always.
    std::function<bool(const ChatWindow&)> canSend;
    std::function<std::string(const ChatWindow&)> getDisabledMessage;
};

// The five pages in order: world, area or team, group, party, direct.
extern const std::vector<InitializeChannelInfo> s_channelInfo;

} // namespace jqv::chat
