/*
 * Sets up a window-sized node and gives the touch callbacks defaults that do nothing, so a derived
 * layer overrides only those it needs. The window size is read once, in the constructor.
 */
#include "engine/scene/Layer.h"

#include "engine/loop/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Set before any init runs, so an init such as `ColorLayer::initWithColor` can replace it.
    setContentSize(Director::getInstance().getWinSize());
}

Layer* Layer::create()
{
    auto* layer = new Layer;
    return finishCreate(layer, layer->init());
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*)
{
}

void Layer::onTouchEnded(Touch*, Event*)
{
}

void Layer::onTouchCancelled(Touch*, Event*)
{
}

void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*)
{
}

} // namespace engine
