/*
 * Applies a ratio to the castable times of the command menu, provided the menu's executor is the
 * event's character. The event is done in every case: with no manager, no selector or another
 * executor, the ratio is dropped and not kept for later.
 */
#include "battle/BoutEventRecastSkillReset.h"

#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventRecastSkillReset::BoutEventRecastSkillReset(BoutSystem& bout, std::uint64_t eventUid,
                                                     std::uint64_t parentEventUid, std::uint64_t time,
                                                     std::uint64_t character, int numerator, int denominator)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_numerator(numerator),
      m_denominator(denominator)
{
}

bool BoutEventRecastSkillReset::execute(std::uint64_t, float)
{
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    const CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    // The null test on the selector covers the manager too, since the selector is only fetched
    // through it.
    if (pSelector && pSelector->getExecutorCUID() == m_character) {
        // Both parts of the ratio are passed on as integers, so no rounding happens here.
        pManager->resetCastableTime(m_numerator, m_denominator);
    }
    return true;
}

} // namespace jqv
