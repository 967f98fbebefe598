/*
 * Closes the give-up window of one character, retrying on later calls until a bout is active.
 */
#include "battle/BoutEventEndGiveUp.h"

#include "battle/BattleSystem.h"

namespace jqv {

BoutEventEndGiveUp::BoutEventEndGiveUp(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                       std::uint64_t time, std::uint64_t character)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character)
{
}

bool BoutEventEndGiveUp::execute(std::uint64_t, float)
{
    // Initialization is tested first, so the active bout is not asked for before the battle system
    // exists.
    if (!BattleSystem::isInitialized() || !BattleSystem::getActiveBout()) {
        return false;
    }
    BattleSystem::closeGiveUpWindow(m_character);
    return true;
}

} // namespace jqv
