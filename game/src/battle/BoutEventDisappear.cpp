/*
 * Takes a character out of the bout in a single execute call: its production starts, it goes into
 * the terminate state, and its cached entry may be released.
 */
#include "battle/BoutEventDisappear.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"

namespace jqv {

BoutEventDisappear::BoutEventDisappear(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                       std::uint64_t time, unsigned productionId, std::uint64_t character)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_productionId(productionId), m_character(character)
{
}

bool BoutEventDisappear::execute(std::uint64_t, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    // Without a manager the event is tried again later, whereas a character that is already gone
    // completes it.
    if (!pCharacters) {
        return false;
    }
    BoutCharacter* pCharacter = pCharacters->getCharacterByCUID(m_character);
    if (!pCharacter) {
        return true;
    }
    // The production is optional; when none can be made the character still leaves.
    if (BattleProductionPlayer* pPlayer =
            BattleProductionPlayer::create(static_cast<int>(m_productionId), pCharacter, true)) {
        pPlayer->play(0.0f);
    }
    pCharacter->changeTerminateState();
    // A player character leaving at the end of a bout keeps its avatar for the next bout.
    if (!getBout().isFinished() || pCharacter->isEnemyObject()) {
        BattleSystem::uncacheCharacter(m_character);
    }
    return true;
}

} // namespace jqv
