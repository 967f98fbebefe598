/*
 * Declares the event that halts the continue screen's countdown, separate from the event that ends
 * the offer and gives the commands back.
 */
#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The end of the continue offer's countdown.
class BoutEventEndContinueCountdown : public BoutEvent {
public:
    BoutEventEndContinueCountdown(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                  std::uint64_t time, std::uint64_t character);

    bool execute(std::uint64_t time, float timeScale) override;
    // Carried for callers; execute works on the open screen and does not consult it.
    std::uint64_t getCharacter() const { return m_character; }

protected:
    ~BoutEventEndContinueCountdown() override = default;

private:
    std::uint64_t m_character;
};

} // namespace jqv
