#pragma once

#include "flash/action/PlayActionInstant.h"

namespace jqv::flash::play_action {

// Holds the player at its time.
class PauseAction final : public PlayActionInstant {
public:
    static PauseAction* create();

    void update(float t) override;
    PauseAction* clone() const override;
    PlayActionInstant* reverse() const override;
};

} // namespace jqv::flash::play_action
