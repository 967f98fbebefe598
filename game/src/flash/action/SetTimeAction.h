#pragma once

#include "flash/action/PlayActionInstant.h"

namespace jqv::flash::play_action {

// Moves the player to a time, in seconds.
class SetTimeAction final : public PlayActionInstant {
public:
    static SetTimeAction* create(float time);

    bool initWithTime(float time);
    void update(float t) override;
    SetTimeAction* clone() const override;
    SetTimeAction* reverse() const override;
    float getTime() const { return m_time; }

private:
    float m_time = 0.0f;
};

} // namespace jqv::flash::play_action
