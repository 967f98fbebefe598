#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// Scales every recast of the player's skills by the server's ratio.
class BoutEventRecastSkillReset : public BoutEvent {
public:
    BoutEventRecastSkillReset(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                              std::uint64_t time, std::uint64_t character, int numerator, int denominator);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventRecastSkillReset() override = default;

private:
    std::uint64_t m_character;
    int m_numerator;
    int m_denominator;
};

} // namespace jqv
