#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// A character's lives changed: the player's own lives go to the front HUD's counter, another
// character's to its name plate.
class BoutEventRemainLife : public BoutEvent {
public:
    BoutEventRemainLife(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                        std::uint64_t time, std::uint64_t character, int maximum, int remaining);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventRemainLife() override = default;

private:
    std::uint64_t m_character;
    int m_maximum;
    int m_remaining;
};

} // namespace jqv
