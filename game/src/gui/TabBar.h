#pragma once

#include "gui/ScrollArea.h"
#include "gui/TabAlign.h"

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace jqv::gui {

class Tab;
class TabGroup;

// A row (or column) of tabs of which one at a time is active: a scroll area whose group is a tab
// group. The first enabled tab added becomes active; after that a touched tab switches and sends
// kEvent_TabSwitched on itself (the bar sends nothing). The active tab is drawn above the others.
// By default the bar lays its tabs out along its bottom edge and does not scroll.
class TabBar : public ScrollArea {
public:
    static TabBar* create(const engine::Rect& rect);
    static TabBar* create(const engine::Vec2& position, const engine::Size& size);

    int getGUIType() const override;
    // Moves reach the scroll area (and through it the tabs) only while the bar can scroll.
    bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;

    // A tab added with no z is drawn after those before it; -1 is the tag of either short form.
    void addChildComponent(Component* pComponent) override;
    void addChildComponent(Component* pComponent, int localZOrder) override;
    void addChildComponent(Component* pComponent, int localZOrder, int tag) override;
    // Afterwards the first enabled tab is the active one.
    void removeChildComponent(Component* pComponent) override;
    void removeAllChildComponents() override;

    bool initTabGroup();
    TabGroup* getTabGroup() const { return m_pTabGroup; }
    // Aligns above 2 (top, bottom, vertical centre) lay the tabs out in a row, the others in a column.
    void setTabAlign(int align);
    int getTabAlign() const;
    void setTabBaseAnchor(int anchor);
    int getTabBaseAnchor() const;
    void setGap(float gap);
    void setCanScroll(bool canScroll) { m_canScroll = canScroll; }
    bool canScroll() const { return m_canScroll; }
    // The tab group's children.
    int getTabCount() const;
    Tab* getActivateTab() const;
    // Raises the tab above the others and sends kEvent_TabSwitched on it.
    void setActivateTab(Tab* pTab);
    // Activates the first enabled tab in child order, quietly; none when no tab is enabled.
    void setDefaultTab();

protected:
    TabBar() = default;
    ~TabBar() override = default;

private:
    bool initWithRect(const engine::Rect& rect);
    void raise(Tab* pTab);

    // Owned by the scroll area as its group.
    TabGroup* m_pTabGroup = nullptr;
    bool m_canScroll = false;
};

} // namespace jqv::gui
