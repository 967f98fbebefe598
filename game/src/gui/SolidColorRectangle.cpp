/*
 * Draws a flat rectangle through one child colour layer that init creates. Colour, opacity and
 * size are then set on the component, and setContentSize hands each new size on to the layer.
 */
#include "gui/SolidColorRectangle.h"

#include "gui/GUIType.h"

#include "engine/scene/ColorLayer.h"

namespace jqv::gui {

SolidColorRectangle::SolidColorRectangle() = default;

SolidColorRectangle::~SolidColorRectangle() = default;

SolidColorRectangle* SolidColorRectangle::create(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                                 std::uint8_t alpha, const engine::Size& size)
{
    auto* pRectangle = new SolidColorRectangle();
    return engine::finishCreate(pRectangle, pRectangle->init(red, green, blue, alpha, size));
}

bool SolidColorRectangle::init(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha,
                               const engine::Size& size)
{
    if (!Component::init()) {
        return false;
    }
    m_pColorLayer = engine::ColorLayer::create(engine::Color4B(255, 255, 255, 255));
    m_pColorLayer->setIgnoreAnchorPointForPosition(false);
    m_pColorLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(m_pColorLayer.get());
    setColor(engine::Color3B(red, green, blue));
    setOpacity(alpha);
    // This goes last because the layer must exist by now: it was made without a size and gets one
    // only through the override below.
    setContentSize(size);
    return true;
}

int SolidColorRectangle::getGUIType() const
{
    return kGUI_SolidColorRectangle;
}

void SolidColorRectangle::setContentSize(const engine::Size& size)
{
    Component::setContentSize(size);
    // A size set before init has made the layer reaches the component alone.
    if (m_pColorLayer) {
        m_pColorLayer->setContentSize(size);
    }
}

} // namespace jqv::gui
