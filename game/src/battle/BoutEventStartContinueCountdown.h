#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The countdown of the continue offer on the continue screen; it asks for the screen once and waits until it
// exists.
class BoutEventStartContinueCountdown : public BoutEvent {
public:
    BoutEventStartContinueCountdown(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                    std::uint64_t time, std::uint64_t character, std::uint64_t finishTime);

    bool execute(std::uint64_t time, float timeScale) override;
    std::uint64_t getCharacter() const { return m_character; }
    bool isScreenRequested() const { return m_screenRequested; }

protected:
    ~BoutEventStartContinueCountdown() override = default;

private:
    std::uint64_t m_character;
    std::uint64_t m_finishTime;
    bool m_screenRequested = false;
};

} // namespace jqv
