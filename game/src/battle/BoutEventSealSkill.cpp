/*
 * Hands each seal to the skill selector manager with its character and release time. Without a
 * manager the seals are dropped and the event is done, unlike the recast event, which waits for
 * one.
 */
#include "battle/BoutEventSealSkill.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

#include <utility>

namespace jqv {

BoutEventSealSkill::BoutEventSealSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                       std::uint64_t time, std::uint64_t character, std::vector<Seal> seals)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_seals(std::move(seals))
{
}

bool BoutEventSealSkill::execute(std::uint64_t, float)
{
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        for (const Seal& seal : m_seals) {
            // Each skill has its own release time, so seals from one event can end at different
            // times.
            pManager->setSkillSealed(m_character, seal.skill, seal.releaseTime);
        }
    }
    return true;
}

} // namespace jqv
