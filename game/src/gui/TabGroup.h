#pragma once

#include "gui/Group.h"
#include "gui/TabAlign.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {

class Tab;
class TabBar;

// The group of a tab bar that holds its tabs and knows which one is active: at most one at a time.
class TabGroup : public Group {
public:
    static TabGroup* create();

    int getGUIType() const override;

    // Deactivates the active tab, then activates the given one (none for null).
    void setActivateTab(Tab* pTab);
    // Held until another takes its place, so a tab removed while active is still there to deactivate.
    Tab* getActivateTab() const { return m_pActiveTab.get(); }
    // Pins every child to the edge or centre of the align.
    void setTabAlign(int align);
    int getTabAlign() const { return m_tabAlign; }
    void setTabBaseAnchor(int anchor);
    int getTabBaseAnchor() const { return m_tabBaseAnchor; }
    void setTabBar(TabBar* pTabBar) { m_pTabBar = pTabBar; }
    TabBar* getTabBar() const { return m_pTabBar; }

protected:
    TabGroup() = default;
    ~TabGroup() override;

private:
    engine::RefPtr<Tab> m_pActiveTab;
    TabBar* m_pTabBar = nullptr;
    int m_tabAlign = kTabGroupBaseAlignBottom;
    int m_tabBaseAnchor = kTabAnchorNone;
};

} // namespace jqv::gui
