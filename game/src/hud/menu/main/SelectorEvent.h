#pragma once

#include "base/event/EventDispatcher.h"

#include <array>
#include <cstddef>
#include <functional>

namespace jqv::menu::main {

// The buttons of the main-menu selector; a tap only dispatches the button's event.
enum SelectorEventType : int {
    kSelectorEvent_Close = 0,
    kSelectorEvent_Equipment = 1,
    kSelectorEvent_Fusion = 2,
    kSelectorEvent_Gacha = 3,
    kSelectorEvent_Shop = 4,
    kSelectorEvent_Other = 5,
    kSelectorEvent_Count = 6,
};

using SelectorEventDispatcher = EventDispatcher<SelectorEventType, std::function<void(std::nullptr_t)>>;

// One dispatcher per selector event, read by whoever decides what a button opens.
extern std::array<SelectorEventDispatcher, kSelectorEvent_Count> SelectorEvent;

// The listeners of one selector event.
inline SelectorEventDispatcher::Event& selectorEvent(SelectorEventType type)
{
    return SelectorEvent.at(static_cast<std::size_t>(type))[type];
}

} // namespace jqv::menu::main
