#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class Touch;
} // namespace engine

namespace jqv::field {

// One finger as the field's input tracks it: where it began, how long it has been down and
// whether it has dragged or pinched yet.
class Touch final : public engine::Ref {
public:
    static Touch* create(const engine::Touch& touch);

    // True when `location` (view coordinates) lies more than the tap threshold from the start.
    bool isMoved(const engine::Vec2& location) const;

    int getId() const { return m_id; }
    const engine::Vec2& getStartLocation() const { return m_startLocation; }
    float getElapsed() const { return m_elapsed; }
    void addElapsed(float dt) { m_elapsed += dt; }
    bool wasMoved() const { return m_moved; }
    void setMoved() { m_moved = true; }

private:
    explicit Touch(const engine::Touch& touch);
    ~Touch() override = default;

    int m_id;
    engine::Vec2 m_startLocation;
    float m_elapsed = 0.0f;
    bool m_moved = false;
};

} // namespace jqv::field
