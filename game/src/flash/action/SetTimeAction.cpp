/*
 * Seeks the target player to a stored time when the action updates. Clone and reverse both build
 * the same seek, because the time the player had before is not remembered.
 */
#include "flash/action/SetTimeAction.h"

#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

SetTimeAction* SetTimeAction::create(float time)
{
    auto* pAction = new SetTimeAction;
    return engine::finishCreate(pAction, pAction->initWithTime(time));
}

bool SetTimeAction::initWithTime(float time)
{
    m_time = time;
    return true;
}

void SetTimeAction::update(float)
{
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->seek(m_time);
    }
}

SetTimeAction* SetTimeAction::clone() const
{
    return create(m_time);
}

SetTimeAction* SetTimeAction::reverse() const
{
    return create(m_time);
}

} // namespace jqv::flash::play_action
