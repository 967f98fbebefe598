/*
 * Declares an event that keeps only the character's uid and a production id, so the character is
 * looked up when the event runs and may be gone by then.
 */
#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// A character leaving the bout with its production.
class BoutEventDisappear : public BoutEvent {
public:
    BoutEventDisappear(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                       std::uint64_t time, unsigned productionId, std::uint64_t character);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventDisappear() override = default;

private:
    unsigned m_productionId;
    std::uint64_t m_character;
};

} // namespace jqv
