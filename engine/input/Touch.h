#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One finger. Locations are world points with y up; the view form has y down from the top edge.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location, float viewHeight);

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }
    Vec2 getLocationInView() const { return toView(m_location); }
    Vec2 getPreviousLocationInView() const { return toView(m_previousLocation); }
    Vec2 getStartLocationInView() const { return toView(m_startLocation); }

    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location, float viewHeight);
    Vec2 toView(const Vec2& world) const { return {world.x, m_viewHeight - world.y}; }

    int m_id;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
    float m_viewHeight;
};

} // namespace engine
