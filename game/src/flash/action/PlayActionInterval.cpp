/*
 * Looks the player up once per start, after the base class has taken the target.
 */
#include "flash/action/PlayActionInterval.h"

#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

void PlayActionInterval::startWithTarget(engine::Node* pTarget)
{
    engine::IntervalAction::startWithTarget(pTarget);
    m_pPlayer = dynamic_cast<FlashPlayer*>(pTarget);
}

} // namespace jqv::flash::play_action
