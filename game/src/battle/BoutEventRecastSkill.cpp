/*
 * Passes a skill's castable time to the skill selector manager and then clears the mark of a sent
 * skill request. Without a manager execute() returns false and changes nothing, so the time isn't
 * lost and can be set on a later call.
 */
#include "battle/BoutEventRecastSkill.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventRecastSkill::BoutEventRecastSkill(BoutSystem& bout, std::uint64_t eventUid,
                                           std::uint64_t parentEventUid, std::uint64_t time,
                                           std::uint64_t character, const GmClProto::t_SkillUID& skill,
                                           std::uint64_t castableTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_skill(skill),
      m_castableTime(castableTime)
{
}

bool BoutEventRecastSkill::execute(std::uint64_t, float)
{
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    if (!pManager) {
        return false;
    }
    // The character goes along with the skill, as this event doesn't check whose menu is open.
    pManager->setCastableTime(m_character, m_skill, m_castableTime, false);
    pManager->resetSkillRequestSent();
    return true;
}

} // namespace jqv
