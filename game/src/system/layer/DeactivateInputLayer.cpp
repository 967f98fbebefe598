/*
 * Blocks input by laying a touch-swallowing colour layer over a scene node, and reports taps on it
 * through a delegate. linkToRender comes before show, because the layer takes its size from the
 * root, which copies it from the parent. show builds the layer and makes the root visible, and
 * hide hides the root and removes the layer. m_shown keeps repeated calls from building or
 * removing it twice.
 */
#include "system/layer/DeactivateInputLayer.h"

#include "base/object/CCMakeShared.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/math/Color4B.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

namespace jqv {

std::unique_ptr<DeactivateInputLayer> DeactivateInputLayer::s_pInstance;

DeactivateInputLayer::DeactivateInputLayer() : m_pRootComponent(cc_make_shared(engine::Node::create()))
{
    // Stays hidden until show, and takesTouch refuses touches while it is.
    m_pRootComponent->setVisible(false);
}

void DeactivateInputLayer::initialize()
{
    s_pInstance.reset(new DeactivateInputLayer());
}

DeactivateInputLayer* DeactivateInputLayer::getInstance()
{
    // Created on demand, so a call after terminate yields a new, unlinked instance.
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance.get();
}

void DeactivateInputLayer::terminate()
{
    if (s_pInstance) {
        // Detached before the instance goes, since the touch listener on the button refers to the
        // instance through a bare pointer.
        s_pInstance->m_pRootComponent->removeFromParent(true);
    }
    s_pInstance.reset();
}

void DeactivateInputLayer::linkToRender(engine::Node* pParent)
{
    if (!pParent) {
        return;
    }
    // Leaving an earlier parent first means that linking again moves the root instead of adding it
    // twice.
    m_pRootComponent->removeFromParent(true);
    m_pRootComponent->setContentSize(pParent->getContentSize());
    pParent->addChild(m_pRootComponent.get());
}

void DeactivateInputLayer::show()
{
    if (!m_shown) {
        createDisplayComponent();
        runShowAction();
    }
    m_shown = true;
}

void DeactivateInputLayer::hide()
{
    if (m_shown) {
        runHideAction();
    }
    m_shown = false;
}

void DeactivateInputLayer::createDisplayComponent()
{
    // Read once per show, so a root resized while the layer is up changes the layer only at the
    // next show.
    const engine::Size size = m_pRootComponent->getContentSize();
    engine::ColorLayer* pButton =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, kDisplayAlpha), size.width, size.height);
    pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pButton->setPosition(engine::Vec2(0.0f, 0.0f));
    pButton->setTouchEnabled(true);

    engine::TouchListener* pListener = engine::TouchListener::create();
    pListener->setSwallowTouches(true);
    pListener->onTouchBegan = [this, pButton](engine::Touch* pTouch, engine::Event*) {
        // Returning false leaves the touch to other listeners; returning true below claims it, and
        // swallowing keeps it from those behind.
        if (!takesTouch(pButton, pTouch->getLocation())) {
            return false;
        }
        // The tap is reported as soon as the touch begins, without waiting for the release.
        if (m_shown) {
            m_tapDelegate();
        }
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(pListener,
                                                                                           pButton);

    m_pRootComponent->addChild(pButton);
    // Remembered so that runHideAction can remove exactly this layer.
    m_pDisplayButton = pButton;
}

bool DeactivateInputLayer::takesTouch(engine::Node* pButton, const engine::Vec2& location) const
{
    // The point is compared in the button's own coordinates. The lower edges belong to the button
    // and the upper ones do not: at width 100, x = 0 is inside and x = 100 is outside.
    const engine::Vec2 local = pButton->convertToNodeSpace(location);
    const engine::Size& size = pButton->getContentSize();
    return m_pRootComponent->isVisible() && local.x >= 0.0f && local.y >= 0.0f && local.x < size.width &&
           local.y < size.height;
}

void DeactivateInputLayer::runShowAction()
{
    // Stopped first, so that an action still running on the root cannot change it after the
    // switch.
    m_pRootComponent->stopAllActions();
    m_pRootComponent->setVisible(true);
}

void DeactivateInputLayer::runHideAction()
{
    m_pRootComponent->stopAllActions();
    m_pRootComponent->setVisible(false);
    // Each show creates a new layer, so the old one is removed here; otherwise layers would pile
    // up under the root.
    if (m_pDisplayButton) {
        m_pRootComponent->removeChild(m_pDisplayButton.get(), true);
        m_pDisplayButton.reset();
    }
}

} // namespace jqv
