#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The server's penalty for staying too long: the HUD plays its notice and the stay's end moves.
class BoutEventStayTimePenalty : public BoutEvent {
public:
    BoutEventStayTimePenalty(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                             std::uint64_t time, std::uint64_t character, int endHigh, int endLow,
                             std::uint64_t penaltyTime);

    bool execute(std::uint64_t time, float timeScale) override;
    // Carried only.
    std::uint64_t getCharacterUID() const { return m_character; }
    std::uint64_t getPenaltyTime() const { return m_penaltyTime; }

protected:
    ~BoutEventStayTimePenalty() override = default;

private:
    std::uint64_t m_character;
    int m_endHigh;
    int m_endLow;
    std::uint64_t m_penaltyTime;
};

} // namespace jqv
