/*
 * Hands the music stored in the player back to SoundManager, with half the common fade base as
 * fade value, and finishes in the same call.
 */
#include "skit/action/SkitAct_ReopenBGM.h"

#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

namespace jqv {

bool SkitAct_ReopenBGM::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return isPlayerReady(pPlayer);
}

bool SkitAct_ReopenBGM::execute(SkitEventPlayer* pPlayer)
{
    SoundManager::playMusicAfterFade(pPlayer->getMusicToRestore(),
                                     pPlayer->getCommonData().musicFadeBase / 2.0F, true);
    return true;
}

} // namespace jqv
