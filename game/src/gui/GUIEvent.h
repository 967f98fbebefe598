#pragma once

namespace jqv::gui {

// What happened to a component, one bit each; handlers subscribe to bits and masks of them.
enum GUIEvent : int {
    kEvent_TouchDown = 0x1,
    kEvent_TouchDragInside = 0x2,
    kEvent_TouchDragOutSide = 0x4,
    kEvent_TouchDragEnter = 0x8,
    kEvent_TouchDragExit = 0x10,
    kEvent_TouchUpInside = 0x20,
    kEvent_TouchUpOutside = 0x40,
    kEvent_TouchCancel = 0x80,
    kEvent_TouchHold = 0x100,
    kEvent_ValueChanged = 0x200,
    kEvent_TabSwitched = 0x400,
    kEvent_PageSwitched = 0x800,
    kEvent_Change = 0x1000,
    kEvent_WindowAdded = 0x2000,
    kEvent_WindowRemoved = 0x4000,
    kEvent_KeypadBack = 0x8000,
    kEvent_Foreground = 0x10000,
    kEvent_Background = 0x20000,
    kEvent_WindowClose = 0x40000,
    kEvent_StartScrollOperation = 0x80000,
    kEvent_EndScrollOperation = 0x100000,
    kEvent_ScrollEnd = 0x200000,
    kEvent_ScrollStopTop = 0x400000,
    kEvent_ScrollStopBottom = 0x800000,
    kEvent_ScrollOverTop = 0x1000000,
    kEvent_ScrollOverBottom = 0x2000000,
    kEvent_PageScroll = 0x4000000,
    // Every bit of the 32-bit mask.
    kEvent_All = -1,
};

// The bits that carry an event: 0 to 26.
constexpr int kGUIEventBitCount = 27;

} // namespace jqv::gui
