/*
 * Runs a row or column of tabs over a scroll area, while the tab group it creates holds the
 * children, the active tab and the alignment. Adding or removing a tab goes through the scroll
 * area first and is followed by a fix-up of the active tab here. Activation passes to the group,
 * which switches the old tab off and the new one on, and the bar then lifts the new one in
 * z-order. The alignment calls use the group without a check, so the group must be built before
 * them.
 */
#include "gui/TabBar.h"

#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/Tab.h"
#include "gui/TabGroup.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
namespace {

constexpr int kNoTag = -1;

// The cast rests on the GUI type alone, so only a Tab may report kGUI_Tab. Null and other
// components give null.
Tab* asTab(Component* pComponent)
{
    return pComponent && pComponent->getGUIType() == kGUI_Tab ? static_cast<Tab*>(pComponent) : nullptr;
}

} // namespace

TabBar* TabBar::create(const engine::Rect& rect)
{
    auto* pBar = new TabBar();
    return engine::finishCreate(pBar, pBar->initWithRect(rect));
}

TabBar* TabBar::create(const engine::Vec2& position, const engine::Size& size)
{
    return create(engine::Rect(position, size));
}

bool TabBar::initWithRect(const engine::Rect& rect)
{
    if (!ScrollArea::init() || !initTabGroup()) {
        return false;
    }
    setPosition(rect.origin);
    setContentSize(rect.size);
    setAllowScrollWithSmallerGroup(false);
    m_canScroll = false;
    setScrollBarType(kScrollBar_Invisible);
    // Needs the group from initTabGroup. Bottom is 4, so the bar starts as a row with horizontal
    // scrolling.
    setTabAlign(kTabGroupBaseAlignBottom);
    return true;
}

bool TabBar::initTabGroup()
{
    TabGroup* pGroup = TabGroup::create();
    if (!pGroup) {
        return false;
    }
    pGroup->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pGroup->setContentSize(engine::Size());
    pGroup->setGap(0.0f);
    pGroup->setAutoSize(true);
    pGroup->setupAlign();
    pGroup->setTabBar(this);
    m_pTabGroup = pGroup;
    setGroup(pGroup);
    return true;
}

int TabBar::getGUIType() const
{
    return kGUI_TabBar;
}

bool TabBar::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    return m_canScroll && ScrollArea::touchMoved(pTouch, pEvent);
}

// Tabs.

void TabBar::addChildComponent(Component* pComponent)
{
    // The count is read before the tab goes in, so the first tab gets z 0 and the third gets z 2.
    addChildComponent(pComponent, getTabCount(), kNoTag);
}

void TabBar::addChildComponent(Component* pComponent, int localZOrder)
{
    addChildComponent(pComponent, localZOrder, kNoTag);
}

void TabBar::addChildComponent(Component* pComponent, int localZOrder, int tag)
{
    ScrollArea::addChildComponent(pComponent, localZOrder, tag);
    Tab* pTab = asTab(pComponent);
    // A component that is no tab stays in the scroll area but takes no part in activation.
    if (!pTab) {
        return;
    }
    pTab->setTabBar(this);
    pTab->setTag(tag);
    if (!getActivateTab() && pTab->isEnabled()) {
        // Goes to the group directly, so the first activation sends no kEvent_TabSwitched.
        m_pTabGroup->setActivateTab(pTab);
        raise(pTab);
    }
    pTab->setTabBaseAlign(getTabAlign());
    pTab->setTabBaseAnchor(getTabBaseAnchor());
}

void TabBar::removeChildComponent(Component* pComponent)
{
    if (!pComponent) {
        return;
    }
    // Removal may drop the last other reference, and the component is still used below.
    const engine::RefPtr<Component> pKeep(pComponent);
    // Cleared whichever tab leaves: with A, B and C where B is active, removing C ends with A
    // active if A is enabled.
    m_pTabGroup->setActivateTab(nullptr);
    ScrollArea::removeChildComponent(pComponent);
    // A tab that has left the bar no longer asks it to switch.
    if (Tab* pTab = asTab(pComponent);
        pTab && pTab->getTabBar() == this && !m_pTabGroup->containsChildComponent(pTab)) {
        pTab->setTabBar(nullptr);
    }
    setDefaultTab();
    m_pTabGroup->setupAlign();
}

void TabBar::removeAllChildComponents()
{
    // The group holds a reference to its active tab and would keep it past the removal.
    m_pTabGroup->setActivateTab(nullptr);
    m_pTabGroup->removeAllChildComponents();
}

int TabBar::getTabCount() const
{
    const ComponentList* pTabs = m_pTabGroup ? m_pTabGroup->getChildComponents() : nullptr;
    return pTabs ? static_cast<int>(pTabs->size()) : 0;
}

Tab* TabBar::getActivateTab() const
{
    return m_pTabGroup ? m_pTabGroup->getActivateTab() : nullptr;
}

void TabBar::raise(Tab* pTab)
{
    // With three tabs this gives 3, one above the z of 2 that the third got by default.
    pTab->setLocalZOrder(getTabCount());
}

void TabBar::setActivateTab(Tab* pTab)
{
    m_pTabGroup->setActivateTab(pTab);
    if (pTab) {
        raise(pTab);
        // Sent last, so handlers already see the new tab active and raised. Null only deactivates
        // and sends nothing.
        pTab->notifyEventHandlers(kEvent_TabSwitched, nullptr);
    }
}

void TabBar::setDefaultTab()
{
    const ComponentList* pChildren = m_pTabGroup->getChildComponents();
    if (!pChildren || pChildren->empty()) {
        return;
    }
    // The copy holds references and stays unchanged if activating a tab alters the group's own
    // list.
    const ComponentList children = *pChildren;
    for (const engine::RefPtr<Component>& pChild : children) {
        Tab* pTab = asTab(pChild.get());
        if (pTab && pTab->isEnabled()) {
            m_pTabGroup->setActivateTab(pTab);
            raise(pTab);
            return;
        }
    }
    m_pTabGroup->setActivateTab(nullptr);
}

// Alignment.

void TabBar::setTabAlign(int align)
{
    // Relies on the enum's order, with the three column aligns first as 0 to 2.
    if (align > kTabGroupBaseAlignHorizontalCenter) {
        m_pTabGroup->setAlign(Group::kAlignHorizontal);
        setScrollDirection(kScrollHorizontal);
    } else {
        m_pTabGroup->setAlign(Group::kAlignVertical);
        setScrollDirection(kScrollVertical);
    }
    m_pTabGroup->setTabAlign(align);
}

int TabBar::getTabAlign() const
{
    return m_pTabGroup->getTabAlign();
}

void TabBar::setTabBaseAnchor(int anchor)
{
    m_pTabGroup->setTabBaseAnchor(anchor);
}

int TabBar::getTabBaseAnchor() const
{
    return m_pTabGroup->getTabBaseAnchor();
}

void TabBar::setGap(float gap)
{
    m_pTabGroup->setGap(gap);
}

} // namespace jqv::gui
