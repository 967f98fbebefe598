#pragma once

#include "base/logging/Log.h"
#include "gui/Component.h"

#include <type_traits>

// How a screen subscribes its member handlers to the components it fetched from its layout: the
// handler is a qualified member function of the screen's class, the screen itself the target. A null
// component is logged with the call as written and left alone.

namespace jqv::gui {

class EventArgs;

// The bodies of the macros below; `pScreen` is the screen, `call` the macro call as written.
template <class Screen, class Target, class Owner>
void addEventHandlersOf(Screen* pScreen, const Target& pTarget, int mask, engine::Ref* pData,
                        const char* file, int line, const char* call,
                        void (Owner::*handler)(Component*, EventArgs*))
{
    static_assert(std::is_base_of_v<engine::Ref, Owner>, "a handler is a member of an engine object");
    if (!pTarget) {
        log::push(log::Gui, log::Debug, "%s(%d):%s : target is NULL, could not be added", file, line, call);
        return;
    }
    pTarget->addEventHandlers(pScreen, static_cast<Component::EventAction>(handler), mask, pData);
}

template <class Screen, class Target, class Owner>
void removeEventHandlersOf(Screen* pScreen, const Target& pTarget, int mask, const char* file, int line,
                           const char* call, void (Owner::*handler)(Component*, EventArgs*))
{
    static_assert(std::is_base_of_v<engine::Ref, Owner>, "a handler is a member of an engine object");
    if (!pTarget) {
        log::push(log::Gui, log::Debug, "%s(%d):%s : target is NULL, could not be removed", file, line, call);
        return;
    }
    pTarget->removeEventHandlers(pScreen, static_cast<Component::EventAction>(handler), mask);
}

} // namespace jqv::gui

// clang-format off
#define JQV_GUI_ADD_EVENT_HANDLERS(handler, target, event)                                                     \
    ::jqv::gui::addEventHandlersOf(this, (target), (event), nullptr, __FILE__, __LINE__,                      \
                                   "JQV_GUI_ADD_EVENT_HANDLERS(" #handler ", " #target ", " #event ")",         \
                                   &handler) // NOLINT(bugprone-macro-parentheses): a member pointer takes the bare name

#define JQV_GUI_ADD_EVENT_ARGS_HANDLERS(handler, target, event, data)                                          \
    ::jqv::gui::addEventHandlersOf(this, (target), (event), (data), __FILE__, __LINE__,                       \
                                   "JQV_GUI_ADD_EVENT_ARGS_HANDLERS(" #handler ", " #target ", " #event ", "     \
                                   #data ")",                                                                   \
                                   &handler) // NOLINT(bugprone-macro-parentheses): a member pointer takes the bare name

#define JQV_GUI_REMOVE_EVENT_HANDLERS(handler, target, event)                                                  \
    ::jqv::gui::removeEventHandlersOf(this, (target), (event), __FILE__, __LINE__,                            \
                                      "JQV_GUI_REMOVE_EVENT_HANDLERS(" #handler ", " #target ", " #event ")",   \
                                      &handler) // NOLINT(bugprone-macro-parentheses): a member pointer takes the bare name
// clang-format on
