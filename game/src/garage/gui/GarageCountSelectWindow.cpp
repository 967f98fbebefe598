/*
 * Builds the garage's concrete count pop-up from the shared template and connects its three answer
 * buttons. The touch handlers are attached in onEnter and detached in onExit with the same pairs
 * of button and event, so a button added to one list must be added to the other.
 */
#include "garage/gui/GarageCountSelectWindow.h"

#include "garage/gui/CountSelectWindowBaseImpl.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"

namespace jqv::garage {

// Explicit instantiation emits the template's member definitions in this source file, so users of
// the window need only the declaring header.
template class CountSelectWindowBase<GarageCountSelectWindow, GarageCountSelectTraits>;

GarageCountSelectWindow* GarageCountSelectWindow::create(const engine::Rect& rect, const OpenInfo& info)
{
    auto* pWindow = new GarageCountSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, info));
}

void GarageCountSelectWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCountOne, getButtonCountOne(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCountMax, getButtonCountMax(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCancel, getButtonCancel(),
                               gui::kEvent_TouchUpInside);
}

void GarageCountSelectWindow::onExit()
{
    // The handlers come off before the base class's exit runs, mirroring onEnter, where the base
    // goes first.
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCountOne, getButtonCountOne(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCountMax, getButtonCountMax(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageCountSelectWindow::onSelectButtonCancel, getButtonCancel(),
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv::garage
