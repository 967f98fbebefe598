/*
 * Adds a radius to the position held by ShapeBase; the kCircle tag lets the touch tests choose the
 * matching comparison.
 */
#pragma once

#include "character/encounter/shape/ShapeBase.h"

namespace jqv::character::encounter::shape {

// A circle centred on its position.
class Circle : public ShapeBase {
public:
    explicit Circle(float radius = 0.0f) : ShapeBase(kCircle), m_radius(radius) {}

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

private:
    float m_radius;
};

} // namespace jqv::character::encounter::shape
