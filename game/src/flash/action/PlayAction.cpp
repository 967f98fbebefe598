/*
 * Starts the target player when the action updates, ignoring the progress; with no state to copy,
 * a clone is a new action, and the reverse stops the player.
 */
#include "flash/action/PlayAction.h"

#include "flash/action/StopAction.h"
#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

PlayAction* PlayAction::create()
{
    return engine::finishCreate(new PlayAction, true);
}

void PlayAction::update(float)
{
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->play();
    }
}

PlayAction* PlayAction::clone() const
{
    return create();
}

PlayActionInstant* PlayAction::reverse() const
{
    return StopAction::create();
}

} // namespace jqv::flash::play_action
