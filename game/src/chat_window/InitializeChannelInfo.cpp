/*
 * Builds the table that tells the chat window how each of its pages behaves. Each entry is a set
 * of callbacks which take the window as an argument, so the table keeps no window state and its
 * answers follow the window's current state at each call. The send checks for group and direct go
 * from channel to page index to panel and ask that panel for its target. World depends on a time
 * limit and party on the member count, while the area page has no check.
 */
#include "chat_window/InitializeChannelInfo.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/CheckedFormat.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatSystem.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/port/ChatCommunityPort.h"
#include "chat_window/ChatWindow.h"
#include "chat_window/GroupChatLogPanel.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>

namespace jqv::chat {

namespace {

// Looks the text up at each call, so the table itself stores keys and no localized strings.
std::string chatText(const std::string& key)
{
    return LocalizeText::get("chat_text", key).string_value();
}

ChatLogPanel* channelPanel(Channel channel)
{
    return ChatLogPanel::create(channel, ChatSystem::getChatLog(channel), ChatSystem::getCharInfoBox());
}

// Channels are not page indices, so the window translates first. A page without a panel gives a
// default Group, which the callers then test like any other target.
Group sendTargetOf(const ChatWindow& window, Channel channel)
{
    const ChatLogPanel* pPanel = window.getPanel(static_cast<unsigned>(window.channelToIndex(channel)));
    return pPanel ? pPanel->getSendTargetGroup() : Group();
}

// The allowed time itself already counts as open, because the comparison includes equality.
bool worldCanSend(const ChatWindow& window)
{
    return GameTimer::getLocalTime() >= window.getWorldAllowedFrom();
}

std::string worldDisabledMessage(const ChatWindow& window)
{
    // Time can pass between the send check and this message, so the difference may be negative by
    // now. Clamping to 0 keeps the unsigned cast below from turning it into a huge number.
    const std::int64_t left =
        std::max<std::int64_t>(window.getWorldAllowedFrom() - GameTimer::getLocalTime(), 0);
    // The seconds are a 64-bit number, so the text may name them with "%lld" as well as "%d".
    const auto seconds = static_cast<std::uint64_t>(left / 1000);
    // Whole seconds are cut, not rounded: 2500 ms left shows 2, and 999 ms shows 0 although
    // sending is still blocked.
    const std::string key = "chatText.error_popup.world_time_limit";
    const checked_format::Result result = checked_format::formatInteger64(chatText(key), seconds);
    // A format that does not fit is logged under its key, and the text of the result is still
    // returned to the player.
    if (!result.accepted) {
        log::push(log::Chat, log::Error, "[chat] the text of %s does not fit its values.", key.c_str());
    }
    return result.text;
}

bool groupCanSend(const ChatWindow& window)
{
    // The group info box is asked for only while the chat system is active.
    const std::shared_ptr<ChatGroupInfoBox> pBox =
        ChatSystem::isActive() ? ChatSystem::getGroupInfoBox() : nullptr;
    // Without a box there is nothing to check against, so writing is allowed; with one, the
    // selected group must be among those it holds.
    return !pBox || pBox->hasGroupInfo(sendTargetOf(window, Channel::Group));
}

std::vector<InitializeChannelInfo> makeChannelInfo()
{
    // The position in this vector is the page index, so the entries must stay in the order the
    // header gives.
    std::vector<InitializeChannelInfo> pages(5);
    pages[0].getChannel = [](const ChatWindow&) { return Channel::World; };
    pages[0].tabType = ChannelTab::kType_World;
    pages[0].createPanel = [](ChatWindow&) { return channelPanel(Channel::World); };
    pages[0].canSend = worldCanSend;
    pages[0].getDisabledMessage = worldDisabledMessage;

    // The channel of this page is asked from the window each time and can change, while its panel
    // is made once for Channel::Area. canSend stays empty, which means writing is open, so the
    // message is empty too.
    pages[1].getChannel = [](const ChatWindow& window) { return window.getAreaChannel(); };
    pages[1].tabType = ChannelTab::kType_Area;
    pages[1].createPanel = [](ChatWindow&) { return channelPanel(Channel::Area); };
    pages[1].getDisabledMessage = [](const ChatWindow&) { return std::string(); };

    pages[2].getChannel = [](const ChatWindow&) { return Channel::Group; };
    pages[2].tabType = ChannelTab::kType_Group;
    pages[2].hasNotifyIcon = true;
    pages[2].createPanel = [](ChatWindow& window) -> ChatLogPanel* {
        // The closure outlives this call, so it captures the shared pointer by value and not the
        // window reference.
        const std::shared_ptr<ChatWindow> pWindow = cc_make_shared(&window);
        return GroupChatLogPanel::create(Channel::Group, ChatSystem::getCharInfoBox(),
                                         ChatSystem::getGroupInfoBox(), ChatSystem::getWebApiRequester(),
                                         [pWindow] { pWindow->onChangeGroup(Channel::Group); });
    };
    pages[2].canSend = groupCanSend;
    pages[2].getDisabledMessage = [](const ChatWindow&) {
        return chatText("chatText.error_popup.group_join_group");
    };

    pages[3].getChannel = [](const ChatWindow&) { return Channel::Party; };
    pages[3].tabType = ChannelTab::kType_Party;
    pages[3].hasNotifyIcon = true;
    pages[3].createPanel = [](ChatWindow&) { return channelPanel(Channel::Party); };
    // The own player counts as a member, so a party of one has nobody to write to and the check
    // asks for at least two.
    pages[3].canSend = [](const ChatWindow&) {
        return FeaturePorts::get<ChatCommunityPort>().getOwnPartyMemberCount() > 1;
    };
    pages[3].getDisabledMessage = [](const ChatWindow&) {
        return chatText("chatText.error_popup.party_join_party");
    };

    pages[4].getChannel = [](const ChatWindow&) { return Channel::Direct; };
    pages[4].tabType = ChannelTab::kType_Direct;
    pages[4].hasNotifyIcon = true;
    pages[4].createPanel = [](ChatWindow& window) -> ChatLogPanel* {
        const std::shared_ptr<ChatWindow> pWindow = cc_make_shared(&window);
        // Direct chat reports two kinds of change: the group, as on the group page, and the direct
        // target.
        return DirectChatLogPanel::create(
            Channel::Direct, ChatSystem::getCharInfoBox(), ChatSystem::getWebApiRequester(),
            [pWindow] { pWindow->onChangeGroup(Channel::Direct); },
            [pWindow] { pWindow->onChangeDirectTarget(); });
    };
    pages[4].canSend = [](const ChatWindow& window) {
        return sendTargetOf(window, Channel::Direct).isValid();
    };
    pages[4].getDisabledMessage = [](const ChatWindow&) {
        return chatText("chatText.error_popup.direct_select_target");
    };
    return pages;
}

} // namespace

// Filled during static initialization. Building it only stores callbacks and calls no chat
// service, but static initializers in other source files must not rely on it being filled.
const std::vector<InitializeChannelInfo> s_channelInfo = makeChannelInfo();

} // namespace jqv::chat
