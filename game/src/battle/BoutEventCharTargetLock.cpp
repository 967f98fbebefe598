/*
 * Locks the manager's target when the locking character is the one logged in, and finishes on its
 * first execution either way.
 */
#include "battle/BoutEventCharTargetLock.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"
#include "network/port/OwnPort.h"

namespace jqv {

BoutEventCharTargetLock::BoutEventCharTargetLock(BoutSystem& bout, std::uint64_t eventUid,
                                                 std::uint64_t parentEventUid, std::uint64_t time,
                                                 std::uint64_t lockingCharacter, std::uint64_t target)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_lockingCharacter(lockingCharacter), m_target(target)
{
}

bool BoutEventCharTargetLock::execute(std::uint64_t, float)
{
    // Locks made by other characters are ignored, since the selector manager serves the local
    // player's own choice.
    if (m_lockingCharacter != FeaturePorts::get<OwnPort>().getLoginCUID()) {
        return true;
    }
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        pManager->lockCharacter(m_target);
    }
    return true;
}

} // namespace jqv
