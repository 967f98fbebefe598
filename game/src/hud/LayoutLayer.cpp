/*
 * Forwards child changes to the container the layer currently renders into. A new container
 * replaces the old one only after that is emptied, and termination empties and drops it.
 */
#include "hud/LayoutLayer.h"

#include "gui/Component.h"

namespace jqv {

LayoutLayer::~LayoutLayer() = default;

void LayoutLayer::terminate()
{
    // Must run before the reset, as it works on the target. Being virtual, it also runs a
    // subclass's own clean-up.
    renderClear();
    m_pTarget.reset();
}

void LayoutLayer::render(std::shared_ptr<gui::Component> pTarget)
{
    // Passing the same container again empties it too, so content has to be added after this call.
    if (m_pTarget) {
        renderClear();
    }
    m_pTarget = std::move(pTarget);
}

void LayoutLayer::renderClear()
{
    if (!m_pTarget) {
        return;
    }
    m_pTarget->removeAllChildComponents();
    m_pTarget->removeAllChildren();
}

bool LayoutLayer::addChildComponent(gui::Component* pComponent)
{
    // Held for the call, in case the component's entry changes the layer.
    const std::shared_ptr<gui::Component> pTarget = m_pTarget;
    if (!pTarget || !pComponent) {
        return false;
    }
    pTarget->addChildComponent(pComponent);
    return true;
}

bool LayoutLayer::addChild(engine::Node* pNode)
{
    // The local hold keeps the container alive even if the call below makes the layer drop it.
    const std::shared_ptr<gui::Component> pTarget = m_pTarget;
    if (!pTarget || !pNode) {
        return false;
    }
    pTarget->addChild(pNode);
    return true;
}

bool LayoutLayer::removeChildComponent(gui::Component* pComponent)
{
    const std::shared_ptr<gui::Component> pTarget = m_pTarget;
    if (!pTarget || !pComponent) {
        return false;
    }
    pTarget->removeChildComponent(pComponent);
    return true;
}

bool LayoutLayer::removeChild(engine::Node* pNode)
{
    const std::shared_ptr<gui::Component> pTarget = m_pTarget;
    if (!pTarget || !pNode) {
        return false;
    }
    pTarget->removeChild(pNode, true);
    return true;
}

} // namespace jqv
