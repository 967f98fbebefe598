/*
 * Releases the manager's target lock when the unlocking character is the one logged in, and
 * finishes on its first execution either way.
 */
#include "battle/BoutEventCharTargetUnlock.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"
#include "network/port/OwnPort.h"

namespace jqv {

BoutEventCharTargetUnlock::BoutEventCharTargetUnlock(BoutSystem& bout, std::uint64_t eventUid,
                                                     std::uint64_t parentEventUid, std::uint64_t time,
                                                     std::uint64_t unlockingCharacter)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_unlockingCharacter(unlockingCharacter)
{
}

bool BoutEventCharTargetUnlock::execute(std::uint64_t, float)
{
    // Another character's release must not clear the lock held here for the logged-in one.
    if (m_unlockingCharacter != FeaturePorts::get<OwnPort>().getLoginCUID()) {
        return true;
    }
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        pManager->unlockCharacter();
    }
    return true;
}

} // namespace jqv
