/*
 * Keeps one active tab and passes the alignment settings on to the children. A setting reaches the
 * children present at the call and is also stored, so that the tab bar can hand it to tabs added
 * later.
 */
#include "gui/TabGroup.h"

#include "gui/GUIType.h"
#include "gui/Tab.h"

namespace jqv::gui {

// Defined here because releasing the active tab needs the full Tab type.
TabGroup::~TabGroup() = default;

TabGroup* TabGroup::create()
{
    auto* pGroup = new TabGroup();
    return engine::finishCreate(pGroup, pGroup->init());
}

int TabGroup::getGUIType() const
{
    return kGUI_TabGroup;
}

void TabGroup::setActivateTab(Tab* pTab)
{
    // Passing the tab that is already active switches it off and on again.
    if (m_pActiveTab) {
        m_pActiveTab->setTabActivate(false);
    }
    m_pActiveTab = pTab;
    if (pTab) {
        pTab->setTabActivate(true);
    }
}

void TabGroup::setTabAlign(int align)
{
    m_tabAlign = align;
    if (const ComponentList* pChildren = getChildComponents()) {
        for (const engine::RefPtr<Component>& pChild : *pChildren) {
            pChild->setAnchor(anchorOfTabAlign(align));
        }
    }
}

void TabGroup::setTabBaseAnchor(int anchor)
{
    m_tabBaseAnchor = anchor;
    if (const ComponentList* pChildren = getChildComponents()) {
        for (const engine::RefPtr<Component>& pChild : *pChildren) {
            if (auto* pTab = dynamic_cast<Tab*>(pChild.get())) {
                pTab->setTabBaseAnchor(anchor);
            }
        }
    }
}

} // namespace jqv::gui
