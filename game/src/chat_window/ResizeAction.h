#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/math/Size.h"

namespace jqv::chat {

// Grows or shrinks its target's content size from one size to another over its duration.
class ResizeAction : public engine::IntervalAction {
public:
    static ResizeAction* create(float duration, const engine::Size& start, const engine::Size& end);

    void update(float t) override;
    ResizeAction* clone() const override;
    // The resize from the end size back to the start size.
    ResizeAction* reverse() const override;

    const engine::Size& getStartSize() const { return m_start; }
    const engine::Size& getEndSize() const { return m_end; }

private:
    ResizeAction(float duration, const engine::Size& start, const engine::Size& end)
        : engine::IntervalAction(duration), m_start(start), m_end(end)
    {
    }

    engine::Size m_start;
    engine::Size m_end;
};

} // namespace jqv::chat
