/*
 * Declares the event that carries the seals of one character, each a skill paired with its release
 * time.
 */
#pragma once

#include "battle/BoutEvent.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include <vector>

namespace jqv {

// Seals skills of one character until their release times.
class BoutEventSealSkill : public BoutEvent {
public:
    // The release time belongs to the single seal, not to the event, and is zero unless set.
    struct Seal {
        GmClProto::t_SkillUID skill;
        std::uint64_t releaseTime = 0;
    };

    BoutEventSealSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                       std::uint64_t time, std::uint64_t character, std::vector<Seal> seals);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventSealSkill() override = default;

private:
    std::uint64_t m_character;
    std::vector<Seal> m_seals;
};

} // namespace jqv
