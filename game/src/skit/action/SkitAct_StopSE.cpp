/*
 * Looks the key up in the map of playing sounds that the player's common data shares, and stops
 * the sound found there.
 */
#include "skit/action/SkitAct_StopSE.h"

#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

#include <map>

namespace jqv {

bool SkitAct_StopSE::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_key);
}

bool SkitAct_StopSE::execute(SkitEventPlayer* pPlayer)
{
    std::map<int, unsigned>& sounds = pPlayer->getCommonData().playingSounds;
    const auto found = sounds.find(m_key);
    if (found != sounds.end()) {
        SoundManager::stopSound(found->second);
        // The entry goes with the sound, so a second stop under the same key finds nothing and
        // simply finishes.
        sounds.erase(found);
    }
    return true;
}

} // namespace jqv
