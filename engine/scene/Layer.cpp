#include "engine/scene/Layer.h"

#include "engine/loop/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
}

Layer* Layer::create()
{
    auto* layer = new Layer;
    return finishCreate(layer, layer->init());
}

} // namespace engine
