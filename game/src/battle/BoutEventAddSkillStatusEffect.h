/*
 * Describes a one-shot event that carries, for one character, a list of skills with the statuses
 * to put on each.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "battle/BoutEvent.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include <vector>

namespace jqv {

// Statuses put on skills of the player's items until their release times.
class BoutEventAddSkillStatusEffect : public BoutEvent {
public:
    struct Status {
        std::uint64_t status = 0;
        MultiID icon;
        std::uint64_t releaseTime = 0;
    };
    struct Skill {
        GmClProto::t_SkillUID skill;
        // Held per skill but handed over again with each of its statuses.
        std::uint32_t energyCost = 0;
        std::vector<Status> statuses;
    };

    BoutEventAddSkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                  std::uint64_t time, std::uint64_t character, std::vector<Skill> skills);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventAddSkillStatusEffect() override = default;

private:
    // Compared with the selector's executor; on a mismatch the whole batch is skipped.
    std::uint64_t m_character;
    std::vector<Skill> m_skills;
};

} // namespace jqv
