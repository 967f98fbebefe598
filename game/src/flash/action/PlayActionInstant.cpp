/*
 * Casts the target once at each start and keeps the result for the updates that follow.
 */
#include "flash/action/PlayActionInstant.h"

#include "flash/player/FlashPlayer.h"

namespace jqv::flash::play_action {

void PlayActionInstant::startWithTarget(engine::Node* pTarget)
{
    engine::InstantAction::startWithTarget(pTarget);
    m_pPlayer = dynamic_cast<FlashPlayer*>(pTarget);
}

} // namespace jqv::flash::play_action
