/*
 * Resumes the target player when the action updates, whatever the progress; a clone is a new
 * action because there are no settings to carry over, and the reverse pauses.
 */
#include "flash/action/ResumeAction.h"

#include "flash/action/PauseAction.h"
#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

ResumeAction* ResumeAction::create()
{
    return engine::finishCreate(new ResumeAction, true);
}

void ResumeAction::update(float)
{
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->resumeAnimation();
    }
}

ResumeAction* ResumeAction::clone() const
{
    return create();
}

PlayActionInstant* ResumeAction::reverse() const
{
    return PauseAction::create();
}

} // namespace jqv::flash::play_action
