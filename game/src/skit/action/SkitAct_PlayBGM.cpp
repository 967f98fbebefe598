/*
 * Reads a music id and a loop flag, preloads the music while the script is read, and starts the
 * change in a single execute.
 */
#include "skit/action/SkitAct_PlayBGM.h"

#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

namespace jqv {

bool SkitAct_PlayBGM::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    std::string music;
    std::string loop;
    if (!isPlayerReady(pPlayer) || !readArgument(arguments, position, music) ||
        !readArgument(arguments, position, loop)) {
        return false;
    }
    m_musicId = MultiID(music);
    m_loop = readBool(loop);
    SoundManager::preloadMusic(m_musicId);
    return true;
}

bool SkitAct_PlayBGM::execute(SkitEventPlayer* pPlayer)
{
    // Half the shared base is passed on: 3.0 gives 1.5. The script does not wait for the fade.
    SoundManager::playMusicAfterFade(m_musicId, pPlayer->getCommonData().musicFadeBase / 2.0F, m_loop);
    return true;
}

} // namespace jqv
