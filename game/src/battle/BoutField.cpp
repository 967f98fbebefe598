/*
 * Places the bout's objects and GUI components into layers by display priority. init builds one
 * layer per priority; getLayer and windowFor then choose between those and the two GUI windows
 * given to setUILayers. addObject stores the priority on the object, and removeObject reads it
 * back to look up the layer. Between onEnter and onExit, update re-sorts the character layer every
 * frame, and terminate clears the windows' components and all the layers.
 */
#include "battle/BoutField.h"

#include "battle/BoutObjectBase.h"
#include "gui/Window.h"

namespace jqv {

namespace {

bool isHighUIPriority(int priority)
{
    switch (priority) {
    case 17:
    case 19:
    case 20:
    case 21:
    case 22:
    case 24:
        return true;
    default:
        return false;
    }
}

bool isLowUIPriority(int priority)
{
    return priority == 15 || priority == 16;
}

} // namespace

BoutField* BoutField::create()
{
    auto* pField = new BoutField();
    return engine::finishCreate(pField, pField->init());
}

bool BoutField::init()
{
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setPosition(0.0f, 0.0f);
    for (int tag = 0; tag < kLayerCount; ++tag) {
        engine::Layer* pLayer = engine::Layer::create();
        if (!pLayer) {
            return false;
        }
        pLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pLayer->setPosition(0.0f, 0.0f);
        // The loop value serves as drawing order and as the tag getLayer looks up, so both must
        // equal the priority.
        addChild(pLayer, tag, tag);
    }
    return true;
}

void BoutField::setUILayers(gui::Window* pLow, gui::Window* pHigh)
{
    m_pLowWindow = pLow;
    m_pHighWindow = pHigh;
}

engine::Node* BoutField::getLayer(int priority) const
{
    // Valid priorities are 0 to 24; 25 already gives null.
    if (priority < 0 || priority >= kLayerCount) {
        return nullptr;
    }
    if (isLowUIPriority(priority)) {
        return m_pLowWindow.get();
    }
    if (isHighUIPriority(priority) && priority != 20) {
        return m_pHighWindow.get();
    }
    return getChildByTag(priority);
}

// A priority outside the high set, such as 5, gives the low window for a component and null for an
// object.
gui::Window* BoutField::windowFor(int priority, bool components) const
{
    if (isHighUIPriority(priority)) {
        return m_pHighWindow.get();
    }
    return components ? m_pLowWindow.get() : nullptr;
}

void BoutField::addObject(int priority, BoutObjectBase* pObject)
{
    if (!pObject) {
        return;
    }
    engine::Node* pLayer = isHighUIPriority(priority) ? windowFor(priority, false) : getLayer(priority);
    if (!pLayer) {
        return;
    }
    pObject->setDisplayPriority(priority);
    pLayer->addChild(pObject);
}

void BoutField::addComponent(int priority, gui::Component* pComponent)
{
    gui::Window* pWindow = windowFor(priority, true);
    if (!pComponent || !pWindow) {
        return;
    }
    pWindow->addChildComponent(pComponent, priority);
}

void BoutField::removeObject(BoutObjectBase* pObject)
{
    if (!pObject) {
        return;
    }
    // Leaving the parent may drop the last other reference, and the object is still written to
    // below.
    const engine::RefPtr<BoutObjectBase> pKeep(pObject);
    if (engine::Node* pLayer = getLayer(pObject->getDisplayPriority());
        pLayer && pObject->getParent() == pLayer) {
        pObject->removeFromParent(true);
    }
    pObject->setDisplayPriority(0);
}

void BoutField::removeComponent(gui::Component* pComponent)
{
    if (pComponent && pComponent->getParentComponent()) {
        pComponent->getParentComponent()->removeChildComponent(pComponent);
    }
}

bool BoutField::isActiveLayer(const engine::Node& layer)
{
    // Only direct children that are bout objects count; a layer without them is active.
    for (const engine::Node* pChild : layer.getChildren()) {
        const auto* pObject = dynamic_cast<const BoutObjectBase*>(pChild);
        if (pObject && !pObject->isActive()) {
            return false;
        }
    }
    return true;
}

bool BoutField::isActiveAllObjects() const
{
    for (int tag = 0; tag < kLayerCount; ++tag) {
        // Looked up by tag rather than through getLayer, so objects in the GUI windows are not
        // asked here.
        const engine::Node* pLayer = getChildByTag(tag);
        if (pLayer && !isActiveLayer(*pLayer)) {
            return false;
        }
    }
    return true;
}

bool BoutField::isActiveAllObjectsInLayer(int priority) const
{
    const engine::Node* pLayer = getLayer(priority);
    return !pLayer || isActiveLayer(*pLayer);
}

void BoutField::sortObject(int priority)
{
    engine::Node* pLayer = getLayer(priority);
    if (!pLayer) {
        return;
    }
    for (engine::Node* pChild : pLayer->getChildren()) {
        if (auto* pObject = dynamic_cast<BoutObjectBase*>(pChild)) {
            // Negated so that a smaller y gives a larger order: y 100 becomes -100 and is drawn
            // over y 300 at -300.
            pObject->setLocalZOrder(-pObject->getLocalPriority());
        }
    }
}

void BoutField::update(float)
{
    sortObject(kCharacterPriority);
}

void BoutField::onEnter()
{
    engine::Layer::onEnter();
    scheduleUpdate();
}

void BoutField::onExit()
{
    unscheduleUpdate();
    engine::Layer::onExit();
}

void BoutField::terminate()
{
    // This has to run before the references are cleared below, as they are the field's only way to
    // the windows.
    for (gui::Window* pWindow : {m_pLowWindow.get(), m_pHighWindow.get()}) {
        if (pWindow) {
            pWindow->removeAllChildComponents();
        }
    }
    m_pLowWindow = nullptr;
    m_pHighWindow = nullptr;
    removeAllChildren(true);
}

} // namespace jqv
