/*
 * Asks the window manager to create the code input board when the entrance requests one.
 */
#include "startup/adapters/entrance/EntranceHandOverBoards.h"

#include "gui/WindowManager.h"
#include "hud/handover/HandOverCodeInputBoard.h"

namespace jqv {

void EntranceHandOverBoards::openCodeInputBoard()
{
    gui::WindowManager::createWindow<HandOverCodeInputBoard>(nullptr);
}

} // namespace jqv
