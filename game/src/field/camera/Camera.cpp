/*
 * Turns a goal in camera space into the map node's place on screen. lookAt sets the goal; update
 * first places the node from the current position and then moves that position towards the goal,
 * so a new goal shows one frame later. Zoom scales the node at once, while its placement follows
 * at the next update. Without a target the camera still eases, and the conversions return the
 * point unchanged.
 */
#include "field/camera/Camera.h"

#include "base/logging/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jqv {

namespace {

// Half away from zero, so that the map node does not shift by a pixel as the sign changes.
float roundHalfAwayFromZero(float value)
{
    // 2.5 gives 3 and -2.5 gives -3, where floor(value + 0.5) alone would give -2.
    if (value > 0.0f) {
        return std::floor(value + 0.5f);
    }
    return -std::floor(-value + 0.5f);
}

} // namespace

Camera::Camera(engine::Node* pTarget) : m_pTarget(pTarget)
{
    updateCenter();
    lookAt(engine::Vec2(0.0f, 0.0f), 1.0f);
}

void Camera::setTargetNode(engine::Node* pTarget)
{
    m_pTarget = pTarget;
    updateCenter();
}

void Camera::updateCenter()
{
    if (!m_pTarget) {
        return;
    }
    const engine::Size& size = m_pTarget->getContentSize();
    m_center = engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

void Camera::setPositionRange(const engine::Rect& range)
{
    // Negating swaps the bounds: map x from 10 to 110 becomes camera x from -110 to -10.
    m_positionRange = engine::Rect(-range.origin.x - range.size.width, -range.origin.y - range.size.height,
                                   range.size.width, range.size.height);
}

void Camera::lookAt(const engine::Vec2& point, float rate)
{
    m_viewPoint = point;
    m_goal = point;
    m_interpolationRate = rate;
    limitPointToRange(m_goal, 0.2f);
}

void Camera::zoom(float zoom)
{
    if (!std::isfinite(zoom) || zoom <= 0.0f) {
        log::push(log::Field, log::Error, "Camera: ignoring zoom %f", static_cast<double>(zoom));
        return;
    }
    m_zoom = zoom;
    if (m_pTarget) {
        m_pTarget->setScale(zoom);
    }
}

void Camera::weakLimitOfRange(bool weak)
{
    m_weakLimit = weak;
    if (!weak) {
        // Only the view point is clamped at once; updateLookAt draws the goal in frame by frame.
        limitPointToRange(m_viewPoint, 1.0f);
    }
}

void Camera::limitPointToRange(engine::Vec2& point, float factor) const
{
    const float minX = m_positionRange.getMinX();
    const float minY = m_positionRange.getMinY();
    const float maxX = m_positionRange.getMaxX();
    const float maxY = m_positionRange.getMaxY();
    if (std::fabs(factor - 1.0f) <= std::numeric_limits<float>::epsilon()) {
        point.x = std::min(std::max(point.x, minX), maxX);
        point.y = std::min(std::max(point.y, minY), maxY);
        return;
    }
    if (point.x < minX) {
        // With minX -110 and factor 0.2, x = -160 moves by 0.2 * 50 to -150.
        point.x += factor * (minX - point.x);
    }
    if (point.y < minY) {
        point.y += factor * (minY - point.y);
    }
    if (point.x > maxX) {
        point.x += factor * (maxX - point.x);
    }
    if (point.y > maxY) {
        point.y += factor * (maxY - point.y);
    }
}

engine::Rect Camera::getViewport() const
{
    // Dividing by the zoom turns screen lengths into map lengths: with centre (100, 50), zoom 2
    // and position (-300, -200) the view starts at (250, 175) and measures 100 by 50, so its
    // middle is (300, 200).
    const engine::Vec2 origin = -m_position - m_center / m_zoom;
    const engine::Vec2 size = m_center * 2.0f / m_zoom;
    return engine::Rect(origin.x, origin.y, size.x, size.y);
}

engine::Node* Camera::getRotationNode() const
{
    return m_pTarget ? m_pTarget->getParent() : nullptr;
}

void Camera::setRotation(float degrees)
{
    engine::Node* pRotation = getRotationNode();
    if (pRotation) {
        // The target's parent turns the opposite way to the camera, and getRotation negates the
        // angle back.
        pRotation->setRotation(-degrees);
    }
}

float Camera::getRotation() const
{
    const engine::Node* pRotation = getRotationNode();
    return pRotation ? -pRotation->getRotation() : 0.0f;
}

engine::Vec2 Camera::toLocal(const engine::Vec2& point) const
{
    return m_pTarget ? m_pTarget->convertToNodeSpace(point) : point;
}

engine::Vec2 Camera::toWorld(const engine::Vec2& point) const
{
    return m_pTarget ? m_pTarget->convertToWorldSpace(point) : point;
}

void Camera::update(float dt)
{
    if (m_pTarget) {
        m_pTarget->setPosition(convert());
    }
    updateLookAt(dt);
}

engine::Vec2 Camera::convert() const
{
    const engine::Vec2 placed = m_position * m_zoom + m_center;
    return engine::Vec2(roundHalfAwayFromZero(placed.x), roundHalfAwayFromZero(placed.y));
}

void Camera::updateLookAt(float dt)
{
    if (!m_weakLimit) {
        // A goal 50 beyond a bound is 45 beyond after one frame and 40.5 after two, so an
        // overshoot springs back gradually.
        limitPointToRange(m_goal, 0.1f);
    }
    const engine::Vec2 remaining = m_goal - m_position;
    // Moving by shares would never quite arrive, so the last unit is a snap; a rate of 1 or more
    // jumps at once. At rate 0.08 a frame of 1/60 s covers 8% of the way and one of 1/30 s covers
    // 16%.
    if (m_interpolationRate < 1.0f && remaining.length() > 1.0f) {
        // A long frame (after loading or resuming) covers at most the whole way, never past the goal.
        const float share = std::min(1.0f, dt * m_interpolationRate * 60.0f);
        m_position += remaining * share;
    } else {
        m_position = m_goal;
    }
}

} // namespace jqv
