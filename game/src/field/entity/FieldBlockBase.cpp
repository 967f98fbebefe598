#include "field/entity/FieldBlockBase.h"

#include "field/FieldConstant.h"

namespace jqv {

void FieldBlockBase::setupParam(std::uint32_t x, std::uint32_t y, std::uint32_t level,
                                std::uint32_t depthOrder, float scale)
{
    m_x = x;
    m_y = y;
    m_level = level;
    m_depthOrder = depthOrder;
    m_scale = scale;
    m_bottom = static_cast<float>(level) * FieldConstant::kTileSideHeight;
    m_top = m_bottom + FieldConstant::kTileSideHeight;
}

void FieldBlockBase::setHeight(std::uint32_t height)
{
    m_height = height;
    // Levels are unsigned and wrap, as the map data expects of a structure on level 0.
    m_top = static_cast<float>(static_cast<std::uint32_t>(m_level + height)) * FieldConstant::kTileSideHeight;
}

} // namespace jqv
