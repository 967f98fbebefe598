/*
 * Builds the pop-up from the shared count select template and ties its three buttons to handlers
 * while it is on screen. Creation runs init before the window is handed out; entering adds the
 * handlers and leaving removes them.
 */
#include "garage/accomplished/gui/CountSelectWindow.h"

#include "garage/gui/CountSelectWindowBaseImpl.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"

namespace jqv::garage {
// The template's bodies come from the Impl header, so instantiating it here lets other sources
// include just the base header and link to this copy.
template class CountSelectWindowBase<accomplished_item_garage::CountSelectWindow,
                                     accomplished_item_garage::CountSelectTraits>;
}

namespace jqv::accomplished_item_garage {

CountSelectWindow* CountSelectWindow::create(const engine::Rect& rect, const OpenInfo& info)
{
    auto* pWindow = new CountSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, info));
}

void CountSelectWindow::onEnter()
{
    // The base enters first and exits last, so the button handlers exist only between the two.
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCountOne, getButtonCountOne(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCountMax, getButtonCountMax(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCancel, getButtonCancel(),
                               gui::kEvent_TouchUpInside);
}

void CountSelectWindow::onExit()
{
    // These removals must mirror the additions in onEnter, with the same method, button and event.
    // A handler left behind would be added again on the next entry.
    JQV_GUI_REMOVE_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCountOne, getButtonCountOne(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCountMax, getButtonCountMax(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CountSelectWindow::onSelectButtonCancel, getButtonCancel(),
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv::accomplished_item_garage
