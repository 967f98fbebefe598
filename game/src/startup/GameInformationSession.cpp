/*
 * Passes the session calls on to GameInformation's static state; beginning a game also applies a
 * relogin counted earlier, once the game has begun.
 */
#include "startup/GameInformationSession.h"

#include "startup/GameInformation.h"

namespace jqv {

bool GameInformationSession::isStartedGame() const
{
    return GameInformation::isStartedGame();
}

void GameInformationSession::beginGame()
{
    GameInformation::beginGame();
    GameInformation::getReLogin().initialize();
}

void GameInformationSession::countRelogin()
{
    GameInformation::getReLogin().terminate();
}

void GameInformationSession::endGame()
{
    GameInformation::endGame();
}

} // namespace jqv
