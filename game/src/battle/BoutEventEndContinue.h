#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The end of the continue offer: the continue screen fades out and the player's commands resume.
class BoutEventEndContinue : public BoutEvent {
public:
    BoutEventEndContinue(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                         std::uint64_t time, std::uint64_t character);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventEndContinue() override = default;

private:
    std::uint64_t m_character;
};

} // namespace jqv
