/*
 * Moves the target to a fixed position in a single step; the former position is not kept, and the
 * inherited reverse gives null.
 */
#pragma once

#include "engine/actions/InstantAction.h"
#include "engine/math/Vec2.h"

namespace engine {

class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    explicit Place(const Vec2& position) : m_position(position) {}

    Vec2 m_position;
};

} // namespace engine
