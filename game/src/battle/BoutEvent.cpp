/*
 * Keeps an event's identity and start time, and tells derived events whether a character is the
 * command skill selector's executor.
 */
#include "battle/BoutEvent.h"

#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEvent::BoutEvent(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                     std::uint64_t time)
    : m_bout(bout), m_eventUid(eventUid), m_parentEventUid(parentEventUid), m_time(time)
{
    // The creator keeps no reference, so an event must be retained before the autorelease pool
    // drains.
    autorelease();
}

bool BoutEvent::isPlayersCharacter(std::uint64_t character) const
{
    const SkillSelectorManager* pManager = m_bout.getSkillSelectorManager();
    const CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    return pSelector && pSelector->getExecutorCUID() == character;
}

} // namespace jqv
