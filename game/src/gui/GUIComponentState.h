#pragma once

namespace jqv::gui {

// The touch states that the pressable widgets keep in a component's state word.
enum GUIComponentState : int {
    kComponentState_Normal = 1,
    kComponentState_Highlighted = 2,
    kComponentState_Disabled = 4,
    kComponentState_Selected = 8,
};

} // namespace jqv::gui
