/*
 * Combines a link's colour and blend type with those of the links above it. Both getMultiColor and
 * getMultiBlendMode recompute up to the root on each call, whatever the dirty flag says. Parents
 * are plain pointers that are not owned, so a parent must outlive its links, and a cycle would
 * recurse without end.
 */
#include "flash/engine/FlashColorBlending.h"

namespace jqv {

using engine::gfx::BlendFactor;
using engine::gfx::BlendFunc;

FlashColorBlending FlashColorBlending::createFrom(FlashResource::BlendType blendType)
{
    return FlashColorBlending(blendType);
}

BlendFunc FlashColorBlending::createBlendFunc(FlashResource::BlendType blendType)
{
    // The switch is on the integer, so a value without a case of its own gets straight alpha.
    switch (static_cast<int>(blendType)) {
    case 3:
        return BlendFunc{BlendFactor::OneMinusDstColor, BlendFactor::One};
    case 9:
        return BlendFunc{BlendFactor::One, BlendFactor::One};
    case 10:
        return BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One};
    case 11:
        return BlendFunc{BlendFactor::OneMinusDstColor, BlendFactor::Zero};
    default:
        return BlendFunc::kStraightAlpha;
    }
}

void FlashColorBlending::updateColor()
{
    if (m_pParent) {
        const Color& above = m_pParent->getMultiColor();
        for (std::size_t i = 0; i < m_color.size(); ++i) {
            // Alpha multiplies like the colours: 0.5 under a parent of 0.5 gives 0.25.
            m_multipliedColor[i] = m_color[i] * above[i];
        }
    } else {
        m_multipliedColor = m_color;
    }
    // The parent's flag was cleared on the way here too, so isDirty has to be asked before the
    // colour is read.
    m_dirty = false;
}

const FlashColorBlending::Color& FlashColorBlending::getMultiColor()
{
    updateColor();
    return m_multipliedColor;
}

float FlashColorBlending::getMultiOpacity()
{
    return getMultiColor()[3];
}

void FlashColorBlending::updateBlendMode()
{
    const FlashResource::BlendType above =
        m_pParent ? m_pParent->getMultiBlendMode() : FlashResource::BlendType{};
    // A parent's type 3 overrides a 9 here; under a parent whose result is 0, the 9 stands.
    m_effectiveBlendType = static_cast<int>(above) != 0 ? above : m_blendType;
}

FlashResource::BlendType FlashColorBlending::getMultiBlendMode()
{
    updateBlendMode();
    return m_effectiveBlendType;
}

bool FlashColorBlending::isDirty() const
{
    return m_dirty || (m_pParent && m_pParent->isDirty());
}

void FlashColorBlending::setParent(FlashColorBlending* pParent)
{
    if (m_pParent != pParent) {
        m_pParent = pParent;
        m_dirty = true;
    }
}

void FlashColorBlending::setColor(const Color& color)
{
    m_color = color;
    m_dirty = true;
}

void FlashColorBlending::setAlpha(float alpha)
{
    m_color[3] = alpha;
    m_dirty = true;
}

void FlashColorBlending::setBlendType(FlashResource::BlendType blendType)
{
    m_blendType = blendType;
    m_dirty = true;
}

} // namespace jqv
