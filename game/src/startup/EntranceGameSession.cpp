/*
 * Forwards the entrance's calls for preparing and ending a game to GameInformation's static
 * functions.
 */
#include "startup/EntranceGameSession.h"

#include "startup/GameInformation.h"

namespace jqv {

void EntranceGameSession::initializeForPreBeginGame()
{
    GameInformation::initializeForPreBeginGame();
}

void EntranceGameSession::endGame()
{
    GameInformation::endGame();
}

} // namespace jqv
