/*
 * Keeps the own party and matches answers to party requests. Synchronisation messages fill one
 * PartyInfo, and listeners are then told to read it. Apply and invite requests draw their numbers
 * from one counter and wait in one map, so both kinds of answer end in the same lookup by number.
 * A request that cannot be sent fails at once and never enters the map.
 */
#include "community_model/PartyManager.h"

#include "character/OwnManager.h"
#include "community_model/CommunityNumbers.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "protocol/login_social_field/cuid_t.h"
#include "protocol/login_social_field/dialog_result.h"
#include "protocol/login_social_field/party_id_t.h"
#include "protocol/login_social_field/t_GmPartySyncInfo.h"

namespace jqv {

namespace {

GmClProto::party_id_t partyId(std::uint64_t id)
{
    const GmClProto::t_CUID halves = community::toCUID(id);
    return GmClProto::party_id_t(halves.high, halves.low);
}

GmClProto::cuid_t cuidOf(std::uint64_t id)
{
    // The shift gives the upper 32 bits and the narrowing cast keeps the lower 32: for
    // 0x0000000500000007 the arguments are 5 and 7.
    return GmClProto::cuid_t(static_cast<unsigned>(id >> 32U), static_cast<unsigned>(id));
}

} // namespace

PartyManager::Dispatcher::Event PartyManager::event{PartyManager::kPartyEvent_Sync};

PartyManager* PartyManager::getInstance()
{
    static PartyManager s_instance;
    return &s_instance;
}

PartyManager::~PartyManager() = default;

void PartyManager::initialize()
{
    m_ownParty.reset();
}

void PartyManager::terminate()
{
    m_ownParty.reset();
}

void PartyManager::receivePartySyncInfo(const GmClProto::t_GmPartySyncInfo& info)
{
    // The object is made once and then updated in place, so whoever holds the shared pointer sees
    // later synchronisations too, until initialize() or terminate() lets go of it.
    if (!m_ownParty) {
        m_ownParty = std::make_shared<PartyInfo>();
    }
    m_ownParty->setInfo(info);
    // Dispatched after the update, so a listener that calls getOwnParty() already reads the new
    // members.
    event.dispatch(nullptr);
}

bool PartyManager::isPartyOwnLeader() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // False before the first synchronisation and also while there is no OwnManager to give the
    // login id.
    return m_ownParty && pOwn && m_ownParty->getLeaderCUID() == pOwn->getLoginCUID();
}

int PartyManager::getOwnPartyMemberCount() const
{
    return m_ownParty ? static_cast<int>(m_ownParty->getMembers().size()) : 0;
}

bool PartyManager::isPartyMaxMember() const
{
    // Compares the party's two limits, not the number of members: with both limits at 8 this is
    // true even for a party of 3.
    return m_ownParty && m_ownParty->getCurrentMemberMaxNum() == m_ownParty->getMemberMaxUpperLimit();
}

void PartyManager::requestApplyToParty(const std::uint64_t& target, const std::uint64_t& party,
                                       std::function<void(bool)> done)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        if (done) {
            done(false);
        }
        return;
    }
    const unsigned int request = m_requestCounter;
    // The callback is stored before the send, so an answer finds it however early it arrives.
    m_pendingAnswers.emplace(request, std::move(done));
    pContract->C_GMCL_APPLY_TO_PARTY(request, partyId(party), cuidOf(target));
    ++m_requestCounter;
}

void PartyManager::requestInviteToParty(const std::uint64_t& target, std::function<void(bool)> done)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // The invitation carries the own party's id, so without a synchronised party there is nothing
    // to invite to.
    if (!pContract || !m_ownParty) {
        if (done) {
            done(false);
        }
        return;
    }
    const unsigned int request = m_requestCounter;
    m_pendingAnswers.emplace(request, std::move(done));
    pContract->C_GMCL_INVITE_TO_PARTY(request, partyId(m_ownParty->getPartyUID()), cuidOf(target));
    ++m_requestCounter;
}

void PartyManager::C_GMCL_INVITE_TO_PARTY_Response(unsigned int request,
                                                   const GmClProto::dialog_result& result)
{
    answer(request, result);
}

void PartyManager::C_GMCL_APPLY_TO_PARTY_Response(unsigned int request,
                                                  const GmClProto::dialog_result& result)
{
    answer(request, result);
}

void PartyManager::answer(unsigned int request, const GmClProto::dialog_result& result)
{
    const auto found = m_pendingAnswers.find(request);
    // An unknown number, such as a second answer to the same request, is dropped without a call.
    if (found == m_pendingAnswers.end()) {
        return;
    }
    // The callback is moved out and its entry erased before the call, so it may start another
    // request, which changes the map, without disturbing this one.
    const std::function<void(bool)> done = std::move(found->second);
    m_pendingAnswers.erase(found);
    if (done) {
        done(result.value == GmClProto::dialog_result::OK);
    }
}

} // namespace jqv
