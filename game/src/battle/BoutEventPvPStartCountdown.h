#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The start countdown of a PvP bout's lobby, until the countdown time.
class BoutEventPvPStartCountdown : public BoutEvent {
public:
    BoutEventPvPStartCountdown(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                               std::uint64_t time, std::uint64_t countdownTime);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventPvPStartCountdown() override = default;

private:
    std::uint64_t m_countdownTime;
};

} // namespace jqv
