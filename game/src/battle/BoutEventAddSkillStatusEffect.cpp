/*
 * Passes a batch of skill statuses to the skill selector manager, provided the character is the
 * command skill selector's executor. Each skill is first resolved to the item that carries it, and
 * its statuses are then added to that item. The event finishes on its first execution, whether or
 * not it applied anything.
 */
#include "battle/BoutEventAddSkillStatusEffect.h"

#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include <utility>

namespace jqv {

BoutEventAddSkillStatusEffect::BoutEventAddSkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid,
                                                             std::uint64_t parentEventUid, std::uint64_t time,
                                                             std::uint64_t character,
                                                             std::vector<Skill> skills)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_skills(std::move(skills))
{
}

bool BoutEventAddSkillStatusEffect::execute(std::uint64_t, float)
{
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    const CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    if (!pSelector || pSelector->getExecutorCUID() != m_character) {
        return true;
    }
    for (const Skill& skill : m_skills) {
        // Looked up once per skill; all statuses of that skill share the item and the energy cost.
        const std::uint64_t item = pSelector->getItemUIDBySkillUID(skill.skill).item;
        for (const Status& status : skill.statuses) {
            pManager->addSkillStatus(status.status, item, status.releaseTime, skill.energyCost, status.icon);
        }
    }
    m_skills.clear();
    return true;
}

} // namespace jqv
