#include "scene/ReleaseScene/TouchEffectLayer.h"

#include "field/background/FieldTouchEffect.h"
#include "gui/Component.h"
#include "hud/LayoutLayerDisplayEffect.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"

namespace jqv {

TouchEffectLayer* TouchEffectLayer::create()
{
    auto* pLayer = new TouchEffectLayer();
    return engine::finishCreate(pLayer, pLayer->init());
}

TouchEffectLayer::~TouchEffectLayer() = default;

void TouchEffectLayer::onEnter()
{
    engine::Layer::onEnter();
    m_pListener = engine::TouchListener::create();
    m_pListener->setSwallowTouches(false);
    m_pListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event* pEvent) {
        return onTouchBegan(pTouch, pEvent);
    };
    m_pListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event* pEvent) {
        onTouchEnded(pTouch, pEvent);
    };
    m_pListener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(m_pListener.get(),
                                                                                      kListenerPriority);
}

void TouchEffectLayer::onExit()
{
    if (m_pListener) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pListener.get());
        m_pListener = nullptr;
    }
    engine::Layer::onExit();
}

bool TouchEffectLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void TouchEffectLayer::onTouchEnded(engine::Touch* pTouch, engine::Event*)
{
    LayoutLayerDisplayEffect& layer = LayoutLayerDisplayEffect::getInstance();
    gui::Component* pTarget = layer.getTarget();
    // The effect lives in the display-effect layer; without the layer there is nowhere to draw it.
    if (!pTarget || !pTouch) {
        return;
    }
    FieldTouchEffect* pEffect = layer.getTouchEffect();
    if (!pEffect) {
        pEffect = FieldTouchEffect::create();
        if (!pEffect) {
            return;
        }
        pTarget->addChild(pEffect);
        layer.setTouchEffect(pEffect);
    }
    pEffect->setPosition(pTarget->convertToNodeSpace(pTouch->getLocation()));
    pEffect->setupAction();
}

} // namespace jqv
