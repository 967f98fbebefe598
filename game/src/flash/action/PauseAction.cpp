/*
 * Pauses the target player when the action updates, whatever the progress; a clone is just a new
 * action, as the class adds no state, and the reverse resumes.
 */
#include "flash/action/PauseAction.h"

#include "flash/action/ResumeAction.h"
#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

PauseAction* PauseAction::create()
{
    return engine::finishCreate(new PauseAction, true);
}

void PauseAction::update(float)
{
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->pauseAnimation();
    }
}

PauseAction* PauseAction::clone() const
{
    return create();
}

PlayActionInstant* PauseAction::reverse() const
{
    return ResumeAction::create();
}

} // namespace jqv::flash::play_action
