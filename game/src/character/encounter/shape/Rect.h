#pragma once

#include "character/encounter/shape/ShapeBase.h"

#include "engine/math/Rect.h"

namespace jqv::character::encounter::shape {

// A rectangle relative to its position.
class Rect : public ShapeBase {
public:
    explicit Rect(const engine::Rect& rect = engine::Rect()) : ShapeBase(kRect), m_rect(rect) {}

    const engine::Rect& getRect() const { return m_rect; }
    void setRect(const engine::Rect& rect) { m_rect = rect; }
    // The rectangle at the shape's position.
    engine::Rect getFieldRect() const
    {
        return engine::Rect(getX() + m_rect.origin.x, getY() + m_rect.origin.y, m_rect.size.width,
                            m_rect.size.height);
    }

private:
    engine::Rect m_rect;
};

} // namespace jqv::character::encounter::shape
