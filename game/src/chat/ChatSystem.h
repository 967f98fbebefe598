#pragma once

#include "chat/Channel.h"
#include "chat/Group.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GmClProto {
class active_restriction_ticket;
}

namespace jqv::chat {

class ChatCharInfoBox;
class ChatGroupInfoBox;
class GroupAttribute;
class GroupAttributeSetting;
class GroupSearchSetting;
class ChatInputLockManager;
class ChatLog;
class ChatMessageBox;
class ChatWebApiRequester;
class DirectChatSummaryLog;

// The server's last limits on chat groups; they outlive the chat system.
struct ChatSystemStatic {
    std::uint32_t maxGroups = 0;
    std::uint32_t maxMembers = 0;
};

// The chat hub of the logged-in character: the requester, the message store, the character cache
// and the logs, the game server's chat procedures and the group requests with their waiting callers.
class ChatSystem {
public:
    using ChatResultCallback = std::function<void(int)>;
    using DialogResultCallback = std::function<void(int)>;
    using AttributeSettingCallback = std::function<void(const std::shared_ptr<GroupAttributeSetting>&)>;
    using SearchSettingCallback = std::function<void(const std::shared_ptr<GroupSearchSetting>&)>;

    // A group request without the server's answer ends as failed after this many seconds.
    static constexpr float kRequestTimeoutSeconds = 15.0F;
    static constexpr int kChatResultOk = 0;
    static constexpr int kChatResultServiceUnavailable = 7;
    static constexpr int kDialogResultInternalServerError = 4;
    // What an invitation the server leaves unanswered reports, apart from the server's own results.
    static constexpr int kDialogResultNoAnswer = -1;

    ChatSystem() = delete;

    static void initialize(std::uint64_t cuid);
    static void terminate();
    static bool isActive();
    // The relogin drops the fetched settings and their waiters uncalled, so the next asker fetches anew.
    static void onReload();

    static std::shared_ptr<ChatWebApiRequester> getWebApiRequester();
    static std::shared_ptr<ChatMessageBox> getMessageBox();
    static std::shared_ptr<ChatCharInfoBox> getCharInfoBox();
    static std::shared_ptr<ChatGroupInfoBox> getGroupInfoBox();
    static std::shared_ptr<ChatInputLockManager> getChatInputLockManager();
    static std::shared_ptr<ChatLog> getChatLog(Channel channel);
    static bool hasGroupChatLog(const Group& group);
    static std::shared_ptr<ChatLog> getGroupChatLog(const Group& group);
    static std::vector<std::shared_ptr<ChatLog>> getGroupChatLogs(const Group& group);
    static std::shared_ptr<DirectChatSummaryLog> getDirectChatSummaryLog();
    static std::int64_t getWorldChatRequestInterval();
    // The group the group chat tab showed last, all zero when none is stored.
    static Group getSelectedGroup();
    static void saveSelectedGroup(const Group& group);
    static const ChatSystemStatic& getStatic();

    // Logs a category without a channel and gives false.
    static bool tryConvertChannel(std::uint32_t category, Channel& channel);

    static void requestCreateGroup(const std::string& name, ChatResultCallback callback);
    static void requestLeaveGroup(const Group& group, ChatResultCallback callback);
    static void requestUpdateGroupAttributes(const Group& group, const GroupAttribute& attribute,
                                             ChatResultCallback callback);
    // Gives the label tables of this login, fetched on first use; empty when they could not be asked.
    static void requestGroupAttributeSetting(AttributeSettingCallback callback);
    // The search setting of this login, fetched on first use; empty after a failed start.
    static void requestGroupSearchSetting(SearchSettingCallback callback);
    static void requestInviteToGroup(const Group& group, std::uint64_t cuid, DialogResultCallback callback);

    static void S_GMCL_CHAT(const Group& group, std::uint64_t sender, const std::string& text1,
                            const std::string& text2);
    static void S_GMCL_STAMP(const Group& group, std::uint64_t sender, const std::string& text1,
                             const std::string& text2);
    static void S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<Group>& groups);
    static void S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<Group>& groups);
    static void S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<Group>& groups);
    static void S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<Group>& groups);
    static void S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(std::uint32_t count);
    static void S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(std::uint32_t count);
    static void S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket);
    static void S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket);
    static void C_GMCL_CREATE_CHATGROUP_Response(std::uint32_t requestId, int result);
    static void C_GMCL_LEAVE_CHATGROUP_Response(std::uint32_t requestId, int result);
    static void C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(std::uint32_t requestId, int result);
    static void C_GMCL_INVITE_TO_CHAT_GROUP_Response(std::uint32_t requestId, int result);
    static void C_GMCL_POST_DIALOG_ANSWER_Response(std::uint32_t requestId, int result);

    class Impl;

private:
    static bool checkActive();
    template <class Setting, class Callback>
    static void requestSettingOnDemand(std::shared_ptr<Setting> Impl::*pSlot,
                                       std::vector<Callback> Impl::*pWaiters, Callback callback);
    static void receiveNotice(const Group& group, std::uint64_t sender, const std::string& text1,
                              const std::string& text2);

    static std::unique_ptr<Impl> s_pImpl;
};

} // namespace jqv::chat
