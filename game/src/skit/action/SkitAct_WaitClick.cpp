/*
 * Returns false until the shared touched flag is set, then clears it so that the same touch cannot
 * end a later wait too.
 */
#include "skit/action/SkitAct_WaitClick.h"

#include "skit/SkitEventPlayer.h"

namespace jqv {

bool SkitAct_WaitClick::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return isPlayerReady(pPlayer);
}

bool SkitAct_WaitClick::execute(SkitEventPlayer* pPlayer)
{
    bool& touched = pPlayer->getUIParam().touched;
    if (!touched) {
        return false;
    }
    touched = false;
    return true;
}

} // namespace jqv
