#pragma once

#include "chat/ChatCharInfo.h"
#include "chat/Group.h"
#include "chat/GroupAttribute.h"
#include "chat/Range.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::chat {

class GroupSearchParameters;

class MessageOne;

// The chat web API client: questions are queued and sent every half second, all chat questions of
// one target character in one POST and character look-ups in GETs of a bounded size. Every question
// is answered exactly once; a failure answers with the question's empty result.
class ChatWebApiRequester : public engine::Ref {
public:
    static constexpr float kSendInterval = 0.5F;
    // Caps on what one answer may make.
    static constexpr std::size_t kMaxMessagesPerAnswer = 1000;
    static constexpr std::size_t kMaxGroupListItems = 500;
    static constexpr std::size_t kMaxGroupObjects = 200;
    static constexpr std::size_t kMaxGroupMembers = 1000;
    static constexpr std::size_t kMaxSearchRows = 200;

    struct GroupListElement {
        Group group;
        std::uint64_t lastUpdate = 0;
    };

    struct GroupInfoElement {
        Group group;
        std::string name;
        std::vector<Group> members;
        GroupAttribute attribute;
    };

    struct GroupMembershipElement {
        Group group;
        std::string name;
        std::uint32_t memberCount = 0;
        std::uint64_t lastUpdate = 0;
        std::uint64_t postedTime = 0;
        std::uint64_t createdTime = 0;
        std::string ownerName;
        ShapeInfo ownerShape;
    };

    struct SearchGroupInfoElement {
        struct OwnerInfo {
            ShapeInfo shape;
            std::uint64_t cuid = 0;
            std::string name;
        };
        OwnerInfo owner;
        Group address;
        std::string name;
        std::uint32_t memberCount = 0;
        std::uint64_t createdTime = 0;
        std::uint64_t postedTime = 0;
        std::uint64_t lastUpdate = 0;
        GroupAttribute attribute;
    };

    struct SearchGroupListPageNumElement {
        std::uint32_t pages = 0;
        std::uint32_t rows = 0;
        std::uint32_t pageSize = 0;
        bool error = true;
    };

    // A member's login times and, unless simple, its name and looks; id 0 for a member the answer
    // lacked.
    struct GroupCharInfoElement {
        std::uint64_t cuid = 0;
        std::string name;
        ShapeInfo shape;
        bool simple = false;
        std::uint64_t lastLoginTime = 0;
        std::uint64_t lastLogoutTime = 0;

        // False when the item has no body.
        bool parseJson(const json11::Json& json, bool isSimple);
    };

    using ShowCallback =
        std::function<void(const Group&, const Range&, std::vector<std::shared_ptr<MessageOne>>&)>;
    using LastUpdateCallback = std::function<void(const Group&, unsigned long long)>;
    using GroupListCallback = std::function<void(const Group&, const std::vector<GroupListElement>&)>;
    using GroupInfoCallback = std::function<void(const std::vector<GroupInfoElement>&)>;
    // `failed` is true when the list could not be had (HTTP, answer or item failure): an empty list
    // then says nothing about the memberships.
    using GroupMembershipCallback =
        std::function<void(const std::vector<GroupMembershipElement>&, bool failed)>;
    using GroupCharInfoCallback = std::function<void(const std::vector<GroupCharInfoElement>&)>;
    using SearchGroupListCallback = std::function<void(const std::vector<SearchGroupInfoElement>&)>;
    using SearchGroupListPageNumCallback = std::function<void(const SearchGroupListPageNumElement&)>;
    // `found` is false for the placeholder of a failed look-up (the asked id, no name, default looks).
    using CharInfoCallback = std::function<void(ChatCharInfo&, bool found)>;

    class IRequest : public engine::Ref {
    public:
        virtual void call() = 0;

        const std::string& getPath() const { return m_path; }
        const std::string& getText() const { return m_text; }

    protected:
        std::string m_path;
        std::string m_text;
    };

    class ChatRequest : public IRequest {
    public:
        class IElement {
        public:
            virtual ~IElement() = default;
            virtual void process(const json11::Json& body) = 0;
            virtual std::string toJSON() const = 0;
            virtual void invokeAsError() = 0;
            // The item's own status, heard before `process`.
            virtual void onItemStatus(int) {}
        };

        explicit ChatRequest(std::uint64_t cuid);

        void add(std::unique_ptr<IElement> pElement) { m_elements.push_back(std::move(pElement)); }
        std::size_t getElementCount() const { return m_elements.size(); }
        // The "x" text: every element's question, in order.
        std::string makeRequestText() const;
        void call() override;
        void onResponse(int status, const std::string& body);

    private:
        void invokeAsError();

        std::vector<std::unique_ptr<IElement>> m_elements;
    };

    class CharacterRequest : public IRequest {
    public:
        bool exist(std::uint64_t cuid) const;
        void add(std::uint64_t cuid, CharInfoCallback callback);
        std::size_t getEntryCount() const { return m_entries.size(); }
        std::string makePath() const;
        void call() override;
        void onResponse(int status, const std::string& body);

    private:
        void invokeAsError();

        std::vector<std::pair<std::uint64_t, std::vector<CharInfoCallback>>> m_entries;
    };

    class GroupCharacterRequest : public IRequest {
    public:
        GroupCharacterRequest(std::uint64_t cuid, const Group& group, bool simple);

        const Group& getGroup() const { return m_group; }
        bool isSimple() const { return m_simple; }
        void add(const std::vector<std::uint64_t>& cuids, GroupCharInfoCallback callback);
        // The distinct ids of every entry, in order of first appearance, joined by ",".
        std::string makeCuidsText() const;
        void call() override;
        void onResponse(int status, const std::string& body);

    private:
        void invokeAsError();

        Group m_group;
        bool m_simple;
        std::vector<std::pair<std::vector<std::uint64_t>, GroupCharInfoCallback>> m_entries;
    };

    static std::shared_ptr<ChatWebApiRequester> create(std::uint64_t ownCuid, int maxCharInfoCountAtOnce);
    ~ChatWebApiRequester() override;

    void initialize();
    void terminate();
    bool needRequest() const;
    void onUpdate(float elapsed);

    void requestShow(const Group& group, const Range& range, ShowCallback callback);
    void requestShow(std::uint64_t cuid, const Group& group, const Range& range, ShowCallback callback);
    void requestLastUpdate(const Group& group, const Range& range, LastUpdateCallback callback);
    void requestLastUpdate(std::uint64_t cuid, const Group& group, const Range& range,
                           LastUpdateCallback callback);
    void requestGroupList(const Group& group, const Range& range, GroupListCallback callback);
    void requestGroupList(std::uint64_t cuid, const Group& group, const Range& range,
                          GroupListCallback callback);
    void requestGroupInfo(const Group& group, GroupInfoCallback callback);
    void requestGroupInfo(std::uint64_t cuid, const Group& group, GroupInfoCallback callback);
    void requestGroupMembershipList(const Group& group, GroupMembershipCallback callback);
    void requestGroupMembershipList(std::uint64_t cuid, const Group& group, GroupMembershipCallback callback);
    // Both carry the parameters as they are now; each answers once, on failure with nothing found.
    void requestSearchGroupList(const Group& group, const GroupSearchParameters& parameters,
                                SearchGroupListCallback callback);
    void requestSearchGroupListPageNum(const Group& group, const GroupSearchParameters& parameters,
                                       SearchGroupListPageNumCallback callback);
    void requestCharInfo(std::uint64_t cuid, CharInfoCallback callback);
    void requestGroupCharInfo(const Group& group, const std::vector<std::uint64_t>& cuids, bool simple,
                              GroupCharInfoCallback callback);
    void requestGroupCharInfo(std::uint64_t cuid, const Group& group, const std::vector<std::uint64_t>& cuids,
                              bool simple, GroupCharInfoCallback callback);
    std::shared_ptr<GroupCharacterRequest> getGroupCharRequest(std::uint64_t cuid, const Group& group,
                                                               bool simple);

    std::shared_ptr<ChatRequest> getChatRequest(std::uint64_t cuid);
    std::uint64_t getOwnCuid() const { return m_ownCuid; }
    int getMaxCharInfoCountAtOnce() const { return m_maxCharInfoCountAtOnce; }

private:
    ChatWebApiRequester(std::uint64_t ownCuid, int maxCharInfoCountAtOnce);

    std::uint64_t m_ownCuid;
    std::unordered_map<std::uint64_t, std::shared_ptr<ChatRequest>> m_chatRequests;
    int m_maxCharInfoCountAtOnce;
    std::list<std::shared_ptr<CharacterRequest>> m_characterRequests;
    // Which pending request holds each asked id.
    std::unordered_map<std::uint64_t, std::shared_ptr<CharacterRequest>> m_pendingCharacters;
    std::unordered_map<std::uint64_t, std::list<std::shared_ptr<GroupCharacterRequest>>> m_groupCharRequests;
};

} // namespace jqv::chat
