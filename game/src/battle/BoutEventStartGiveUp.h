#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The give-up offer to the own character; it waits while the battle has no bout.
class BoutEventStartGiveUp : public BoutEvent {
public:
    BoutEventStartGiveUp(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                         std::uint64_t time, std::uint64_t character, std::uint64_t elapsedTime);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventStartGiveUp() override = default;

private:
    std::uint64_t m_character;
    std::uint64_t m_elapsedTime;
};

} // namespace jqv
