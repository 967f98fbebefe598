/*
 * Lets an action sequence stop a flash player, with playing it from the start as the reverse step.
 */
#pragma once

#include "flash/action/PlayActionInstant.h"

namespace jqv::flash::play_action {

// Stops the player.
class StopAction final : public PlayActionInstant {
public:
    static StopAction* create();

    void update(float t) override;
    StopAction* clone() const override;
    PlayActionInstant* reverse() const override;
};

} // namespace jqv::flash::play_action
