#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace jqv {

// Moves, scales and turns the field's map node so that a chosen map point sits in the middle of the
// view, eases towards moving goals and keeps the view inside the map's bounds.
//
// Camera space: the camera position is the negated map point at the middle of the view; the map node
// is placed at position x zoom + centre, the centre being half the map node's content size.
class Camera {
public:
    // How the field's manipulator drives the camera; the camera only keeps the value.
    enum CameraBehavior : unsigned {
        kCameraBehavior_Free = 0,
        kCameraBehavior_Follow = 1,
        kCameraBehavior_Approach = 2,
        kCameraBehavior_Unused = 3,
    };

    static constexpr float kDefaultInterpolationRate = 0.08f;

    explicit Camera(engine::Node* pTarget);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    void setTargetNode(engine::Node* pTarget);
    engine::Node* getTargetNode() const { return m_pTarget.get(); }
    void updateCenter();
    const engine::Vec2& getCenter() const { return m_center; }

    void setBehavior(CameraBehavior behavior) { m_behavior = behavior; }
    CameraBehavior getBehavior() const { return m_behavior; }

    void setPosition(const engine::Vec2& position) { m_position = position; }
    const engine::Vec2& getPosition() const { return m_position; }
    const engine::Vec2& getViewPoint() const { return m_viewPoint; }
    const engine::Vec2& getGoal() const { return m_goal; }
    float getInterpolationRate() const { return m_interpolationRate; }

    // `range` is a rectangle of map points; the camera keeps the matching camera positions.
    void setPositionRange(const engine::Rect& range);
    const engine::Rect& getPositionRange() const { return m_positionRange; }
    void lookAt(const engine::Vec2& point, float rate);
    // Ignores a zoom that is not a positive finite number, which would leave no viewport.
    void zoom(float zoom);
    float getZoom() const { return m_zoom; }
    void weakLimitOfRange(bool weak);
    bool isWeakLimitOfRange() const { return m_weakLimit; }
    // Factor 1 clamps the point into the range; any other factor pulls it that share of the way
    // towards each bound it lies beyond.
    void limitPointToRange(engine::Vec2& point, float factor) const;

    // The part of the map in view.
    engine::Rect getViewport() const;
    engine::Node* getRotationNode() const;
    void setRotation(float degrees);
    float getRotation() const;
    engine::Vec2 toLocal(const engine::Vec2& point) const;
    engine::Vec2 toWorld(const engine::Vec2& point) const;

    // Places the target at the position of the previous frame, then eases towards the goal.
    void update(float dt);

private:
    engine::Vec2 convert() const;
    void updateLookAt(float dt);

    CameraBehavior m_behavior = kCameraBehavior_Free;
    engine::RefPtr<engine::Node> m_pTarget;
    engine::Vec2 m_center;
    engine::Vec2 m_position;
    float m_zoom = 1.0f;
    engine::Vec2 m_viewPoint;
    engine::Vec2 m_goal;
    engine::Rect m_positionRange;
    bool m_weakLimit = false;
    float m_interpolationRate = kDefaultInterpolationRate;
};

} // namespace jqv
