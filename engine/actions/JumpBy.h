#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `offset` over the duration in `jumps` equal hops, each a parabola rising
// `height` above the straight line: at time t the position is the start plus (offset.x t,
// offset.y t + 4 height f (1 - f)) with f the fraction of the current hop (t x jumps, less its
// whole hops). Every hop ends on the line, so the last ends exactly at start + offset. Zero jumps is
// a straight move.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, const Vec2& offset, float height, unsigned jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

private:
    JumpBy(float duration, const Vec2& offset, float height, unsigned jumps)
        : IntervalAction(duration), m_offset(offset), m_height(height), m_jumps(jumps)
    {
    }

    Vec2 m_start;
    Vec2 m_offset;
    float m_height;
    unsigned m_jumps;
};

} // namespace engine
