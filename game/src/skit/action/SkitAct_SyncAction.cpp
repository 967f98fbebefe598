/*
 * Holds the script by returning false from execute for as long as the player reports a command
 * playing.
 */
#include "skit/action/SkitAct_SyncAction.h"

#include "skit/SkitEventPlayer.h"

namespace jqv {

bool SkitAct_SyncAction::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return isPlayerReady(pPlayer);
}

bool SkitAct_SyncAction::execute(SkitEventPlayer* pPlayer)
{
    return !pPlayer->isCommandPlaying();
}

} // namespace jqv
