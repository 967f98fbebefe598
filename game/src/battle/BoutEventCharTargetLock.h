/*
 * Describes a one-shot event that pairs the character doing the locking with its target.
 */
#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The server locks the logged-in character's target.
class BoutEventCharTargetLock : public BoutEvent {
public:
    BoutEventCharTargetLock(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                            std::uint64_t time, std::uint64_t lockingCharacter, std::uint64_t target);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventCharTargetLock() override = default;

private:
    // Decides whether the event applies; only the target is passed on to the manager.
    std::uint64_t m_lockingCharacter;
    std::uint64_t m_target;
};

} // namespace jqv
