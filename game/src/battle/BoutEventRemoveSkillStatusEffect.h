/*
 * Declares the event, which keeps one character and the ids of the statuses to remove.
 */
#pragma once

#include "battle/BoutEvent.h"

#include <vector>

namespace jqv {

// Statuses taken off skills of the player's items.
class BoutEventRemoveSkillStatusEffect : public BoutEvent {
public:
    // The list is taken by value and moved into the event, so a caller that passes a temporary
    // pays for no copy.
    BoutEventRemoveSkillStatusEffect(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                     std::uint64_t time, std::uint64_t character,
                                     std::vector<std::uint64_t> statuses);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventRemoveSkillStatusEffect() override = default;

private:
    std::uint64_t m_character;
    std::vector<std::uint64_t> m_statuses;
};

} // namespace jqv
