/*
 * Runs the character notice manager when the HUD asks for it.
 */
#include "startup/adapters/hud/HudCharacterNotices.h"

#include "character/notice/NoticeManager.h"

namespace jqv {

void HudCharacterNotices::execute()
{
    character::NoticeManager::getInstance().execute();
}

} // namespace jqv
