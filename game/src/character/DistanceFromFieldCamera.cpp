#include "character/DistanceFromFieldCamera.h"

#include "character/Character.h"
#include "field/input/FieldManipulator.h"

namespace jqv::character {

DistanceFromFieldCamera::DistanceFromFieldCamera(field::FieldManipulator* pManipulator)
    : m_pManipulator(pManipulator)
{
}

float DistanceFromFieldCamera::operator()(const std::shared_ptr<Character>& pCharacter) const
{
    if (pCharacter == nullptr || m_pManipulator == nullptr) {
        return 0.0f;
    }
    // The camera moves the map the other way, so the view's middle is its negated position.
    const engine::Vec2 difference = pCharacter->getPosition() + m_pManipulator->getCameraPosition();
    return difference.x * difference.x + difference.y * difference.y;
}

} // namespace jqv::character
