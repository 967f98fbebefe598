/*
 * Declares a bout object that keeps two character ids and the four curve points derived from them,
 * refreshed by update and read later by the queued draw.
 */
#pragma once

#include "battle/BoutObject.h"

#include "engine/math/Vec2.h"

#include <cstdint>

namespace engine::gfx {
class Device;
}

namespace jqv {

// A curved line from one bout character to another, bending out in front of each.
class TargetMarker : public BoutObject<TargetMarker> {
public:
    // More segments smooth the curve at the cost of two vertices each.
    static constexpr int kSegments = 100;
    static constexpr float kLineWidth = 5.0f;
    // The share of the distance between the ends by which the control points are moved out.
    static constexpr float kBend = 0.3f;

    static TargetMarker* create(std::uint64_t startCharacter, std::uint64_t endCharacter);

    bool isActive() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float time) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags) override;

    const engine::Vec2& getStartPoint() const { return m_start; }
    const engine::Vec2& getEndPoint() const { return m_end; }
    const engine::Vec2& getFirstControlPoint() const { return m_firstControl; }
    const engine::Vec2& getSecondControlPoint() const { return m_secondControl; }
    void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isHighlighted() const { return m_highlighted; }

protected:
    TargetMarker(std::uint64_t startCharacter, std::uint64_t endCharacter);
    ~TargetMarker() override = default;

private:
    // Runs from the render command, not from draw itself, and leaves the points unchanged.
    void onDraw(engine::gfx::Device& device, const engine::Mat4& transform) const;

    engine::Vec2 m_start;
    engine::Vec2 m_end;
    // Both control points follow from the ends and are overwritten on each update.
    engine::Vec2 m_firstControl;
    engine::Vec2 m_secondControl;
    // Ids rather than pointers, so a character that leaves the bout cannot leave a dangling
    // pointer here.
    std::uint64_t m_startCharacter;
    std::uint64_t m_endCharacter;
    bool m_highlighted = false;
};

} // namespace jqv
