#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The end of the give-up offer; it waits while the battle has no bout.
class BoutEventEndGiveUp : public BoutEvent {
public:
    BoutEventEndGiveUp(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                       std::uint64_t time, std::uint64_t character);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventEndGiveUp() override = default;

private:
    std::uint64_t m_character;
};

} // namespace jqv
