/*
 * Describes a one-shot event that refers to a charge by event id, not by pointer, so the charge
 * may be gone by then.
 */
#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// Ends a charge that no execution follows.
class BoutEventCancelChargeSkill : public BoutEvent {
public:
    BoutEventCancelChargeSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                               std::uint64_t time, std::uint64_t chargeEventUid);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventCancelChargeSkill() override = default;

private:
    std::uint64_t m_chargeEventUid;
};

} // namespace jqv
