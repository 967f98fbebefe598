/*
 * Reads a sound id, an integer key and a loop flag, preloads the sound, and plays it in a single
 * execute without waiting for its end.
 */
#include "skit/action/SkitAct_PlaySE.h"

#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

namespace jqv {

bool SkitAct_PlaySE::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    std::string sound;
    std::string loop;
    if (!isPlayerReady(pPlayer) || !readArgument(arguments, position, sound) ||
        !readInt(arguments, position, m_key) || !readArgument(arguments, position, loop)) {
        return false;
    }
    m_soundId = MultiID(sound);
    m_loop = readBool(loop);
    SoundManager::preloadSound(m_soundId);
    return true;
}

bool SkitAct_PlaySE::execute(SkitEventPlayer* pPlayer)
{
    // The map is shared by the player's sound actions; a key used again replaces the handle stored
    // under it.
    pPlayer->getCommonData().playingSounds[m_key] = SoundManager::playSound(m_soundId, m_loop);
    return true;
}

} // namespace jqv
