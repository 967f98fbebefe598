/*
 * Takes statuses off the skills in the command menu, as the counterpart of the event that plays
 * them. It acts only while the menu's executor is the event's character; otherwise the removals
 * are dropped and the event is done. Statuses are named by their own ids, so no skill or item has
 * to be looked up.
 */
#include "battle/BoutEventRemoveSkillStatusEffect.h"

#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include <utility>

namespace jqv {

BoutEventRemoveSkillStatusEffect::BoutEventRemoveSkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid,
                                                                   std::uint64_t parentEventUid,
                                                                   std::uint64_t time,
                                                                   std::uint64_t character,
                                                                   std::vector<std::uint64_t> statuses)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_statuses(std::move(statuses))
{
}

bool BoutEventRemoveSkillStatusEffect::execute(std::uint64_t, float)
{
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    const CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    // Returning true here means the event doesn't wait for the menu to appear or to change its
    // executor.
    if (!pSelector || pSelector->getExecutorCUID() != m_character) {
        return true;
    }
    for (const std::uint64_t status : m_statuses) {
        pManager->removeSkillStatus(status);
    }
    // Emptied after use, so another call would remove nothing twice.
    m_statuses.clear();
    return true;
}

} // namespace jqv
