/*
 * Owns the chat state between initialize and terminate: the web requester, the stores built on it,
 * one log for each of four channels and a growing list of logs by group. A group request enters
 * its callback in a table under a new id; the server's response or a timeout takes it out and
 * calls it. Chat and stamp notices go to the logs held and may add one for a new group. The group
 * limits live outside this state and outlast it, and restriction notices go straight to the lock
 * manager.
 */
#include "chat/ChatSystem.h"

#include "base/debug/AssertLog.h"
#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "chat/AreaChatLog.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatInputLockManager.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupAttribute.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupChatLog.h"
#include "chat/GroupSearchSetting.h"
#include "chat/PartyChatLog.h"
#include "chat/TeamChatLog.h"
#include "chat/WorldChatLog.h"
#include "chat/chatlog/DirectChatSummaryLog.h"
#include "chat/port/ChatCommunityPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "protocol/login_social_field/active_restriction_ticket.h"
#include "protocol/login_social_field/cuid_t.h"
#include "protocol/login_social_field/destination_t.h"
#include "protocol/login_social_field/group_attribute_t.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace jqv::chat {

namespace {

const char* const kNotActive = "[error]ChatSystem is not initalized.";
constexpr int kDefaultCharInfoCount = 20;
constexpr int kMinCharInfoCount = 1;
constexpr int kMaxCharInfoCount = 100;

// Kept outside Impl, so limits the server sends before initialize, or before a later one, are not
// lost.
ChatSystemStatic s_chatSystemStatic;

// Gives the fallback for a missing or non-numeric entry and for NaN, which a clamp would let
// through to the conversion. Fractions are cut off: 2.9 becomes 2.
std::int64_t readOption(const char* key, std::int64_t fallback)
{
    const json11::Json& value = LocalizeText::get("chat_option", key);
    if (!value.is_number() || std::isnan(value.number_value())) {
        return fallback;
    }
    // Clamped before the conversion, which a value beyond the integer range would make undefined.
    constexpr double kLimit = 4.0e18;
    return static_cast<std::int64_t>(std::clamp(value.number_value(), -kLimit, kLimit));
}

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

// One counter numbers the requests of all four tables, so the id alone makes the key unique.
std::string requestKey(std::uint32_t requestId)
{
    return "ChatSystem.request." + std::to_string(requestId);
}

} // namespace

// All state that lives from initialize to terminate. Its request methods pair an entry in a table
// with a timer under the same id.
class ChatSystem::Impl {
public:
    // The group is read back only when a leave succeeds; the other kinds merely carry it.
    struct Waiting {
        std::function<void(int)> callback;
        Group group;
    };

    enum class Table { Create, Leave, Invite, Update };

    // The timers capture a plain `this`, so they are cancelled before the tables go away. Callers
    // still waiting then are not called.
    ~Impl() { scheduler().unscheduleAllForTarget(this); }

    std::unordered_map<std::uint32_t, Waiting>& table(Table kind)
    {
        switch (kind) {
        case Table::Create:
            return createRequests;
        case Table::Leave:
            return leaveRequests;
        case Table::Invite:
            return inviteRequests;
        case Table::Update:
        default:
            return updateRequests;
        }
    }

    // As below, hearing the service unavailable whether unsent or unanswered.
    std::uint32_t enter(Table kind, Waiting waiting)
    {
        return enter(kind, std::move(waiting), kChatResultServiceUnavailable, kChatResultServiceUnavailable);
    }

    // Enters the caller under a new id and gives it, or 0 when there is no connection: then the
    // caller hears `unsent` on the next frame. Without an answer in time it hears `unanswered`.
    std::uint32_t enter(Table kind, Waiting waiting, int unsent, int unanswered)
    {
        // Raised before use, so ids start at 1 and 0 is free to mean that nothing was sent.
        const std::uint32_t requestId = ++lastRequestId;
        if (!NetworkManager::getGmCl()) {
            // The caller is not entered in a table here; the timer alone holds the callback.
            // Waiting a frame means the callback doesn't run inside the caller's own request.
            scheduler().scheduleOnce(
                [callback = std::move(waiting.callback), unsent](float) {
                    if (callback) {
                        callback(unsent);
                    }
                },
                this, 0.0F, requestKey(requestId));
            return 0;
        }
        if (!table(kind).emplace(requestId, std::move(waiting)).second) {
            return requestId;
        }
        // The timer ends the request through finish, just as a response does, so whichever comes
        // second finds no entry.
        scheduler().scheduleOnce(
            [this, kind, requestId, unanswered](float) {
                log::push(log::Chat, log::Warning, "[chat] request %u has no answer.", requestId);
                finish(kind, requestId, unanswered);
            },
            this, kRequestTimeoutSeconds, requestKey(requestId));
        return requestId;
    }

    // Takes the entry out of its table and calls it; false when the id has none.
    bool finish(Table kind, std::uint32_t requestId, int result)
    {
        auto& waiting = table(kind);
        const auto found = waiting.find(requestId);
        if (found == waiting.end()) {
            return false;
        }
        // The entry leaves the table before the callback runs, since a callback may start a new
        // request, and an insertion could invalidate the iterator.
        const Waiting entry = std::move(found->second);
        waiting.erase(found);
        scheduler().unschedule(requestKey(requestId), this);
        // The group box drops the group before the caller hears of the success, so the callback
        // already sees the group gone.
        if (kind == Table::Leave && result == kChatResultOk && groupInfoBox) {
            groupInfoBox->leave({entry.group});
        }
        if (entry.callback) {
            entry.callback(result);
        }
        return true;
    }

    std::uint64_t cuid = 0;
    std::shared_ptr<ChatWebApiRequester> requester;
    std::shared_ptr<ChatMessageBox> messageBox;
    std::shared_ptr<ChatCharInfoBox> charInfoBox;
    std::vector<std::pair<Channel, std::shared_ptr<ChatLog>>> channelLogs;
    // Searched in order by exact address. It starts with the direct summary log and grows through
    // getGroupChatLog and receiveNotice.
    std::vector<std::pair<Group, std::shared_ptr<ChatLog>>> groupLogs;
    std::uint32_t lastRequestId = 0;
    std::unordered_map<std::uint32_t, Waiting> createRequests;
    std::unordered_map<std::uint32_t, Waiting> leaveRequests;
    std::unordered_map<std::uint32_t, Waiting> inviteRequests;
    std::unordered_map<std::uint32_t, Waiting> updateRequests;
    std::shared_ptr<ChatGroupInfoBox> groupInfoBox;
    // Null until first asked for, and again after onReload.
    std::shared_ptr<GroupAttributeSetting> attributeSetting;
    // While a setting is in its slot, a non-empty list means that its completion is still awaited;
    // requestSettingOnDemand tells loading from loaded by this.
    std::vector<AttributeSettingCallback> attributeSettingWaiters;
    std::shared_ptr<GroupSearchSetting> groupSearchSetting;
    std::vector<SearchSettingCallback> searchSettingWaiters;
    // Lets a late completion find out whether this system and its setting are still the current ones.
    std::shared_ptr<int> pAlive = std::make_shared<int>(0);
};

std::unique_ptr<ChatSystem::Impl> ChatSystem::s_pImpl;

// The order follows the dependencies: the requester first, then the message and character boxes
// that take it, then the group box that takes all three, and the logs last.
void ChatSystem::initialize(std::uint64_t cuid)
{
    if (s_pImpl) {
        log::push(log::Chat, log::Error, "[error] ChatSystem is already initialized.");
        return;
    }
    s_pImpl = std::make_unique<Impl>();
    Impl& impl = *s_pImpl;
    impl.cuid = cuid;
    const std::int64_t count =
        readOption("chatOption.web_request.char_info_count_at_once", kDefaultCharInfoCount);
    // Keeps the count between 1 and 100: a setting of 0 becomes 1 and 500 becomes 100.
    const auto clamped =
        static_cast<int>(std::clamp<std::int64_t>(count, kMinCharInfoCount, kMaxCharInfoCount));
    impl.requester = ChatWebApiRequester::create(cuid, clamped);
    impl.messageBox = ChatMessageBox::create(cuid, impl.requester);
    impl.charInfoBox = ChatCharInfoBox::create(impl.requester);
    impl.groupInfoBox = ChatGroupInfoBox::create(impl.requester, impl.charInfoBox, impl.messageBox);
    // Hands over the limits received so far, which may have come before this box existed.
    impl.groupInfoBox->setMaxGroups(s_chatSystemStatic.maxGroups);
    impl.groupInfoBox->setMaxMembers(s_chatSystemStatic.maxMembers);
    impl.channelLogs.emplace_back(
        Channel::World, WorldChatLog::create(impl.messageBox, impl.requester,
                                             readOption("chatOption.world_chat.update_interval", 0),
                                             readOption("chatOption.world_chat.request_start_time", 0)));
    impl.channelLogs.emplace_back(
        Channel::Area, AreaChatLog::create(impl.messageBox, impl.requester,
                                           readOption("chatOption.area_chat.request_start_time", 0)));
    impl.channelLogs.emplace_back(Channel::Party, PartyChatLog::create(impl.messageBox, impl.requester));
    impl.channelLogs.emplace_back(Channel::Team, TeamChatLog::create(impl.messageBox, impl.requester));
    // Entered under the bare address {1}, so that getGroupChatLog finds the summary here and
    // doesn't go on to make a direct log without a partner.
    impl.groupLogs.emplace_back(Group({1}),
                                DirectChatSummaryLog::create(impl.messageBox, impl.requester, false));
}

// Logs and requester are shared and may be held elsewhere, so they are told to end instead of
// relying on the reset to destroy them. The logs end before the requester they were given.
void ChatSystem::terminate()
{
    if (!s_pImpl) {
        return;
    }
    for (auto& entry : s_pImpl->channelLogs) {
        entry.second->terminate();
    }
    for (auto& entry : s_pImpl->groupLogs) {
        entry.second->terminate();
    }
    s_pImpl->requester->terminate();
    s_pImpl.reset();
}

bool ChatSystem::isActive()
{
    return s_pImpl != nullptr;
}

// The next request creates the settings anew. Callers still waiting for the old ones are dropped
// without a call, and a late completion of an old setting no longer matches the slot.
void ChatSystem::onReload()
{
    if (!s_pImpl) {
        return;
    }
    s_pImpl->attributeSetting.reset();
    s_pImpl->attributeSettingWaiters.clear();
    s_pImpl->groupSearchSetting.reset();
    s_pImpl->searchSettingWaiters.clear();
}

// Logs when there is no system. The plain getters test s_pImpl themselves and return null
// silently.
bool ChatSystem::checkActive()
{
    if (!s_pImpl) {
        log::push(log::Chat, log::Error, kNotActive);
    }
    return s_pImpl != nullptr;
}

std::shared_ptr<ChatWebApiRequester> ChatSystem::getWebApiRequester()
{
    return s_pImpl ? s_pImpl->requester : nullptr;
}

std::shared_ptr<ChatMessageBox> ChatSystem::getMessageBox()
{
    return s_pImpl ? s_pImpl->messageBox : nullptr;
}

std::shared_ptr<ChatCharInfoBox> ChatSystem::getCharInfoBox()
{
    return s_pImpl ? s_pImpl->charInfoBox : nullptr;
}

std::shared_ptr<ChatGroupInfoBox> ChatSystem::getGroupInfoBox()
{
    return s_pImpl ? s_pImpl->groupInfoBox : nullptr;
}

// The manager is a singleton apart from Impl; the check only withholds it while chat is not
// active.
std::shared_ptr<ChatInputLockManager> ChatSystem::getChatInputLockManager()
{
    return checkActive() ? ChatInputLockManager::getInstance() : nullptr;
}

// Direct and Group have no entry in channelLogs and give null here; their logs are found by group.
std::shared_ptr<ChatLog> ChatSystem::getChatLog(Channel channel)
{
    if (!s_pImpl) {
        return nullptr;
    }
    for (const auto& entry : s_pImpl->channelLogs) {
        if (entry.first == channel) {
            return entry.second;
        }
    }
    return nullptr;
}

bool ChatSystem::hasGroupChatLog(const Group& group)
{
    if (!s_pImpl) {
        return false;
    }
    const auto& logs = s_pImpl->groupLogs;
    return std::any_of(logs.begin(), logs.end(),
                       [&group](const auto& entry) { return entry.first == group; });
}

// Returns the log of exactly this address and makes it on first use. Part 0 picks the kind: {1,
// partner} gives a direct log and a group starting with 32 a group log. Null comes back when chat
// is inactive, the group is invalid or the kind is another.
std::shared_ptr<ChatLog> ChatSystem::getGroupChatLog(const Group& group)
{
    if (!s_pImpl || !group.isValid()) {
        return nullptr;
    }
    for (const auto& entry : s_pImpl->groupLogs) {
        if (entry.first == group) {
            return entry.second;
        }
    }
    std::shared_ptr<ChatLog> pLog;
    if (group[0] == 1) {
        pLog = DirectChatLog::create(group[1], s_pImpl->messageBox, s_pImpl->requester, false);
    } else if (group[0] == 32) {
        pLog = GroupChatLog::create(group, s_pImpl->messageBox, s_pImpl->requester, false);
    } else {
        debug::logAssertFailure("Logic Error");
        return nullptr;
    }
    // Stored so that later calls return the same log and receiveNotice reaches it.
    s_pImpl->groupLogs.emplace_back(group, pLog);
    return pLog;
}

// Looks only among logs already made and creates none, unlike getGroupChatLog.
std::vector<std::shared_ptr<ChatLog>> ChatSystem::getGroupChatLogs(const Group& group)
{
    std::vector<std::shared_ptr<ChatLog>> logs;
    if (!s_pImpl) {
        return logs;
    }
    for (const auto& entry : s_pImpl->groupLogs) {
        if (entry.first.contains(group)) {
            logs.push_back(entry.second);
        }
    }
    return logs;
}

// The cast gives null for a null log, so an inactive system yields null here too.
std::shared_ptr<DirectChatSummaryLog> ChatSystem::getDirectChatSummaryLog()
{
    return std::dynamic_pointer_cast<DirectChatSummaryLog>(getGroupChatLog(Group({1})));
}

// Read from the table on each call, not kept from initialize; 0 when the entry is missing.
std::int64_t ChatSystem::getWorldChatRequestInterval()
{
    return readOption("chatOption.world_chat.request_interval", 0);
}

Group ChatSystem::getSelectedGroup()
{
    std::string text;
    LocalStorageUserAccessor::get(kAccountChat, {"group", "selected"}, text);
    return Group(text);
}

void ChatSystem::saveSelectedGroup(const Group& group)
{
    LocalStorageUserAccessor::set(kAccountChat, {"group", "selected"}, group.toString());
}

const ChatSystemStatic& ChatSystem::getStatic()
{
    return s_chatSystemStatic;
}

// Writes the channel only on success, so after false the caller's value is unchanged. Category 8,
// for example, gives Area. No category leads to Team.
bool ChatSystem::tryConvertChannel(std::uint32_t category, Channel& channel)
{
    switch (category) {
    case 1:
        channel = Channel::Direct;
        return true;
    case 8:
        channel = Channel::Area;
        return true;
    case 9:
        channel = Channel::Party;
        return true;
    case 32:
        channel = Channel::Group;
        return true;
    case 200:
        channel = Channel::World;
        return true;
    default:
        log::push(log::Chat, log::Error, "undefined chat::Channel.");
        return false;
    }
}

// While chat is inactive the callback is dropped without a call. Otherwise it hears one result:
// the server's, or the service-unavailable code when the request is unsent or unanswered.
void ChatSystem::requestCreateGroup(const std::string& name, ChatResultCallback callback)
{
    if (!checkActive()) {
        return;
    }
    const std::uint32_t requestId = s_pImpl->enter(Impl::Table::Create, {std::move(callback), Group()});
    if (requestId != 0) {
        // A nonzero id means that enter has just found a connection, so the pointer is not tested
        // again.
        NetworkManager::getGmCl()->C_GMCL_CREATE_CHATGROUP(requestId, tavol::string(name.c_str()));
    }
}

void ChatSystem::requestLeaveGroup(const Group& group, ChatResultCallback callback)
{
    if (!checkActive()) {
        return;
    }
    // The group goes into the entry because the response carries only the id, and finish needs the
    // group to remove it from the group box.
    const std::uint32_t requestId = s_pImpl->enter(Impl::Table::Leave, {std::move(callback), group});
    if (requestId != 0) {
        NetworkManager::getGmCl()->C_GMCL_LEAVE_CHATGROUP(requestId, group.destination_t());
    }
}

void ChatSystem::requestUpdateGroupAttributes(const Group& group, const GroupAttribute& attribute,
                                              ChatResultCallback callback)
{
    if (!checkActive()) {
        return;
    }
    const std::uint32_t requestId = s_pImpl->enter(Impl::Table::Update, {std::move(callback), group});
    if (requestId != 0) {
        NetworkManager::getGmCl()->C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES(requestId, group.destination_t(),
                                                                       attribute.toProtocol());
    }
}

// Shares one lazily created setting among its callers. The member pointers choose the slot and the
// waiter list, so both settings run through the same steps. The first caller starts the creation,
// callers during loading queue up, and later ones are answered at once.
template <class Setting, class Callback>
void ChatSystem::requestSettingOnDemand(std::shared_ptr<Setting> Impl::*pSlot,
                                        std::vector<Callback> Impl::*pWaiters, Callback callback)
{
    if (!checkActive()) {
        return;
    }
    Impl& impl = *s_pImpl;
    std::vector<Callback>& waiters = impl.*pWaiters;
    if (impl.*pSlot) {
        // The setting is loaded once nobody waits any more, and the callback then runs inside this
        // call. Otherwise the caller joins the queue behind the others.
        if (waiters.empty()) {
            if (callback) {
                callback(impl.*pSlot);
            }
        } else {
            waiters.push_back(std::move(callback));
        }
        return;
    }
    // Queued before the creation starts, so that a completion arriving inside it finds this
    // caller.
    waiters.push_back(std::move(callback));
    auto runWaiters = [pSlot, pWaiters](Impl& owner) {
        // The list is emptied before any waiter is called. A waiter that asks again then finds the
        // setting loaded and gets it directly, and the loop runs over a list that no longer
        // changes.
        const std::vector<Callback> ready = std::move(owner.*pWaiters);
        (owner.*pWaiters).clear();
        for (const Callback& waiter : ready) {
            if (waiter) {
                waiter(owner.*pSlot);
            }
        }
    };
    // The completion may come after terminate or after a relogin replaced the setting: it then
    // finds its system gone or another setting and does nothing. One that comes inside the creation
    // waits until the setting has taken its slot.
    struct Creation {
        // Weak, because the completion callback reaches this record; a strong pointer could make
        // the setting keep itself alive.
        std::weak_ptr<Setting> pSetting;
        bool placed = false;
        bool completedEarly = false;
    };
    auto pCreation = std::make_shared<Creation>();
    // Tells a system from its successor: after terminate and initialize s_pImpl is set again, but
    // this pointer has expired.
    const std::weak_ptr<int> pAlive = impl.pAlive;
    std::shared_ptr<Setting> pSetting = Setting::create([pAlive, pCreation, pSlot, runWaiters] {
        // Inside create the slot is still empty, so running the waiters now would hand them null.
        // The flag leaves the call to the end of this method.
        if (!pCreation->placed) {
            pCreation->completedEarly = true;
            return;
        }
        if (pAlive.expired() || !s_pImpl || (*s_pImpl).*pSlot != pCreation->pSetting.lock()) {
            return;
        }
        runWaiters(*s_pImpl);
    });
    pCreation->pSetting = pSetting;
    pCreation->placed = true;
    impl.*pSlot = pSetting;
    // A failed creation also answers the waiters, with null. The slot stays null, so the next
    // request tries again.
    if (!pSetting || pCreation->completedEarly) {
        runWaiters(impl);
    }
}

void ChatSystem::requestGroupAttributeSetting(AttributeSettingCallback callback)
{
    requestSettingOnDemand(&Impl::attributeSetting, &Impl::attributeSettingWaiters, std::move(callback));
}

void ChatSystem::requestGroupSearchSetting(SearchSettingCallback callback)
{
    requestSettingOnDemand(&Impl::groupSearchSetting, &Impl::searchSettingWaiters, std::move(callback));
}

void ChatSystem::requestInviteToGroup(const Group& group, std::uint64_t cuid, DialogResultCallback callback)
{
    if (!checkActive()) {
        return;
    }
    // Invitations use dialog result codes and, unlike the other requests, tell an unsent request
    // from an unanswered one.
    const std::uint32_t requestId = s_pImpl->enter(Impl::Table::Invite, {std::move(callback), group},
                                                   kDialogResultInternalServerError, kDialogResultNoAnswer);
    if (requestId != 0) {
        // The cuid travels as two 32-bit words, upper first: 0x500000007 goes out as 5 and 7.
        NetworkManager::getGmCl()->C_GMCL_INVITE_TO_CHAT_GROUP(
            requestId, group.destination_t(),
            GmClProto::cuid_t(static_cast<std::uint32_t>(cuid >> 32), static_cast<std::uint32_t>(cuid)));
    }
}

// Uses s_pImpl unchecked, so callers must have passed checkActive. The logs held hear the notice
// first; then a log is made for a direct partner or group that has none.
void ChatSystem::receiveNotice(const Group& group, std::uint64_t sender, const std::string& text1,
                               const std::string& text2)
{
    Impl& impl = *s_pImpl;
    for (const auto& entry : impl.channelLogs) {
        entry.second->receiveChatMessageFromGmsv(group, sender, text1, text2);
    }
    // A log made below must not hear this notice twice.
    const auto logs = impl.groupLogs;
    for (const auto& entry : logs) {
        entry.second->receiveChatMessageFromGmsv(group, sender, text1, text2);
    }
    if (group[0] == 1) {
        // The partner is the other side, whoever wrote. For the player 10, a message to {1, 10}
        // from 20 and the player's own to {1, 20} both give 20.
        const std::uint64_t partner = group[1] == impl.cuid ? sender : group[1];
        // A message to oneself or one from a blacklisted partner opens no new log. The logs
        // already held have heard it by now.
        if (partner == impl.cuid || FeaturePorts::get<ChatCommunityPort>().isBlackListed(partner)) {
            return;
        }
        if (!hasGroupChatLog(Group({1, partner}))) {
            impl.groupLogs.emplace_back(
                Group({1, partner}), DirectChatLog::create(partner, impl.messageBox, impl.requester, true));
        }
    } else if (group[0] == 32 && !hasGroupChatLog(group)) {
        impl.groupLogs.emplace_back(group,
                                    GroupChatLog::create(group, impl.messageBox, impl.requester, true));
    }
}

void ChatSystem::S_GMCL_CHAT(const Group& group, std::uint64_t sender, const std::string& text1,
                             const std::string& text2)
{
    if (!checkActive()) {
        return;
    }
    receiveNotice(group, sender, text1, text2);
    // The balloon needs the sender's character; when the lookup gives none, the message still
    // reached the logs above.
    if (character::Character* pCharacter = character::CharacterManager::getInstance().getCharacter(sender)) {
        pCharacter->showChatBalloon(text2);
    }
}

void ChatSystem::S_GMCL_STAMP(const Group& group, std::uint64_t sender, const std::string& text1,
                              const std::string& text2)
{
    if (!checkActive()) {
        return;
    }
    // A stamp takes the same way through the logs as a chat text and differs only in the effect on
    // the character.
    receiveNotice(group, sender, text1, text2);
    if (character::Character* pCharacter = character::CharacterManager::getInstance().getCharacter(sender)) {
        pCharacter->showChatStampEffect();
    }
}

void ChatSystem::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<Group>& groups)
{
    if (checkActive()) {
        // Membership changes of others only mark the groups as dirty. The player's own invitation
        // does the same, while the player's own removal goes to leave.
        s_pImpl->groupInfoBox->dirty(groups);
    }
}

void ChatSystem::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<Group>& groups)
{
    if (checkActive()) {
        s_pImpl->groupInfoBox->dirty(groups);
    }
}

void ChatSystem::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<Group>& groups)
{
    if (checkActive()) {
        s_pImpl->groupInfoBox->dirty(groups);
    }
}

void ChatSystem::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<Group>& groups)
{
    if (checkActive()) {
        s_pImpl->groupInfoBox->leave(groups);
    }
}

void ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(std::uint32_t count)
{
    // Stored before the active check, so a limit that arrives while chat is down reaches the next
    // group box through initialize.
    s_chatSystemStatic.maxGroups = count;
    if (checkActive()) {
        s_pImpl->groupInfoBox->setMaxGroups(count);
    }
}

void ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(std::uint32_t count)
{
    s_chatSystemStatic.maxMembers = count;
    if (checkActive()) {
        s_pImpl->groupInfoBox->setMaxMembers(count);
    }
}

// Works without an active system, since the lock manager doesn't belong to Impl. A category
// without a channel is logged by tryConvertChannel and otherwise ignored.
void ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    Channel channel = Channel::World;
    if (tryConvertChannel(ticket.category, channel)) {
        // The lock time is the lower word taken as a signed 32-bit second count.
        const auto unlockTime = static_cast<std::int32_t>(ticket.until.lower);
        ChatInputLockManager::getInstance()->lockNotify(channel, unlockTime);
    }
}

void ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    Channel channel = Channel::World;
    if (tryConvertChannel(ticket.category, channel)) {
        ChatInputLockManager::getInstance()->unlockNotify(channel, 0);
    }
}

void ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(std::uint32_t requestId, int result)
{
    // finish gives false for an id that was not entered and also for one that has already timed
    // out, so a late answer is logged here as unknown.
    if (checkActive() && !s_pImpl->finish(Impl::Table::Create, requestId, result)) {
        log::push(log::Chat, log::Error, "[error][chat]unknown requestID. %s %d", __FILE__, __LINE__);
    }
}

void ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(std::uint32_t requestId, int result)
{
    if (checkActive() && !s_pImpl->finish(Impl::Table::Leave, requestId, result)) {
        log::push(log::Chat, log::Error, "[error][chat]unknown requestID. %s %d", __FILE__, __LINE__);
    }
}

void ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(std::uint32_t requestId, int result)
{
    if (checkActive() && !s_pImpl->finish(Impl::Table::Update, requestId, result)) {
        log::push(log::Chat, log::Error, "[error][chat]unknown requestID. %s %d", __FILE__, __LINE__);
    }
}

void ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(std::uint32_t requestId, int result)
{
    if (checkActive()) {
        // The return value is not looked at, so an invitation answer that comes after the timeout
        // passes without a log entry.
        s_pImpl->finish(Impl::Table::Invite, requestId, result);
    }
}

void ChatSystem::C_GMCL_POST_DIALOG_ANSWER_Response(std::uint32_t requestId, int result)
{
    if (checkActive()) {
        // Dialog answers are numbered by the message box with its own counter, so the id must not
        // be looked up in the request tables here.
        s_pImpl->messageBox->C_GMCL_POST_DIALOG_ANSWER_Response(requestId, result);
    }
}

} // namespace jqv::chat
