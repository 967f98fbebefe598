#include "field/entity/FieldStructure.h"

namespace jqv {

void FieldStructure::setupParam(const InfoObjectBin& info, std::uint32_t x, std::uint32_t y,
                                std::uint32_t levelBelow, std::uint32_t depthOrder,
                                std::uint32_t scalePercent, std::vector<field::FieldVertex> vertices)
{
    // One level under the base, one more in height: levels wrap as unsigned, as the data expects.
    FieldBlockBase::setupParam(x, y, levelBelow - 1u, depthOrder, static_cast<float>(scalePercent) * 0.01f);
    setHeight(static_cast<std::uint32_t>(info.bytes[24]) + 1u);
    m_size = Coord(info.bytes[25], info.bytes[26]);
    m_climbable = info.bytes[27] == 1;
    m_flash = info.bytes[28] == 1;
    m_vertices = std::move(vertices);
}

} // namespace jqv
