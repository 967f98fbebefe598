/*
 * Shows a group's banner as a button and reports taps through a callback. init builds one banner
 * for the normal and one for the pressed state, and refresh loads the same group into both. The
 * tap handler is attached only between onEnter and onExit. A tap passes the view itself to the
 * callback, which can read the group id from it.
 */
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"

#include "sixth_sense/Group.h"
#include "sixth_sense/ui/layout/GroupBanner.h"
#include "sixth_sense/ui/ui_common.h"

#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"

namespace jqv::sixth_sense {

GroupListViewItemLayout::~GroupListViewItemLayout() = default;

GroupListViewItemLayout* GroupListViewItemLayout::create()
{
    auto* pView = new GroupListViewItemLayout();
    return engine::finishCreate(pView, pView->init());
}

bool GroupListViewItemLayout::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_pNormalBanner = GroupBanner::create();
    m_pHighlightedBanner = GroupBanner::create();
    m_touchButton = gui::Button::create();
    // A missing part fails init, which lets refresh and the handlers use all three without checks.
    if (!m_pNormalBanner || !m_pHighlightedBanner || !m_touchButton) {
        return false;
    }
    m_pNormalBanner->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pHighlightedBanner->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pHighlightedBanner->setScale(kHighlightedScale);
    const engine::Size& size = ui_common::getGroupBannerSetting().size;
    m_touchButton->setEnabledContentSize(true);
    m_touchButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_touchButton->setContentSize(size);
    m_touchButton->setNormalComponent(m_pNormalBanner.get());
    m_touchButton->setHighlightedComponent(m_pHighlightedBanner.get());
    addChildComponent(m_touchButton.get());
    setContentSize(size);
    return true;
}

void GroupListViewItemLayout::refresh(const Group& group)
{
    // Only the ids are compared; a match spares both banners from being hidden and loaded again.
    if (group.getId() == m_groupID) {
        return;
    }
    m_groupID = group.getId();
    m_pNormalBanner->refresh(group);
    m_pHighlightedBanner->refresh(group);
    // A reused view may come with another opacity, so a new group starts fully opaque.
    setOpacity(255);
}

void GroupListViewItemLayout::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GroupListViewItemLayout::onClicked, m_touchButton, gui::kEvent_TouchUpInside);
}

void GroupListViewItemLayout::onExit()
{
    // Undoes the registration made in onEnter, so a view that enters again does not gather a
    // second handler.
    JQV_GUI_REMOVE_EVENT_HANDLERS(GroupListViewItemLayout::onClicked, m_touchButton,
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void GroupListViewItemLayout::onClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_selectCallback) {
        // The counted reference keeps the view alive during the call, even if the callback makes
        // the list let go of it.
        m_selectCallback(engine::RefPtr<GroupListViewItemLayout>(this));
    }
}

} // namespace jqv::sixth_sense
