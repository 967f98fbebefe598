/*
 * Maps the session port onto GameInformation's static state; beginGame also initializes the
 * re-login object, the same one that countRelogin terminates.
 */
#include "startup/adapters/network/NetworkGameSession.h"

#include "startup/GameInformation.h"

namespace jqv {

bool NetworkGameSession::isStartedGame() const
{
    return GameInformation::isStartedGame();
}

void NetworkGameSession::beginGame()
{
    GameInformation::beginGame();
    GameInformation::getReLogin().initialize();
}

void NetworkGameSession::countRelogin()
{
    GameInformation::getReLogin().terminate();
}

void NetworkGameSession::endGame()
{
    GameInformation::endGame();
}

} // namespace jqv
