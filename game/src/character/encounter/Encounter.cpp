/*
 * Asks the server for a battle when the own character touches the encounter's shape, then holds
 * back further requests until the answer allows one. The frame call runs the retry timer and the
 * touch tests, while the response arrives separately and changes the flags that the next frame
 * reads. m_requesting keeps a lasting touch from sending a request on every frame.
 */
#include "character/encounter/Encounter.h"

#include "base/logging/Log.h"
#include "character/encounter/Judge.h"
#include "character/encounter/Setting.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/battle/BattleEntry_Response.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

namespace jqv::character::encounter {

namespace {

// Lies below zero, so updateWaitTime takes it for "no wait running" and returns at once.
constexpr float kWaitEnded = -1000.0f;

enum EntryResult : int { kSuccess = 0, kError = 1, kRetryable = 2 };

} // namespace

Encounter::Encounter(const EncounterInitializeParam& param, std::uint32_t symbolID)
    : EncounterBase(param), m_symbolID(symbolID)
{
    if (param.objectUID == 0) {
        setEnabled(false);
    }
}

void Encounter::checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t /*direction*/,
                                 const std::shared_ptr<shape::ShapeBase>& pShape)
{
    // The UID is tested again here, so setEnabled(true) cannot bring an encounter without an
    // object to life.
    if (!Setting::isAllowEncount() || !isEnabled() || m_error || getParam().objectUID == 0) {
        return;
    }
    // Must run before the m_requesting test, since the end of the wait is what clears that flag.
    // The same frame may then already ask again.
    updateWaitTime(dt);
    if (m_requesting) {
        return;
    }
    if (judge::checkEntryState(m_entryState) && judge::checkQuestState() &&
        judge::checkDistanceToSelfPlayer(getParam().type, pShape)) {
        requestBattleEntry(position);
    }
}

void Encounter::receiveBattleEntryResponse(BattleEntry_Response* pAnswer)
{
    if (pAnswer == nullptr) {
        return;
    }
    switch (pAnswer->result) {
    // m_requesting stays set, so a touch that goes on sends no second request.
    case kSuccess:
        log::push(log::Character, log::Debug, "Encounter entry success");
        break;
    case kError:
        log::push(log::Character, log::Verbose, "Encounter entry error");
        // Blocks checkBattleEntry until setEntryState clears it, even though m_requesting is
        // released here.
        m_error = true;
        m_requesting = false;
        break;
    case kRetryable:
        log::push(log::Character, log::Verbose, "Encounter entry retryable");
        // m_requesting stays set until this runs out. With frames of 0.4 s the timer goes 1.0,
        // 0.6, 0.2, -0.2, so the third frame frees the request.
        m_retryTimer = kRetryWait;
        break;
    default:
        log::push(log::Character, log::Warning, "Encounter entry unknown result");
        break;
    }
}

void Encounter::setEntryState(std::uint32_t state)
{
    m_error = false;
    m_entryState = state;
}

void Encounter::updateWaitTime(float dt)
{
    if (m_retryTimer <= 0.0f) {
        return;
    }
    m_retryTimer -= dt;
    if (m_retryTimer <= 0.0f) {
        log::push(log::Character, log::Verbose, "Encounter wait end");
        m_requesting = false;
        m_retryTimer = kWaitEnded;
    }
}

void Encounter::requestBattleEntry(const engine::Vec2& position)
{
    log::push(log::Character, log::Debug, "Encounter::requestBattleEntry");
    m_requesting = true;
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return;
    }
    pContract->C_GMCL_BATTLE_ENTRY_REQ(
        GmClProto::t_AreaUID(), GmClProto::t_MapPos(position.x, position.y), 0,
        GmClProto::pairFromUInt64<GmClProto::t_SymbolUID>(getParam().objectUID), m_symbolID);
}

} // namespace jqv::character::encounter
