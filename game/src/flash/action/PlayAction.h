#pragma once

#include "flash/action/PlayActionInstant.h"

namespace jqv::flash::play_action {

// Plays the player from its start.
class PlayAction final : public PlayActionInstant {
public:
    static PlayAction* create();

    void update(float t) override;
    PlayAction* clone() const override;
    PlayActionInstant* reverse() const override;
};

} // namespace jqv::flash::play_action
