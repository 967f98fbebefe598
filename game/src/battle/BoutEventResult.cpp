/*
 * Ends a bout: it clears the arrived state of its characters, decides whether the battle goes on,
 * and starts the finishing flow with that answer. The decision can also trigger the next milestone
 * battle, so it isn't a mere query.
 */
#include "battle/BoutEventResult.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "battle/port/BattleScreensPort.h"

#include <utility>

namespace jqv {

BoutEventResult::BoutEventResult(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                 std::uint64_t time, BattleResultInfo result)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_result(std::move(result))
{
}

// Has a side effect despite being const, so it should run once per result.
bool BoutEventResult::isContinuousBattle() const
{
    if (m_result.result != BattleResultInfo::kWin) {
        return BattleSystem::isBattleResultNeedWait();
    }
    gui::Component* pMilestone = BattleSystem::getMilestone();
    if (!pMilestone) {
        return false;
    }
    // With 5 battles in total and 3 as the current count, 2 are left and the milestone is
    // triggered; at 5 of 5 nothing is triggered, yet the answer is still true.
    const int battlesLeft = BattleSystem::s_totalBattleCount - BattleSystem::s_currentBattleCount;
    if (battlesLeft > 0) {
        FeaturePorts::get<BattleScreensPort>().triggerMilestoneBattle(*pMilestone, battlesLeft);
    }
    return true;
}

bool BoutEventResult::execute(std::uint64_t, float)
{
    if (const BoutCharacterManager* pCharacters = getBout().getCharacterManager()) {
        for (const engine::RefPtr<BoutCharacter>& pCharacter : pCharacters->getCharacters()) {
            pCharacter->clearArrived();
        }
    }
    // Settled before the counter is wiped, and kept in a local for the finishing flow.
    const bool continuousBattle = isContinuousBattle();
    getBout().wipeContinuousBattleCounter();
    getBout().goToFinishFlow(continuousBattle);
    return true;
}

} // namespace jqv
