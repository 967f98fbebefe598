#pragma once

#include "engine/math/Vec2.h"

namespace jqv::gui {

// Where a touch began and its last two points, in the scroll area's space; tells a drag from a tap.
class ScrollDistance {
public:
    // A squared length: moves within 3 points of the start are no movement at all.
    static constexpr float kThreshold = 9.0f;

    void start(const engine::Vec2& point)
    {
        m_begin = point;
        m_previous = point;
        m_latest = point;
    }
    void advance(const engine::Vec2& point)
    {
        m_previous = m_latest;
        m_latest = point;
    }
    const engine::Vec2& getBegin() const { return m_begin; }
    const engine::Vec2& getPrevious() const { return m_previous; }
    const engine::Vec2& getLatest() const { return m_latest; }
    // Begin minus latest once beyond the threshold, else zero.
    engine::Vec2 getDistanceFromOrigin() const
    {
        const engine::Vec2 distance = m_begin - m_latest;
        if (distance.x * distance.x + distance.y * distance.y > kThreshold) {
            return distance;
        }
        return engine::Vec2(0.0f, 0.0f);
    }

private:
    engine::Vec2 m_begin;
    engine::Vec2 m_previous;
    engine::Vec2 m_latest;
};

} // namespace jqv::gui
