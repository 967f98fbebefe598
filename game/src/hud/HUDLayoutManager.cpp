/*
 * Manages HUD components under one shared root, with the layer type serving as their z-order.
 * initialize() makes the instance and linkToRender() then gives it the root; without either,
 * getRoot() is null and adding, removing, showing and fading do nothing. Removal by type and the
 * layer fade find their children by comparing z-orders.
 */
#include "hud/HUDLayoutManager.h"

#include "base/debug/AssertLog.h"
#include "gui/Component.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv {

std::unique_ptr<HUDLayoutManager> HUDLayoutManager::s_pInstance;

bool HUDLayoutManager::initialize()
{
    // A repeated call keeps the present instance along with its linked root.
    if (!s_pInstance) {
        s_pInstance.reset(new HUDLayoutManager());
    }
    return true;
}

void HUDLayoutManager::terminate()
{
    s_pInstance.reset();
}

void HUDLayoutManager::linkToRender(std::shared_ptr<gui::Component> pRoot)
{
    // Linking before initialize() has no effect and is not remembered, and a null root leaves the
    // present one linked.
    if (!s_pInstance || !pRoot) {
        return;
    }
    unlinkToRender();
    s_pInstance->m_pRoot = std::move(pRoot);
}

void HUDLayoutManager::unlinkToRender()
{
    if (s_pInstance) {
        s_pInstance->m_pRoot.reset();
    }
}

gui::Component* HUDLayoutManager::getRoot()
{
    return s_pInstance ? s_pInstance->m_pRoot.get() : nullptr;
}

void HUDLayoutManager::add(const std::shared_ptr<gui::Component>& pChild, LayerType type)
{
    // A child that still has a parent is refused even when no root is linked, so it must be
    // removed before it can move to another layer.
    if (pChild && pChild->getParent()) {
        debug::logAssertFailure("child already added. It can't be added again");
        return;
    }
    gui::Component* pRoot = getRoot();
    if (pRoot && pChild) {
        // The type becomes the z-order that remove(LayerType) and setFadeToTargetLayerLess()
        // compare later.
        pRoot->addChildComponent(pChild.get(), type);
    }
}

void HUDLayoutManager::remove(const std::shared_ptr<gui::Component>& pChild)
{
    gui::Component* pRoot = getRoot();
    if (pRoot && pChild) {
        pRoot->removeChildComponent(pChild.get());
    }
}

void HUDLayoutManager::remove(LayerType type)
{
    gui::Component* pRoot = getRoot();
    if (!pRoot || !pRoot->getChildComponents()) {
        return;
    }
    // A copy, since each removal changes the root's list.
    const gui::Component::ComponentList children = *pRoot->getChildComponents();
    for (const engine::RefPtr<gui::Component>& pChild : children) {
        if (pChild->getLocalZOrder() == type) {
            pRoot->removeChildComponent(pChild.get());
        }
    }
}

engine::Size HUDLayoutManager::renderSize()
{
    gui::Component* pRoot = getRoot();
    // Without a root the caller gets a default-constructed size, not an error.
    return pRoot ? pRoot->getContentSize() : engine::Size();
}

void HUDLayoutManager::setVisible(bool visible)
{
    if (gui::Component* pRoot = getRoot()) {
        pRoot->setVisible(visible);
    }
}

void HUDLayoutManager::setFadeToTargetLayerLess(bool show, LayerType type)
{
    gui::Component* pRoot = getRoot();
    if (!pRoot || !pRoot->getChildComponents()) {
        return;
    }
    const gui::Component::ComponentList children = *pRoot->getChildComponents();
    for (const engine::RefPtr<gui::Component>& pChild : children) {
        // Only layers strictly below the type fade: for type 10, children at 5 and 9 do, while
        // those at 10 and above stay as they are.
        if (pChild->getLocalZOrder() >= type) {
            continue;
        }
        // Stops an earlier layer fade, whose closing Hide could otherwise hide a child that is
        // being shown again. Going by tag spares the child's other actions.
        pChild->stopActionByTag(kFadeActionTag);
        // Show comes before the fade in and Hide after the fade out, because a hidden child would
        // not be drawn during either fade.
        engine::Action* pFade = show ? engine::Sequence::create({engine::Show::create(),
                                                                 engine::FadeTo::create(kFadeDuration, 255)})
                                     : engine::Sequence::create({engine::FadeTo::create(kFadeDuration, 0),
                                                                 engine::Hide::create()});
        pFade->setTag(kFadeActionTag);
        pChild->runAction(pFade);
    }
}

} // namespace jqv
