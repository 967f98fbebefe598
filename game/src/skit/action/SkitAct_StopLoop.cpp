/*
 * Lets an effect that is playing run a number of further passes and then pause. execute finishes
 * at once; the counting happens later, in the repeat callback it leaves on the effect. The sync
 * test it installs is what a later SYNC_EFFECT asks, so that action waits for the pause.
 */
#include "skit/action/SkitAct_StopLoop.h"

#include "flash/player/FlashPlayer.h"
#include "gui/Group.h"
#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitEffect.h"

namespace jqv {

bool SkitAct_StopLoop::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_imageId) &&
           readInt(arguments, position, m_repetitions);
}

bool SkitAct_StopLoop::execute(SkitEventPlayer* pPlayer)
{
    auto* pEffect = dynamic_cast<SkitEffect*>(pPlayer->getUIParam().pImages->getChildByTag(m_imageId));
    FlashPlayer* pFlash = pEffect ? pEffect->getFlashPlayer() : nullptr;
    if (!pFlash || pFlash->getState() != FlashPlayer::kStatePlaying) {
        return true;
    }
    // The player's own count goes on; the passes count from here.
    const unsigned base = pFlash->getRepeatCount();
    const long long repetitions = m_repetitions;
    // With base 3 and 2 repetitions, a count of 4 gives 1 < 2 and seeks back to the loop frame; a
    // count of 5 gives 2 and pauses.
    pEffect->setRepeatCallback([pEffect, base, repetitions](engine::Ref*) {
        FlashPlayer* pPlaying = pEffect->getFlashPlayer();
        if (static_cast<long long>(pPlaying->getRepeatCount() - base) < repetitions) {
            pPlaying->seek(pEffect->getLoopFrameTime());
        } else {
            pPlaying->pauseAnimation();
        }
    });
    pEffect->setSyncTest([](SkitEffect* pTested) {
        return pTested->getFlashPlayer()->getState() == FlashPlayer::kStatePaused;
    });
    return true;
}

} // namespace jqv
