/*
 * Passes one character's wait time to the skill selector and finishes at once. Without a selector
 * manager the wait time is dropped, since execute returns true either way and is not called again.
 */
#include "battle/BoutEventWaitSkill.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventWaitSkill::BoutEventWaitSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                       std::uint64_t time, std::uint64_t character, std::uint64_t waitTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_waitTime(waitTime)
{
}

bool BoutEventWaitSkill::execute(std::uint64_t, float)
{
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        pManager->setWaitTime(m_character, m_waitTime);
    }
    return true;
}

} // namespace jqv
