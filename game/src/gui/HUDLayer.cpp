/*
 * Gives a component a logical size with the window's proportions and the scale that brings it to
 * the window's size. One side is chosen by the caller and the other follows from the window, then
 * span stores and applies both results. The window size is read once during initialization, so
 * these methods do not follow a later change of the window.
 */
#include "gui/HUDLayer.h"

#include "engine/loop/Director.h"

namespace jqv {

HUDLayer* HUDLayer::create()
{
    return createWithHorizontal(kDefaultDesignWidth);
}

HUDLayer* HUDLayer::createWithHorizontal(float width)
{
    auto* pLayer = new HUDLayer();
    return engine::finishCreate(pLayer, pLayer->initWithHorizontal(width));
}

HUDLayer* HUDLayer::createWithVertical(float height)
{
    auto* pLayer = new HUDLayer();
    return engine::finishCreate(pLayer, pLayer->initWithVertical(height));
}

// The plain init takes the same default width as create(), so both routes give the same layer.
bool HUDLayer::init()
{
    return initWithHorizontal(kDefaultDesignWidth);
}

bool HUDLayer::initWithHorizontal(float width)
{
    if (!gui::Component::init()) {
        return false;
    }
    // The given width is kept and the height derived: width 720 in a 1080 x 1920 window gives 720
    // x 1280 at scale 1.5. Both the width and the window's width are divisors and must not be
    // zero.
    const engine::Size window = engine::Director::getInstance().getWinSize();
    span(engine::Size(width, width * window.height / window.width), window.width / width);
    return true;
}

bool HUDLayer::initWithVertical(float height)
{
    if (!gui::Component::init()) {
        return false;
    }
    // The mirror case, with the height kept: 1280 in a 1536 x 2048 window gives 960 x 1280 at
    // scale 1.6. Here the two heights are the divisors.
    const engine::Size window = engine::Director::getInstance().getWinSize();
    span(engine::Size(height * window.width / window.height, height), window.height / height);
    return true;
}

// The scale is uniform and enough for both axes because the design size already has the window's
// proportions. The size is kept in unscaled points, so children are laid out in design units.
void HUDLayer::span(const engine::Size& designSize, float scale)
{
    m_designSize = designSize;
    setContentSize(designSize);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setScale(scale);
}

} // namespace jqv
