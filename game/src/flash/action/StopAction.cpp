/*
 * Stops the target player when the action updates, ignoring the progress; a clone is a new action,
 * as nothing needs copying, and the reverse plays the player.
 */
#include "flash/action/StopAction.h"

#include "flash/action/PlayAction.h"
#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

StopAction* StopAction::create()
{
    return engine::finishCreate(new StopAction, true);
}

void StopAction::update(float)
{
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->stop();
    }
}

StopAction* StopAction::clone() const
{
    return create();
}

PlayActionInstant* StopAction::reverse() const
{
    return PlayAction::create();
}

} // namespace jqv::flash::play_action
