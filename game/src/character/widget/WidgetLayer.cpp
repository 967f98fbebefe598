/*
 * Keeps a character's widgets in two places at once: the component tree under the root, which
 * decides where they are placed, and a map by type, which finds them and holds a reference. Adding
 * and removing have to change both together. add() attaches through addUI() first and aligns
 * afterwards, because alignment needs a parent component. update() follows the model's rectangle
 * and realigns the widgets only when the size changes.
 */
#include "character/widget/WidgetLayer.h"

#include "engine/scene/Node.h"

#include <iterator>

namespace jqv {

namespace {

bool sitsOn(const engine::Node* pNode, const engine::Node* pAncestor)
{
    // The walk starts at the parent, so a node does not sit on itself.
    for (const engine::Node* pAbove = pNode->getParent(); pAbove; pAbove = pAbove->getParent()) {
        if (pAbove == pAncestor) {
            return true;
        }
    }
    return false;
}

} // namespace

WidgetLayer* WidgetLayer::create(const engine::Size& size, const engine::Vec2& position,
                                 const engine::Vec2& anchorPoint)
{
    auto* pLayer = new WidgetLayer();
    return engine::finishCreate(pLayer, pLayer->init(size, position, anchorPoint));
}

WidgetLayer::~WidgetLayer() = default;

bool WidgetLayer::init(const engine::Size& size, const engine::Vec2& position,
                       const engine::Vec2& anchorPoint)
{
    // The other methods use the root without a check, so a layer is usable only after this has
    // succeeded.
    m_pRoot = gui::Component::create();
    if (!m_pRoot) {
        return false;
    }
    m_pRoot->setContentSize(size);
    m_pRoot->setPosition(position);
    m_pRoot->setAnchorPoint(anchorPoint);
    return true;
}

void WidgetLayer::setParent(engine::Node* pParent, int localZOrder, int tag)
{
    if (pParent) {
        pParent->addChild(m_pRoot.get(), localZOrder, tag);
    }
}

void WidgetLayer::unsetParent()
{
    // The layer's own reference keeps the root, so setParent() can attach it again later.
    m_pRoot->removeFromParentAndCleanup(true);
}

void WidgetLayer::setSize(const engine::Size& size)
{
    // Unlike update(), this does not realign the widgets; updateUIAlignment() does that.
    m_pRoot->setContentSize(size);
}

const engine::Size& WidgetLayer::getSize() const
{
    return m_pRoot->getContentSize();
}

void WidgetLayer::setAnchorPoint(const engine::Vec2& anchorPoint)
{
    m_pRoot->setAnchorPoint(anchorPoint);
}

void WidgetLayer::setPosition(const engine::Vec2& position)
{
    m_pRoot->setPosition(position);
}

void WidgetLayer::setVisible(bool visible)
{
    m_pRoot->setVisible(visible);
}

void WidgetLayer::update(const engine::Rect* pRect)
{
    if (pRect) {
        update(&pRect->origin, &pRect->size);
    }
}

void WidgetLayer::update(const engine::Vec2* pPosition, const engine::Size* pSize)
{
    if (pPosition) {
        m_pRoot->setPosition(*pPosition);
    }
    if (pSize && *pSize != m_pRoot->getContentSize()) {
        m_pRoot->setContentSize(*pSize);
        updateUIAlignment();
    }
}

void WidgetLayer::updateUIAlignment()
{
    // The map holds widgets of any depth, so those standing on other widgets are reached without
    // the recursive version.
    for (const auto& entry : m_widgets) {
        entry.second->updateAlignment();
    }
}

WidgetBase* WidgetLayer::add(WidgetBase* pWidget, int flags, const engine::Vec2& offset)
{
    if (!addUI(pWidget, m_pRoot.get())) {
        return nullptr;
    }
    pWidget->setAlignmentFlags(flags);
    pWidget->setOffset(offset);
    pWidget->updateAlignment();
    return pWidget;
}

WidgetBase* WidgetLayer::add(WidgetBase* pWidget, WidgetType parent, int flags, const engine::Vec2& offset)
{
    if (!addUI(pWidget, get(parent))) {
        return nullptr;
    }
    pWidget->setAlignmentFlags(flags);
    pWidget->setOffset(offset);
    pWidget->updateAlignment();
    return pWidget;
}

bool WidgetLayer::addUI(WidgetBase* pWidget, gui::Component* pParent)
{
    if (!pWidget || !pParent) {
        return false;
    }
    // Leaving the old parent below may release the last other reference, so this one holds the
    // widget until the map does.
    const engine::RefPtr<WidgetBase> pKept(pWidget);
    const WidgetType type = pWidget->getType();
    const auto held = m_widgets.find(type);
    if (held != m_widgets.end()) {
        const WidgetBase* pReplaced = held->second.get();
        // A parent that the replaced widget carries would leave with it.
        if (pReplaced == pWidget || pParent == pReplaced || sitsOn(pParent, pReplaced)) {
            return false;
        }
        // This also drops whatever stood on the replaced widget; it is not carried over to the new
        // one.
        remove(type);
    }
    if (pWidget->getParent()) {
        pWidget->removeFromParentAndCleanup(true);
    }
    pParent->addChildComponent(pWidget, pWidget->getLocalZOrder(), type);
    m_widgets[type] = pKept;
    return true;
}

void WidgetLayer::remove(WidgetType type)
{
    const auto held = m_widgets.find(type);
    if (held == m_widgets.end()) {
        return;
    }
    // Erasing the entry ends the map's reference and the iterator, so the widget is held here for
    // the two steps that follow.
    const engine::RefPtr<WidgetBase> pWidget = held->second;
    m_widgets.erase(held);
    // Only the entries go; the components stay attached to the removed widget. After
    // arrangePlayer(), removing the name also drops the prefix, the state icon and, through the
    // prefix, the balloon.
    forgetWidgetsOn(pWidget.get());
    pWidget->removeFromParentAndCleanup(true);
}

void WidgetLayer::removeAll()
{
    m_widgets.clear();
    m_pRoot->removeAllChildComponents();
}

WidgetBase* WidgetLayer::get(WidgetType type) const
{
    const auto held = m_widgets.find(type);
    return held == m_widgets.end() ? nullptr : held->second.get();
}

void WidgetLayer::forgetWidgetsOn(const WidgetBase* pWidget)
{
    for (auto entry = m_widgets.begin(); entry != m_widgets.end();) {
        // erase() returns the following entry, which keeps the loop valid while it removes.
        entry = sitsOn(entry->second.get(), pWidget) ? m_widgets.erase(entry) : std::next(entry);
    }
}

} // namespace jqv
