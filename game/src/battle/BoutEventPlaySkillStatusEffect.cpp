/*
 * Shows status effects on the skill items of the command menu, if that menu currently belongs to
 * the event's character. Each skill is resolved to its item through the selector, then each effect
 * goes to the manager either as a picture on the item or as an anti-effect mark. A missing menu or
 * another executor ends the event at once instead of making it wait.
 */
#include "battle/BoutEventPlaySkillStatusEffect.h"

#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include <utility>

namespace jqv {

BoutEventPlaySkillStatusEffect::BoutEventPlaySkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid,
                                                               std::uint64_t parentEventUid,
                                                               std::uint64_t time, std::uint64_t character,
                                                               std::vector<Skill> skills)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_skills(std::move(skills))
{
}

bool BoutEventPlaySkillStatusEffect::execute(std::uint64_t, float)
{
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    const CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    // A selector exists only if the manager did, so passing this check also makes pManager usable
    // below.
    if (!pSelector || pSelector->getExecutorCUID() != m_character) {
        return true;
    }
    for (const Skill& skill : m_skills) {
        // Looked up once per skill; pictures are addressed by item, while anti-effect marks are
        // addressed by the skill itself.
        const std::uint64_t item = pSelector->getItemUIDBySkillUID(skill.skill).item;
        for (const Effect& effect : skill.effects) {
            // An effect without a picture is the item bar's anti-effect mark.
            if (effect.effect.isValid()) {
                pManager->playSkillStatus(item, effect.effect);
            } else {
                pManager->setAntiEffect(skill.skill, static_cast<int>(effect.hitEffectClass),
                                        static_cast<int>(effect.hitEffectId));
            }
        }
    }
    // The effects are meant to play once, so a further call would find nothing left to show.
    m_skills.clear();
    return true;
}

} // namespace jqv
