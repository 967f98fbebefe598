/*
 * Runs the own character's PvP exchange as a state machine. In kIdle each frame looks for a
 * touching player of another team and sends a challenge; the server's answer then leads to
 * kAccepted or to a short kWaiting, and the result to kDecided or back to kWaiting. A challenge
 * from another player can enter kAccepted directly. m_targetCUID names the opponent of the current
 * exchange, and messages about other players are dropped by comparing with it.
 */
#include "character/encounter/EncounterPvP.h"

#include "base/time/GameTimer.h"
#include "character/Character.h"
#include "character/CharacterPvPInfo.h"
#include "character/encounter/Judge.h"
#include "character/encounter/Setting.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/PvPBattleEntryResult.h"
#include "network/battle/PvPBattleEntry_Response.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/runtime/PairValue.h"

#include <cmath>
#include <limits>

namespace jqv::character::encounter {

namespace {

// Sent with requests and confirmations, converted from the game timer to the protocol's pair form.
GmClProto::time_t serverTime()
{
    return GmClProto::pairFromUInt64<GmClProto::time_t>(static_cast<std::uint64_t>(GameTimer::getTime()));
}

} // namespace

EncounterPvP::EncounterPvP(const EncounterInitializeParam& param, std::uint64_t ownTeamUID)
    : EncounterBase(param), m_ownTeamUID(ownTeamUID)
{
}

void EncounterPvP::checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t direction,
                                    const std::shared_ptr<shape::ShapeBase>& pShape)
{
    if (!Setting::isAllowEncount()) {
        return;
    }
    switch (m_state) {
    case kIdle: {
        if (!judge::checkQuestState()) {
            return;
        }
        // A local copy lets the predicate capture the team by value instead of capturing this.
        const std::uint64_t ownTeam = m_ownTeamUID;
        const std::shared_ptr<Character> pTarget = judge::checkDistanceToPlayers(
            getParam().type,
            [ownTeam](const Character& player) {
                const std::shared_ptr<CharacterPvPInfo> pInfo = player.getPvPInfo();
                // Players without PvP info are passed over, as are those of the own team.
                return pInfo != nullptr && pInfo->getTeamUID() != ownTeam;
            },
            pShape);
        if (pTarget != nullptr) {
            // Stored before the request goes out, because the response is matched against it.
            m_targetCUID = pTarget->getCUID();
            requestBattleEntry(position, direction, *pTarget);
        }
        break;
    }
    case kAccepted:
    case kWaiting:
        updateWaitState(dt);
        break;
    // kRequested waits for the response, and kDecided is final: no method here leaves it.
    default:
        break;
    }
}

void EncounterPvP::receivePvPBattleEntryReponse(PvPBattleEntry_Response* pAnswer)
{
    // Only the answer to the pending challenge counts. If a challenge by someone else was accepted
    // meanwhile, the state is kAccepted and the late answer is ignored.
    if (pAnswer == nullptr || m_state != kRequested || pAnswer->opponentUid != m_targetCUID) {
        return;
    }
    if (pAnswer->result != 0) {
        wait(kWaiting, kFailureWait);
    } else {
        // The timeout limits the wait for the result; when it runs out, updateWaitState returns to
        // kIdle.
        wait(kAccepted, Setting::pvpBattleEntryTimeout());
    }
}

void EncounterPvP::receivePvPBattleEntryConfirm(PvPBattleEntryConfirm* pRequest)
{
    if (pRequest == nullptr) {
        return;
    }
    const bool accepted = isAcceptableBattleEntry(pRequest->requesterUid);
    // A refusal leaves the own exchange as it was, so that a refused challenger cannot stall it.
    if (accepted) {
        // Zero turns the timer off, so an exchange accepted here waits for its result without a
        // limit. It also discards what was left of a failure wait.
        m_waitTime = 0.0f;
        m_targetCUID = pRequest->requesterUid;
        m_state = kAccepted;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return;
    }
    // Sent for refusals too, and it returns the requester's own request time along with the
    // current one.
    pContract->S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ_Response(
        GmClProto::pairFromUInt64<GmClProto::ObjectUID>(pRequest->requesterUid), accepted ? kAccept : kRefuse,
        GmClProto::pairFromUInt64<GmClProto::time_t>(pRequest->encounterRequestTime), serverTime());
}

void EncounterPvP::receivePvPBattleEntryResult(PvPBattleEntryResult* pResult)
{
    // The target may appear on either side of the result, depending on who challenged whom. After
    // a timeout the target is 0, so a late result for the former opponent no longer matches.
    if (pResult == nullptr || m_state == kDecided ||
        (pResult->objectUid != m_targetCUID && pResult->requesterUid != m_targetCUID)) {
        return;
    }
    if (pResult->result != 0) {
        wait(kWaiting, kFailureWait);
    } else {
        m_state = kDecided;
    }
}

// Decides without changing anything. A free or waiting character takes any challenger, one in an
// exchange only its present target, and a decided one nobody.
bool EncounterPvP::isAcceptableBattleEntry(std::uint64_t cuid) const
{
    if (!judge::checkQuestState()) {
        return false;
    }
    switch (m_state) {
    case kIdle:
    case kWaiting:
        return true;
    case kRequested:
    case kAccepted:
        // Both sides asked at once.
        return cuid == m_targetCUID;
    default:
        return false;
    }
}

void EncounterPvP::requestBattleEntry(const engine::Vec2& position, std::uint32_t direction,
                                      const Character& target)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract != nullptr) {
        const std::shared_ptr<CharacterPvPInfo> pInfo = target.getPvPInfo();
        // The search has already required PvP info, so 0 is just the fallback for a target that
        // has none.
        const std::uint64_t opponentTeam = pInfo != nullptr ? pInfo->getTeamUID() : 0;
        pContract->C_GMCL_PVP_BATTLE_ENTRY_REQ(
            GmClProto::pairFromUInt64<GmClProto::t_AreaUID>(getParam().areaUID),
            GmClProto::t_MapPos(position.x, position.y), static_cast<int>(direction),
            GmClProto::pairFromUInt64<GmClProto::ObjectUID>(target.getCUID()),
            GmClProto::pairFromUInt64<GmClProto::t_PvPTeamUID>(m_ownTeamUID),
            GmClProto::pairFromUInt64<GmClProto::t_PvPTeamUID>(opponentTeam), serverTime());
    }
    m_state = kRequested;
}

// Counts down for both timed states. Whether a failure wait or an accepted entry expires, the
// exchange is dropped and the search starts afresh on the next frame.
void EncounterPvP::updateWaitState(float dt)
{
    // A timer of zero is an untimed wait.
    if (std::fabs(m_waitTime) <= std::numeric_limits<float>::epsilon()) {
        return;
    }
    m_waitTime -= dt;
    if (m_waitTime <= 0.0f) {
        resetState();
    }
}

void EncounterPvP::resetState()
{
    m_state = kIdle;
    m_waitTime = 0.0f;
    m_targetCUID = 0;
}

// Leaves m_targetCUID alone, so a result for the same opponent is still recognised during the
// wait.
void EncounterPvP::wait(int state, float seconds)
{
    m_state = state;
    m_waitTime = seconds;
}

} // namespace jqv::character::encounter
