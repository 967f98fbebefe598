/*
 * Turns the map axes by 45 degrees and flattens them: a tile step of 62.2 along x moves the screen
 * point by (44, -22), along z by (44, 22).
 */
#include "field/Isometric.h"

namespace jqv {

engine::Vec2 Isometric::mapToScreen(const Vector3& position)
{
    return engine::Vec2(position.z * kSin45 + position.x * kCos45,
                        (kCos45 * position.z - position.x * kSin45) * kSin30 + position.y * kCos30);
}

Vector3 Isometric::screenToMap(const engine::Vec2& point)
{
    return Vector3(screenToMapX(point.x, point.y), 0.0f, screenToMapZ(point.x, point.y));
}

} // namespace jqv
