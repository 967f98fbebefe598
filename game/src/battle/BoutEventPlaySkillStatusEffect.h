/*
 * Declares the event with its data nested in two levels: a skill carries a list of effects, and
 * the event carries a list of skills for one character. An empty list at either level simply plays
 * nothing.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "battle/BoutEvent.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include <vector>

namespace jqv {

// Status effects played once over the items of the player's skills.
class BoutEventPlaySkillStatusEffect : public BoutEvent {
public:
    // The class and id pair is used only when the picture is invalid; otherwise the picture alone
    // decides what is shown.
    struct Effect {
        std::uint32_t hitEffectClass = 0;
        std::uint32_t hitEffectId = 0;
        MultiID effect;
    };
    struct Skill {
        GmClProto::t_SkillUID skill;
        std::vector<Effect> effects;
    };

    BoutEventPlaySkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                   std::uint64_t time, std::uint64_t character, std::vector<Skill> skills);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventPlaySkillStatusEffect() override = default;

private:
    std::uint64_t m_character;
    std::vector<Skill> m_skills;
};

} // namespace jqv
