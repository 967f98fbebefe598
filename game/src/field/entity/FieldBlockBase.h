/*
 * Gives field entities without children their shared placement. setupParam stores it and derives
 * the screen heights; setHeight then stretches the top. Keep that order, since setHeight reads the
 * stored level and setupParam puts the top back to one level above the bottom.
 */
#pragma once

#include "field/entity/IFieldEntity.h"

#include <cstdint>

namespace jqv {

// What blocks and structures share: a coordinate, the level of the bottom, a height in levels and
// the screen heights of bottom and top.
class FieldBlockBase : public IFieldEntity {
public:
    bool isStatic() const override { return true; }
    // The unnamed parameter owns the entity, so it is destroyed when the call ends.
    void addEntity(std::unique_ptr<IFieldEntity>) override {}
    const Entities* getEntities() const override { return nullptr; }
    engine::Vec2 getPosition() const override { return engine::Vec2(); }
    Coord getCoord() const override { return Coord(static_cast<int>(m_x), static_cast<int>(m_y)); }
    Coord getSize() const override { return Coord(1, 1); }
    // Derived classes add a height to this. setHeight reads m_level directly, so an override
    // cannot count that height twice.
    std::uint32_t getLevel() const override { return m_level; }
    std::uint32_t getDepthOrder() const override { return m_depthOrder; }
    virtual float getScale() const { return m_scale; }

    void setupParam(std::uint32_t x, std::uint32_t y, std::uint32_t level, std::uint32_t depthOrder,
                    float scale);
    void setHeight(std::uint32_t height);
    std::uint32_t getHeight() const { return m_height; }
    float getBottom() const { return m_bottom; }
    float getTop() const { return m_top; }

private:
    std::uint32_t m_x = 0;
    std::uint32_t m_y = 0;
    std::uint32_t m_level = 0;
    std::uint32_t m_depthOrder = 0;
    // Stays 0 until setHeight runs, although setupParam already places the top one level up.
    std::uint32_t m_height = 0;
    float m_bottom = 0.0f;
    float m_top = 0.0f;
    float m_scale = 1.0f;
};

} // namespace jqv
