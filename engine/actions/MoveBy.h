#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Position from the target's position at the start, moved by `delta` over the duration. Moves that
// others make meanwhile (another move running at the same time) add to it instead of being undone.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), m_delta(delta) {}

    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    Vec2 m_delta;
};

} // namespace engine
