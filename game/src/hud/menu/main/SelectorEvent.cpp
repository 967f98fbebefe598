/*
 * Provides the single shared storage behind the selector event lookup.
 */
#include "hud/menu/main/SelectorEvent.h"

namespace jqv::menu::main {

std::array<SelectorEventDispatcher, kSelectorEvent_Count> SelectorEvent;

} // namespace jqv::menu::main
