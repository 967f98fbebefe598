#pragma once

#include "engine/actions/InstantAction.h"

namespace jqv {
class FlashPlayer;
}

namespace jqv::flash::play_action {

// An instant step of a player's playing in an engine action sequence; on a node that is no flash
// player it does nothing.
class PlayActionInstant : public engine::InstantAction {
public:
    void startWithTarget(engine::Node* pTarget) override;
    PlayActionInstant* clone() const override = 0;
    PlayActionInstant* reverse() const override = 0;

protected:
    FlashPlayer* getPlayer() const { return m_pPlayer; }

private:
    FlashPlayer* m_pPlayer = nullptr;
};

} // namespace jqv::flash::play_action
