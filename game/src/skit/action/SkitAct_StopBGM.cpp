/*
 * Stops the music through SoundManager and finishes in the same call; the script's arguments are
 * ignored and the player is not used.
 */
#include "skit/action/SkitAct_StopBGM.h"

#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

namespace jqv {

bool SkitAct_StopBGM::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return isPlayerReady(pPlayer);
}

bool SkitAct_StopBGM::execute(SkitEventPlayer* pPlayer)
{
    static_cast<void>(pPlayer);
    SoundManager::stopMusic(false);
    return true;
}

} // namespace jqv
