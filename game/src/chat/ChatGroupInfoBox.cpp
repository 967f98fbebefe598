/*
 * Keeps records of chat groups in step with web API responses and incoming chat messages. The
 * records sit in m_infos; m_addresses and m_indexOf mirror their order, so code that adds, drops
 * or moves a record must update all three together. A request is answered from the cache when the
 * record suffices; otherwise it goes to the requester, and the response handler updates the cache
 * before it runs the caller's callback. The details of one group take two trips: first the group
 * itself, then its members' characters.
 */
#include "chat/ChatGroupInfoBox.h"

#include "base/object/CCMakeShared.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/MessageOne.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace jqv::chat {

namespace {

constexpr std::uint64_t kGroupCategory = 32;

// 32 and one id: `contains` between two such addresses is equality.
bool isPlainGroupAddress(const Group& group)
{
    return group[0] == kGroupCategory && group[1] != 0 && group[2] == 0 && group[3] == 0;
}

const Group& allGroups()
{
    static const Group s_allGroups({kGroupCategory});
    return s_allGroups;
}

} // namespace

std::shared_ptr<ChatGroupInfoBox>
ChatGroupInfoBox::create(const std::shared_ptr<ChatWebApiRequester>& pRequester,
                         const std::shared_ptr<ChatCharInfoBox>& pCharInfoBox,
                         const std::shared_ptr<ChatMessageBox>& pMessageBox)
{
    std::shared_ptr<ChatGroupInfoBox> pBox =
        cc_make_shared(engine::finishCreate(new ChatGroupInfoBox(pRequester, pCharInfoBox), true));
    pBox->sendMembershipListRequest();
    if (pMessageBox) {
        pBox->m_pMessageBox = pMessageBox;
        // The handler captures a plain pointer, so the subscription does not keep the box alive;
        // the destructor has to remove it, naming the same pointer as owner.
        ChatGroupInfoBox* pRaw = pBox.get();
        pMessageBox->addEventHandler(
            ChatMessageBox::kEvent_UpdateMessage, pRaw,
            [pRaw](const ChatMessageBox::EventParam& param) { pRaw->onUpdateMessage(param); });
    }
    return pBox;
}

ChatGroupInfoBox::ChatGroupInfoBox(const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                   const std::shared_ptr<ChatCharInfoBox>& pCharInfoBox)
    : m_pRequester(pRequester), m_pCharInfoBox(pCharInfoBox)
{
}

ChatGroupInfoBox::~ChatGroupInfoBox()
{
    if (const std::shared_ptr<ChatMessageBox> pMessageBox = m_pMessageBox.lock()) {
        pMessageBox->removeEventHandler(ChatMessageBox::kEvent_UpdateMessage, this);
    }
}

// Rebuilds both look-ups and the count from m_infos. It must follow a replacement of m_infos,
// because find() would otherwise apply old positions to the new records.
void ChatGroupInfoBox::syncAddresses()
{
    m_addresses.clear();
    m_indexOf.clear();
    m_otherAddressCount = 0;
    m_addresses.reserve(m_infos.size());
    for (const ChatGroupInfo& info : m_infos) {
        // The size before the push is the record's own position: 0 for the first, 1 for the
        // second.
        m_indexOf.emplace(info.group, m_addresses.size());
        m_addresses.push_back(info.group);
        m_otherAddressCount += isPlainGroupAddress(info.group) ? 0 : 1;
    }
}

// Adds one record without a full rebuild. Callers first check with find() that the group is not
// held, which keeps addresses unique. Pointers into m_infos may dangle afterwards, since the
// vector can reallocate.
void ChatGroupInfoBox::appendRecord(const Group& group)
{
    // Must come before the record is added: with 3 records held, the new one gets index 3.
    m_indexOf.emplace(group, m_infos.size());
    m_infos.emplace_back(group, m_maxMembers);
    m_addresses.push_back(group);
    m_otherAddressCount += isPlainGroupAddress(group) ? 0 : 1;
}

ChatGroupInfo* ChatGroupInfoBox::find(const Group& group)
{
    const auto found = m_indexOf.find(group);
    return found != m_indexOf.end() ? &m_infos[found->second] : nullptr;
}

const ChatGroupInfo* ChatGroupInfoBox::find(const Group& group) const
{
    const auto found = m_indexOf.find(group);
    return found != m_indexOf.end() ? &m_infos[found->second] : nullptr;
}

void ChatGroupInfoBox::sendMembershipListRequest()
{
    m_requesting = true;
    if (!m_pRequester) {
        return;
    }
    const engine::RefPtr<ChatGroupInfoBox> pSelf(this);
    m_pRequester->requestGroupMembershipList(
        allGroups(), [pSelf](const std::vector<ChatWebApiRequester::GroupMembershipElement>& elements,
                             bool failed) { pSelf->onResponseGroupMembershipList(elements, failed); });
}

// Answers at once from the cache when no list is under way, no record is dirty and the last list
// did not fail. Otherwise the callback waits in m_waitingCallbacks for
// onResponseGroupMembershipList(). Empty callbacks are queued too and skipped there.
void ChatGroupInfoBox::requestGroupInfoMembershipList(ListCallback callback)
{
    if (m_requesting) {
        m_waitingCallbacks.push_back(std::move(callback));
        return;
    }
    const bool anyDirty =
        std::any_of(m_infos.begin(), m_infos.end(), [](const ChatGroupInfo& info) { return info.isDirty(); });
    if (!anyDirty && !m_needsList) {
        if (callback) {
            callback(m_infos);
        }
        return;
    }
    m_waitingCallbacks.push_back(std::move(callback));
    sendMembershipListRequest();
}

void ChatGroupInfoBox::onResponseGroupMembershipList(
    const std::vector<ChatWebApiRequester::GroupMembershipElement>& elements, bool failed)
{
    // A failed list keeps what is known and asks again next time.
    m_needsList = failed;
    if (!failed) {
        // The new cache follows the order of the response, and groups the response does not name
        // are dropped. A group already held carries its record over with a new summary instead of
        // starting afresh. It is copied, not moved, so m_infos stays whole while find() still
        // looks into it.
        std::vector<ChatGroupInfo> infos;
        infos.reserve(elements.size());
        for (const auto& element : elements) {
            if (ChatGroupInfo* pCached = find(element.group)) {
                pCached->setSummary(element);
                infos.push_back(*pCached);
            } else {
                infos.emplace_back(element, m_maxMembers);
            }
        }
        m_infos = std::move(infos);
        syncAddresses();
    }
    // Cleared before the callbacks run, so that one asking for the list again is not queued behind
    // a response that has already come.
    m_requesting = false;
    // Moved out first, since a callback may add to m_waitingCallbacks while the loop runs.
    const std::vector<ListCallback> waiting = std::move(m_waitingCallbacks);
    m_waitingCallbacks.clear();
    for (const ListCallback& callback : waiting) {
        if (callback) {
            callback(m_infos);
        }
    }
}

void ChatGroupInfoBox::requestGroupInfo(const Group& group, const InfoCallback& callback)
{
    if (const ChatGroupInfo* pCached = find(group); pCached && !pCached->isUncompleted()) {
        if (callback) {
            callback(*pCached);
        }
        return;
    }
    if (!m_pRequester) {
        answerInfo(group, callback);
        return;
    }
    const engine::RefPtr<ChatGroupInfoBox> pSelf(this);
    m_pRequester->requestGroupInfo(
        group, [pSelf, group, callback](const std::vector<ChatWebApiRequester::GroupInfoElement>& elements) {
            pSelf->onResponseGroupInfo(group, elements, callback);
        });
}

// Stores each group in the response, then asks for the member characters of the requested one.
// `asked` lets only the first element of that group pass the callback on, even if the group is
// listed twice; if it is not listed, the callback is answered straight away.
void ChatGroupInfoBox::onResponseGroupInfo(const Group& group,
                                           const std::vector<ChatWebApiRequester::GroupInfoElement>& elements,
                                           const InfoCallback& callback)
{
    bool asked = false;
    for (const auto& element : elements) {
        ChatGroupInfo* pInfo = find(element.group);
        if (!pInfo) {
            appendRecord(element.group);
            pInfo = &m_infos.back();
        }
        pInfo->setDetail(element);
        if (element.group != group || asked) {
            continue;
        }
        std::vector<std::uint64_t> cuids;
        cuids.reserve(pInfo->members.size());
        // One flag covers the whole request: it stays true only if the character box knows each
        // member, so a single unknown one among 30 makes it false for all. An empty member list
        // leaves it true.
        bool simple = true;
        for (const ChatGroupInfo::Member& member : pInfo->members) {
            cuids.push_back(member.cuid);
            simple = simple && m_pCharInfoBox && m_pCharInfoBox->hasCharInfo(member.cuid);
        }
        const engine::RefPtr<ChatGroupInfoBox> pSelf(this);
        m_pRequester->requestGroupCharInfo(
            group, cuids, simple,
            [pSelf, group, callback](const std::vector<ChatWebApiRequester::GroupCharInfoElement>& members) {
                pSelf->onResponseGroupCharInfo(group, members, callback);
            });
        asked = true;
    }
    if (!asked) {
        answerInfo(group, callback);
    }
}

void ChatGroupInfoBox::onResponseGroupCharInfo(
    const Group& group, const std::vector<ChatWebApiRequester::GroupCharInfoElement>& elements,
    const InfoCallback& callback)
{
    // Looked up again, as the group may have left the cache while the request was running; the
    // callback then gets the blank record from answerInfo().
    if (ChatGroupInfo* pInfo = find(group)) {
        for (const auto& element : elements) {
            if (!element.simple && m_pCharInfoBox) {
                m_pCharInfoBox->updateCharInfo(element.cuid, element.name, element.shape);
            }
            pInfo->updateTime(element.cuid, element.lastLoginTime, element.lastLogoutTime);
        }
    }
    answerInfo(group, callback);
}

void ChatGroupInfoBox::answerInfo(const Group& group, const InfoCallback& callback) const
{
    if (!callback) {
        return;
    }
    const ChatGroupInfo* pInfo = find(group);
    // The conditional yields a temporary copy, so a callback must not keep a reference to it. A
    // group that is not held gives a record with a default address.
    callback(pInfo ? *pInfo : ChatGroupInfo(Group(), 0));
}

void ChatGroupInfoBox::requestGroupName(const Group& group, const NameCallback& callback)
{
    if (const ChatGroupInfo* pCached = find(group)) {
        if (callback) {
            callback(pCached->name);
        }
        return;
    }
    if (!m_pRequester) {
        if (callback) {
            callback(std::string());
        }
        return;
    }
    const engine::RefPtr<ChatGroupInfoBox> pSelf(this);
    m_pRequester->requestGroupMembershipList(
        allGroups(),
        [pSelf, group, callback](const std::vector<ChatWebApiRequester::GroupMembershipElement>& elements,
                                 bool failed) {
            // The common list handler goes first: it refreshes the cache that find() reads next,
            // and it also answers the callers waiting for a list.
            pSelf->onResponseGroupMembershipList(elements, failed);
            if (!callback) {
                return;
            }
            const ChatGroupInfo* pInfo = pSelf->find(group);
            callback(pInfo ? pInfo->name : std::string());
        });
}

bool ChatGroupInfoBox::hasGroupInfo(const Group& group) const
{
    return group.length() > 0 && find(group) != nullptr;
}

void ChatGroupInfoBox::mark(const std::vector<Group>& groups, ChatGroupInfo::State state)
{
    for (const Group& group : groups) {
        if (group[0] != kGroupCategory) {
            continue;
        }
        if (ChatGroupInfo* pInfo = find(group)) {
            pInfo->state = state;
        } else {
            appendRecord(group);
        }
    }
}

void ChatGroupInfoBox::dirty(const std::vector<Group>& groups)
{
    mark(groups, ChatGroupInfo::Dirty);
}

void ChatGroupInfoBox::uncomplete(const std::vector<Group>& groups)
{
    mark(groups, ChatGroupInfo::Uncompleted);
}

// Records that are not named keep their order. A group that is not held causes no event, and one
// named twice causes a single event.
void ChatGroupInfoBox::leave(const std::vector<Group>& groups)
{
    std::vector<ChatGroupInfo> removed;
    std::vector<ChatGroupInfo> kept;
    for (ChatGroupInfo& info : m_infos) {
        const bool named = std::find(groups.begin(), groups.end(), info.group) != groups.end();
        (named ? removed : kept).push_back(std::move(info));
    }
    m_infos = std::move(kept);
    syncAddresses();
    // Sent only after the look-ups are rebuilt, so a listener that reads the cache no longer finds
    // the group.
    for (const ChatGroupInfo& info : removed) {
        m_event[EventType::Leave].dispatch(info);
    }
}

void ChatGroupInfoBox::onUpdateMessage(const ChatMessageBox::EventParam& param)
{
    if (param.group[0] != kGroupCategory) {
        return;
    }
    for (const auto& element : param.messages) {
        if (!element.message) {
            continue;
        }
        const Group& to = element.message->to;
        // While the records all have plain addresses, a hash look-up replaces the scan: a message
        // to {32, 9} can only match the record {32, 9}. One record of another form, such as {32},
        // sends each message through the scan, where the first containing address in cache order
        // wins.
        if (m_otherAddressCount == 0 && isPlainGroupAddress(to)) {
            if (ChatGroupInfo* pInfo = find(to)) {
                pInfo->updateLastUpdateTime(element.message->time);
            }
            continue;
        }
        const auto found = std::find_if(m_addresses.begin(), m_addresses.end(),
                                        [&to](const Group& address) { return address.contains(to); });
        if (found != m_addresses.end()) {
            m_infos[static_cast<std::size_t>(found - m_addresses.begin())].updateLastUpdateTime(
                element.message->time);
        }
    }
}

} // namespace jqv::chat
