/*
 * Carries out camera, tile and marker requests on a Field it does not own. Camera calls check for
 * the field and its camera first, and otherwise do nothing or return a neutral value. updateCamera
 * acts on the current behaviour: Free leaves the camera alone, Approach blends from a stored start
 * towards the target, and Follow looks straight at it. Approach turns into Follow by itself once
 * the blend is nearly complete. Results of a move come back through a callback that places the
 * marker.
 */
#include "field/input/FieldManipulator.h"

#include "field/Field.h"
#include "field/FieldConstant.h"
#include "field/camera/Camera.h"
#include "field/input/FieldMovableObject.h"
#include "field/marker/MoveMarker.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

#include <algorithm>
#include <cmath>

namespace jqv::field {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kBlendSpeed = 48.0f;
constexpr float kBlendStepCap = 0.1f;
constexpr float kBlendDone = 0.99f;

} // namespace

FieldManipulator* FieldManipulator::create(Field* pField)
{
    auto* pManipulator = new FieldManipulator;
    return engine::finishCreate(pManipulator, pManipulator->initialize(pField));
}

bool FieldManipulator::initialize(Field* pField)
{
    // A plain pointer, so the field must outlive any use of the manipulator. Null is accepted and
    // leads to the fallbacks.
    m_pField = pField;
    return true;
}

bool FieldManipulator::interceptTap(const engine::Touch& touch) const
{
    // Calling an empty std::function throws, so it is tested first; without an interceptor the tap
    // passes on.
    return m_tapInterceptor && m_tapInterceptor(touch);
}

const FieldTile* FieldManipulator::tileContains(const engine::Vec2& screenPoint) const
{
    if (!m_pField || !m_pField->getTerrain() || !m_pField->getCamera()) {
        return nullptr;
    }
    // The terrain is searched in the camera's local space, so the screen point has to be converted
    // first.
    return m_pField->getTerrain()->tileContains(m_pField->getCamera()->toLocal(screenPoint));
}

const FieldTile* FieldManipulator::tileAt(std::uint32_t index) const
{
    return m_pField ? m_pField->tileAt(index) : nullptr;
}

const FieldTile* FieldManipulator::tileAt(const Coord& coord) const
{
    return m_pField ? m_pField->tileAt(coord) : nullptr;
}

float FieldManipulator::screenHeightAt(const Vector3& position) const
{
    if (!m_pField || !m_pField->getTerrain()) {
        return 0.0f;
    }
    const FieldTile* pTile = m_pField->getTerrain()->tileAt(position);
    // No tile, or one that does not exist, counts as height 0.
    return pTile && pTile->exists() ? pTile->getScreenHeight() : 0.0f;
}

void FieldManipulator::setCameraPosition(const engine::Vec2& position)
{
    if (m_pField && m_pField->getCamera()) {
        m_pField->getCamera()->setPosition(position);
    }
}

engine::Vec2 FieldManipulator::getCameraPosition() const
{
    return m_pField && m_pField->getCamera() ? m_pField->getCamera()->getPosition() : engine::Vec2();
}

void FieldManipulator::cameraLookAt(const engine::Vec2& point, float rate)
{
    if (m_pField && m_pField->getCamera()) {
        m_pField->getCamera()->lookAt(point, rate);
    }
}

void FieldManipulator::cameraZoom(float zoom)
{
    if (m_pField && m_pField->getCamera()) {
        m_pField->getCamera()->zoom(zoom);
    }
}

float FieldManipulator::getCameraZoomMagnification() const
{
    return m_pField && m_pField->getCamera() ? m_pField->getCamera()->getZoom() : 1.0f;
}

void FieldManipulator::cameraWeakLimitOfRange(bool weak)
{
    if (m_pField && m_pField->getCamera()) {
        m_pField->getCamera()->weakLimitOfRange(weak);
    }
}

void FieldManipulator::cameraMove(const engine::Vec2& delta)
{
    if (!m_pField || !m_pField->getCamera()) {
        return;
    }
    Camera& camera = *m_pField->getCamera();
    // The drag is turned back by the camera's rotation, then divided by the zoom. At 90 degrees
    // and zoom 2, a delta of (10, 0) becomes (0, -10) and moves the view point by (0, -5).
    const float angle = -camera.getRotation() * kRadiansPerDegree;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const engine::Vec2 turned(delta.x * cosine - delta.y * sine, delta.x * sine + delta.y * cosine);
    camera.lookAt(camera.getViewPoint() + turned / camera.getZoom(), Camera::kDefaultInterpolationRate);
}

void FieldManipulator::changeCameraBehavior(unsigned behavior)
{
    if (!m_pField || !m_pField->getCamera()) {
        return;
    }
    Camera& camera = *m_pField->getCamera();
    camera.setBehavior(static_cast<Camera::CameraBehavior>(behavior));
    // m_blend has to match the behaviour: 1 means fully on the target, 0 means still at the start.
    // Other behaviours leave it untouched.
    if (behavior == Camera::kCameraBehavior_Follow) {
        m_blend = 1.0f;
    } else if (behavior == Camera::kCameraBehavior_Approach) {
        m_blend = 0.0f;
        // Entering Approach again restarts the blend from wherever the camera is now.
        m_approachStart = camera.getPosition();
    }
}

unsigned FieldManipulator::getCameraBehavior() const
{
    return m_pField && m_pField->getCamera() ? m_pField->getCamera()->getBehavior()
                                             : Camera::kCameraBehavior_Free;
}

void FieldManipulator::updateCamera(const engine::Vec2& target, float dt)
{
    switch (getCameraBehavior()) {
    case Camera::kCameraBehavior_Follow:
        cameraLookAt(target, Camera::kDefaultInterpolationRate);
        break;
    case Camera::kCameraBehavior_Approach:
        // The step shrinks as the blend nears 1, and the cap stops a long frame from jumping. At
        // 60 frames a second the blend climbs by 0.1 to 0.9, then goes to 0.98 and 0.996, where
        // Follow takes over.
        m_blend += std::min(dt * kBlendSpeed * (1.0f - m_blend), kBlendStepCap);
        if (m_blend > kBlendDone) {
            // Switching to Follow sets m_blend to exactly 1, so the look-at below already aims at
            // the target and a blend pushed past 1 cannot overshoot.
            changeCameraBehavior(Camera::kCameraBehavior_Follow);
        }
        cameraLookAt(m_approachStart * (1.0f - m_blend) + target * m_blend,
                     Camera::kDefaultInterpolationRate);
        break;
    default:
        break;
    }
}

void FieldManipulator::resetCameraToFocusPlayer()
{
    // Only a free camera is reset. Repeating this during an approach would restart its blend, and
    // a following camera would drop back to the start of one.
    if (getCameraBehavior() == Camera::kCameraBehavior_Free) {
        changeCameraBehavior(Camera::kCameraBehavior_Approach);
    }
}

void FieldManipulator::moveObject(FieldMovableObject& object, const Coord& from, const Coord& to)
{
    // The callback holds a counted reference, so the manipulator stays alive for as long as the
    // callback is kept.
    const engine::RefPtr<FieldManipulator> pSelf(this);
    object.move(from, to, [pSelf](const engine::Vec2& position, MoveResult result) {
        pSelf->putMarkerOn(position, result);
    });
}

void FieldManipulator::putMarkerOn(const engine::Vec2& position, MoveResult result)
{
    MarkerType type = kMarkerDestination;
    switch (result.code) {
    case MoveResult::kMoving:
        type = kMarkerDestination;
        break;
    case MoveResult::kNoMovement:
        type = kMarkerNoMovement;
        break;
    case MoveResult::kMovingToSubstitute:
        type = kMarkerSubstitute;
        break;
    // Any other result places no marker and leaves the present one alone.
    default:
        return;
    }
    if (!m_pField || !m_pField->moveMarker()) {
        return;
    }
    // The callback gives a map position, so it is converted back to a coordinate to find the tile;
    // without a tile no marker is placed.
    if (const FieldTile* pTile = m_pField->tileAt(FieldConstant::positionToCoord(position))) {
        m_pField->moveMarker()->putOn(*pTile, type);
    }
}

void FieldManipulator::eraseMarkerWhenReached()
{
    if (m_pField && m_pField->moveMarker()) {
        // Erases at once; nothing here waits for the object to arrive.
        m_pField->moveMarker()->erase();
    }
}

} // namespace jqv::field
