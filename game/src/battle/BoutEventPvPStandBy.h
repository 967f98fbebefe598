#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The stand-by phase of a PvP bout: the bout opens its lobby until the stand-by time.
class BoutEventPvPStandBy : public BoutEvent {
public:
    BoutEventPvPStandBy(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                        std::uint64_t time, std::uint64_t standByTime);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventPvPStandBy() override = default;

private:
    std::uint64_t m_standByTime;
};

} // namespace jqv
