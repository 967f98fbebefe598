#pragma once

#include "base/event/EventDispatcher.h"
#include "community_model/PartyInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace engine {
class Ref;
}

namespace GmClProto {
class dialog_result;
class t_GmPartySyncInfo;
} // namespace GmClProto

namespace jqv {

// The own party as the game server synchronises it, and the apply and invite requests whose answers
// come back as dialog results.
class PartyManager {
public:
    enum PartyEventType {
        // The own party was synchronised; dispatched with a null argument.
        kPartyEvent_Sync = 0,
    };
    using Listener = std::function<void(engine::Ref*)>;
    using Dispatcher = EventDispatcher<PartyEventType, Listener>;

    static Dispatcher::Event event;

    static PartyManager* getInstance();

    PartyManager(const PartyManager&) = delete;
    PartyManager& operator=(const PartyManager&) = delete;
    ~PartyManager();

    void initialize();
    void terminate();

    void receivePartySyncInfo(const GmClProto::t_GmPartySyncInfo& info);

    // Null until the first synchronisation.
    const std::shared_ptr<PartyInfo>& getOwnParty() const { return m_ownParty; }
    bool isPartyOwnLeader() const;
    int getOwnPartyMemberCount() const;
    bool isPartyMaxMember() const;

    // Without a game-server contract `done(false)` runs at once and no request number is used.
    void requestApplyToParty(const std::uint64_t& target, const std::uint64_t& party,
                             std::function<void(bool)> done);
    // Also false at once without an own party.
    void requestInviteToParty(const std::uint64_t& target, std::function<void(bool)> done);

    void C_GMCL_INVITE_TO_PARTY_Response(unsigned int request, const GmClProto::dialog_result& result);
    void C_GMCL_APPLY_TO_PARTY_Response(unsigned int request, const GmClProto::dialog_result& result);

    unsigned int getRequestCounter() const { return m_requestCounter; }
    std::size_t getPendingCount() const { return m_pendingAnswers.size(); }

private:
    PartyManager() = default;

    void answer(unsigned int request, const GmClProto::dialog_result& result);

    std::shared_ptr<PartyInfo> m_ownParty;
    std::unordered_map<unsigned int, std::function<void(bool)>> m_pendingAnswers;
    unsigned int m_requestCounter = 0;
};

} // namespace jqv
