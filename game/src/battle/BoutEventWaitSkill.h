#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// A wait time the server lays on one character's skills.
class BoutEventWaitSkill : public BoutEvent {
public:
    BoutEventWaitSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                       std::uint64_t time, std::uint64_t character, std::uint64_t waitTime);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventWaitSkill() override = default;

private:
    std::uint64_t m_character;
    std::uint64_t m_waitTime;
};

} // namespace jqv
