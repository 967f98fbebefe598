#pragma once

#include "engine/actions/IntervalAction.h"

namespace jqv {
class FlashPlayer;
}

namespace jqv::flash::play_action {

// A player's playing steered over a duration; on a node that is no flash player it does nothing.
class PlayActionInterval : public engine::IntervalAction {
public:
    void startWithTarget(engine::Node* pTarget) override;
    PlayActionInterval* clone() const override = 0;
    PlayActionInterval* reverse() const override = 0;

protected:
    explicit PlayActionInterval(float duration) : engine::IntervalAction(duration) {}

    FlashPlayer* getPlayer() const { return m_pPlayer; }

private:
    FlashPlayer* m_pPlayer = nullptr;
};

} // namespace jqv::flash::play_action
