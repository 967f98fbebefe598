#pragma once

#include "field/entity/FieldBlockBase.h"
#include "field/entity/FieldVertex.h"
#include "resource/resources/MapInfoRecord.h"

#include <cstdint>
#include <vector>

namespace jqv {

// An object of the map standing on one or more tiles; a climbable one raises the tiles it covers.
class FieldStructure final : public FieldBlockBase {
public:
    static constexpr const char* Tag = "FieldStructure";

    // `levelBelow` is the level of the tile's top block; the structure's own level ends up at
    // levelBelow + the record's height.
    void setupParam(const InfoObjectBin& info, std::uint32_t x, std::uint32_t y, std::uint32_t levelBelow,
                    std::uint32_t depthOrder, std::uint32_t scalePercent,
                    std::vector<field::FieldVertex> vertices);

    virtual bool isClimbable() const { return m_climbable; }
    virtual bool getIsSwf() const { return m_flash; }
    std::string getTag() const override { return Tag; }
    std::int32_t getEntityType() const override { return kEntityStructure; }
    std::uint32_t getLevel() const override { return FieldBlockBase::getLevel() + getHeight(); }
    Coord getSize() const override { return m_size; }
    const std::vector<field::FieldVertex>& getVertices() const { return m_vertices; }

private:
    std::vector<field::FieldVertex> m_vertices;
    Coord m_size;
    bool m_climbable = false;
    bool m_flash = false;
};

} // namespace jqv
