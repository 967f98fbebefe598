/*
 * Registers one touch listener that passes the start of a touch to a layer, and removes it again
 * on detach or destruction.
 */
#include "entrance/SceneTouchListener.h"

#include "engine/input/EventDispatcher.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"

namespace jqv {

void SceneTouchListener::attach(engine::Layer* pLayer)
{
    // A second attach keeps the first listener and its layer; detach must come between them to
    // change layers.
    if (m_pListener) {
        return;
    }
    m_pListener = engine::TouchListener::create();
    m_pListener->setSwallowTouches(true);
    // The flag is read at each touch, so changing it needs no new registration. The pointer is not
    // owned.
    m_pListener->onTouchBegan = [pLayer](engine::Touch* pTouch, engine::Event* pEvent) {
        return pLayer->isTouchEnabled() && pLayer->onTouchBegan(pTouch, pEvent);
    };
    engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(m_pListener.get(),
                                                                                           pLayer);
}

void SceneTouchListener::detach()
{
    // The destructor also comes through here, possibly after the director is gone, and must not
    // ask for it then.
    if (m_pListener && engine::Director::hasInstance()) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pListener.get());
    }
    m_pListener.reset();
}

} // namespace jqv
