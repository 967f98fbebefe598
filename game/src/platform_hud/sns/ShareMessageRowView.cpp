/*
 * Shows one message of the share list in a layout loaded from file and reports taps on it.
 * setMessage keeps the row and the callback, onEnter looks up the layout's parts and starts
 * listening to the background button, and onExit stops listening. A tap passes the kept row to the
 * callback.
 */
#include "platform_hud/sns/ShareMessageRowView.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"

#include <utility>

namespace jqv::sns {

ShareMessageRowView* ShareMessageRowView::create()
{
    auto* pView = new ShareMessageRowView();
    return engine::finishCreate(pView, pView->init());
}

bool ShareMessageRowView::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayoutRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayoutRoot) {
        log::push(log::Application, log::Error, "[ShareMessageRowView] Failed to load %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayoutRoot);
    setContentSize(m_pLayoutRoot->getContentSize());
    m_pMessageLabel = m_pLayoutRoot->findChildComponentByName<gui::Label>("message");
    return true;
}

void ShareMessageRowView::setMessage(const ShareMessageRow& row, SelectCallback callback)
{
    // The row may be set before or after the view enters: the label is updated here at once, and
    // onEnter writes the kept row again.
    if (m_pMessageLabel) {
        m_pMessageLabel->setText(row.message);
    }
    m_row = row;
    m_callback = std::move(callback);
}

void ShareMessageRowView::onEnter()
{
    gui::Component::onEnter();
    m_pMessageLabel = m_pLayoutRoot->findChildComponentByName<gui::Label>("message");
    m_pBackgroundButton = m_pLayoutRoot->findChildComponentByName<gui::Button>("background");
    if (m_pMessageLabel) {
        m_pMessageLabel->setText(m_row ? m_row->message : std::string());
    }
    JQV_GUI_ADD_EVENT_HANDLERS(ShareMessageRowView::onTap, m_pBackgroundButton, gui::kEvent_TouchUpInside);
}

void ShareMessageRowView::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShareMessageRowView::onTap, m_pBackgroundButton, gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void ShareMessageRowView::onTap(gui::Component*, gui::EventArgs*)
{
    // A tap before the first setMessage has no row to give, and calling an empty std::function
    // would throw.
    if (m_row && m_callback) {
        // The callback may replace this view's row; it gets its own copy.
        const ShareMessageRow row = *m_row;
        m_callback(row);
    }
}

} // namespace jqv::sns
