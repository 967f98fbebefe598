#pragma once

#include "battle/BoutEvent.h"

#include "protocol/battle_quest/t_SkillUID.h"

namespace jqv {

// The server's castable time of one skill; waits for the command menu's manager.
class BoutEventRecastSkill : public BoutEvent {
public:
    BoutEventRecastSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                         std::uint64_t time, std::uint64_t character, const GmClProto::t_SkillUID& skill,
                         std::uint64_t castableTime);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventRecastSkill() override = default;

private:
    std::uint64_t m_character;
    GmClProto::t_SkillUID m_skill;
    std::uint64_t m_castableTime;
};

} // namespace jqv
