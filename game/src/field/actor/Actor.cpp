/*
 * Moves an actor along its mover's path and turns it to face the way it went. Each update steps
 * the mover, copies its point into the map position, derives a unit direction from the difference
 * and converts that to whole degrees. Nothing happens without a mover or once it has arrived.
 */
#include "field/actor/Actor.h"

#include "base/utility/MathUtility.h"
#include "field/move/Mover.h"
#include "field/move/MoverComplyPath.h"

#include <cmath>

namespace jqv {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegreesPerRadian = 57.29578f;

// The horizontal part of a vector at unit length; false for the zero vector.
bool horizontalUnit(const Vector3& vector, Vector3& unit)
{
    const float length = std::sqrt(vector.x * vector.x + vector.z * vector.z);
    // Written as a negation so that a NaN length is refused as well as zero.
    if (!(length > 0.0f)) {
        return false;
    }
    unit = Vector3(vector.x / length, 0.0f, vector.z / length);
    return true;
}

} // namespace

Actor::Actor(std::int32_t /*kind*/) : m_pMover(std::make_shared<MoverComplyPath>())
{
}

Actor::~Actor() = default;

bool Actor::isMoving() const
{
    return m_pMover && !m_pMover->isArrived();
}

void Actor::update(float dt)
{
    if (!isMoving()) {
        return;
    }
    updateDirection(updateMovement(dt));
}

Vector3 Actor::updateMovement(float dt)
{
    const Vector3 old = m_position;
    m_pMover->updatePosition(dt);
    const engine::Vec2& current = m_pMover->getCurrentPoint();
    // The mover works in two dimensions: its y is the map's z, and the height is set to 0.
    m_position = Vector3(current.x, 0.0f, current.y);
    const Vector3 moved(m_position.x - old.x, m_position.y - old.y, m_position.z - old.z);
    if (!horizontalUnit(moved, m_moveDirection)) {
        m_moveDirection = Vector3();
    }
    return m_moveDirection;
}

bool Actor::directionOf(const Vector3& direction, std::uint32_t& degrees)
{
    Vector3 unit;
    if (!horizontalUnit(direction, unit)) {
        return false;
    }
    // Movement along +z gives 0 degrees and along +x gives 90.
    const float angle = adjustRadianTo2PI(std::atan2(unit.z, -unit.x) - kPi / 2.0f);
    const float product = angle * kDegreesPerRadian;
    // The remainder turns an angle that rounds up to 360 into 0.
    degrees = static_cast<std::uint32_t>(std::floor(static_cast<double>(product) + 0.5)) % 360u;
    return true;
}

void Actor::updateDirection(const Vector3& moveDirection)
{
    std::uint32_t degrees = 0;
    // A step without horizontal movement leaves the facing as it was.
    if (directionOf(moveDirection, degrees)) {
        setDirection(degrees);
    }
}

} // namespace jqv
