/*
 * Opens the give-up window for the character once a bout is active, and finishes; until then
 * execute returns false and changes nothing.
 */
#include "battle/BoutEventStartGiveUp.h"

#include "battle/BattleSystem.h"

namespace jqv {

BoutEventStartGiveUp::BoutEventStartGiveUp(BoutSystem& bout, std::uint64_t eventUid,
                                           std::uint64_t parentEventUid, std::uint64_t time,
                                           std::uint64_t character, std::uint64_t elapsedTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_elapsedTime(elapsedTime)
{
}

bool BoutEventStartGiveUp::execute(std::uint64_t, float)
{
    // Initialization is tested first, so the active bout is not asked for before the system
    // exists.
    if (!BattleSystem::isInitialized() || !BattleSystem::getActiveBout()) {
        return false;
    }
    BattleSystem::popUpGiveUpWindow(m_character, m_elapsedTime);
    return true;
}

} // namespace jqv
