/*
 * Applies the option's character count to the character manager.
 */
#include "startup/adapters/hud/HudFieldCharacters.h"

#include "character/CharacterManager.h"

#include <algorithm>

namespace jqv {

void HudFieldCharacters::setDisplayLimitOfCharacters(int count)
{
    // Clamping comes before the cast, since -1 as an unsigned value would be a huge limit instead
    // of 0.
    character::CharacterManager::getInstance().setDisplayLimitOfCharacters(
        static_cast<unsigned>(std::max(count, 0)));
}

} // namespace jqv
