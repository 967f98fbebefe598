#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Ends at its position whatever else moves the target meanwhile.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override;

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), m_endPosition(position) {}

    Vec2 m_endPosition;
};

} // namespace engine
