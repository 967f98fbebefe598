#include "startup/adapters/entrance/EntranceGameSession.h"

#include "network/login/Login.h"
#include "startup/GameInformation.h"

namespace jqv {

void EntranceGameSession::initializeForPreBeginGame()
{
    GameInformation::initializeForPreBeginGame();
}

void EntranceGameSession::endGame()
{
    // The loss that failed the download may have started a relogin too; it would end the game a
    // second time, or log in behind the host selector.
    if (login::isExecuting()) {
        login::forceStop();
    }
    GameInformation::endGame();
}

} // namespace jqv
