#pragma once

#include "base/event/EventDispatcher.h"
#include "chat/ChatGroupInfo.h"
#include "chat/ChatMessageBox.h"
#include "chat/Group.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv::chat {

class ChatCharInfoBox;
class ChatWebApiRequester;

// The one cache of the logged-in character's chat groups. It asks for the membership list as soon as
// it is made; list requests wait for a running one and are answered together with it.
class ChatGroupInfoBox : public engine::Ref {
public:
    enum class EventType { Leave = 0 };

    using ListCallback = std::function<void(const std::vector<ChatGroupInfo>&)>;
    using InfoCallback = std::function<void(const ChatGroupInfo&)>;
    using NameCallback = std::function<void(const std::string&)>;
    using Listener = std::function<void(const ChatGroupInfo&)>;

    static std::shared_ptr<ChatGroupInfoBox> create(const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                    const std::shared_ptr<ChatCharInfoBox>& pCharInfoBox,
                                                    const std::shared_ptr<ChatMessageBox>& pMessageBox);
    ~ChatGroupInfoBox() override;

    void requestGroupInfoMembershipList(ListCallback callback);
    void requestGroupInfo(const Group& group, const InfoCallback& callback);
    void requestGroupName(const Group& group, const NameCallback& callback);
    // False for an address without a non-zero part.
    bool hasGroupInfo(const Group& group) const;
    void dirty(const std::vector<Group>& groups);
    void uncomplete(const std::vector<Group>& groups);
    void leave(const std::vector<Group>& groups);

    void onUpdateMessage(const ChatMessageBox::EventParam& param);
    void
    onResponseGroupMembershipList(const std::vector<ChatWebApiRequester::GroupMembershipElement>& elements,
                                  bool failed);

    const std::vector<ChatGroupInfo>& getInfos() const { return m_infos; }
    std::uint32_t getMaxGroups() const { return m_maxGroups; }
    void setMaxGroups(std::uint32_t count) { m_maxGroups = count; }
    std::uint32_t getMaxMembers() const { return m_maxMembers; }
    void setMaxMembers(std::uint32_t count) { m_maxMembers = count; }
    bool isRequesting() const { return m_requesting; }
    EventDispatcher<EventType, Listener>& event() { return m_event; }

private:
    ChatGroupInfoBox(const std::shared_ptr<ChatWebApiRequester>& pRequester,
                     const std::shared_ptr<ChatCharInfoBox>& pCharInfoBox);

    ChatGroupInfo* find(const Group& group);
    const ChatGroupInfo* find(const Group& group) const;
    void syncAddresses();
    void appendRecord(const Group& group);
    void sendMembershipListRequest();
    void mark(const std::vector<Group>& groups, ChatGroupInfo::State state);
    void onResponseGroupInfo(const Group& group,
                             const std::vector<ChatWebApiRequester::GroupInfoElement>& elements,
                             const InfoCallback& callback);
    void onResponseGroupCharInfo(const Group& group,
                                 const std::vector<ChatWebApiRequester::GroupCharInfoElement>& elements,
                                 const InfoCallback& callback);
    void answerInfo(const Group& group, const InfoCallback& callback) const;

    std::shared_ptr<ChatWebApiRequester> m_pRequester;
    std::shared_ptr<ChatCharInfoBox> m_pCharInfoBox;
    std::weak_ptr<ChatMessageBox> m_pMessageBox;
    std::vector<ChatGroupInfo> m_infos;
    // The records' addresses in cache order: look-ups search these short values, first match as in
    // the records themselves. Rebuilt whenever records come or go.
    std::vector<Group> m_addresses;
    // Where each address stands in the cache; addresses are unique there, so the first match is the
    // only one.
    std::unordered_map<Group, std::size_t, GroupHash> m_indexOf;
    // How many records have an address other than a plain group address (32 and one id): while
    // there are none, a message to a plain address belongs to the record of that very address.
    std::size_t m_otherAddressCount = 0;
    std::uint32_t m_maxGroups = 0;
    std::uint32_t m_maxMembers = 0;
    std::vector<ListCallback> m_waitingCallbacks;
    bool m_requesting = true;
    // Set by a failed list: the next list request fetches even when no record is dirty.
    bool m_needsList = false;
    EventDispatcher<EventType, Listener> m_event;
};

} // namespace jqv::chat
