/*
 * Fills the window behind the map with one picture: entering the scene loads it, centres it and
 * adds it as a child. A picture that cannot be loaded leaves an Error line and no backdrop.
 */
#include "field/background/FieldLayerBackGround.h"

#include "base/logging/Log.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

FieldLayerBackGround* FieldLayerBackGround::create()
{
    auto* pLayer = new FieldLayerBackGround;
    return engine::finishCreate(pLayer, pLayer->init());
}

void FieldLayerBackGround::onEnter()
{
    engine::Layer::onEnter();
    addBackdrop();
}

void FieldLayerBackGround::onExit()
{
    engine::Layer::onExit();
}

void FieldLayerBackGround::addBackdrop()
{
    Sprite* pBackdrop = Sprite::create(kPicturePath);
    if (!pBackdrop) {
        log::push(log::Field, log::Error, "FieldLayerBackGround: no picture %s", kPicturePath);
        return;
    }
    const engine::Size window = engine::Director::getInstance().getWinSize();
    const engine::Size picture = pBackdrop->getContentSize();
    pBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pBackdrop->setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    // A side of zero would mean a division by zero below, so such a picture keeps its own scale.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        const float ratioX = window.width / picture.width;
        const float ratioY = window.height / picture.height;
        // Only ever scaled up, so the picture always covers the window.
        if (ratioX > 1.0f || ratioY > 1.0f) {
            // The larger ratio fills both sides: a 640x480 picture in a 1280x720 window has ratios
            // 2 and 1.5, and at 2 it covers 1280x960.
            pBackdrop->setScale(std::max(ratioX, ratioY));
        }
    }
    addChild(pBackdrop, 0);
}

} // namespace jqv
