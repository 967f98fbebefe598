/*
 * Looks the target up by CUID on every call, so it holds no pointer that could dangle, and skips
 * the square root because squared distances sort in the same order.
 */
#include "character/DistanceFromTargetCharacter.h"

#include "character/Character.h"
#include "character/CharacterManager.h"

namespace jqv::character {

float DistanceFromTargetCharacter::operator()(const std::shared_ptr<Character>& pCharacter) const
{
    const Character* pTarget = CharacterManager::getInstance().getCharacter(m_cuid);
    if (pCharacter == nullptr || pTarget == nullptr) {
        return 0.0f;
    }
    const engine::Vec2 difference = pCharacter->getPosition() - pTarget->getPosition();
    return difference.x * difference.x + difference.y * difference.y;
}

} // namespace jqv::character
