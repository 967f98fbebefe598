/*
 * Describes a one-shot event that needs only the character, because unlocking takes no target.
 */
#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The server releases the logged-in character's target lock.
class BoutEventCharTargetUnlock : public BoutEvent {
public:
    BoutEventCharTargetUnlock(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                              std::uint64_t time, std::uint64_t unlockingCharacter);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventCharTargetUnlock() override = default;

private:
    // Matched against the login id when the event executes, not when it is made.
    std::uint64_t m_unlockingCharacter;
};

} // namespace jqv
