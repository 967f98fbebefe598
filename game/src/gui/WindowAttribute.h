#pragma once

#include <cstdint>

namespace jqv::gui {

// What a window class says of itself; the window manager reads the opaque and exclusive bits and the
// bits that its close-all modes select by (0x2 to 0x400, most of them unnamed). The others are read
// by those who listen to the window manager's events.
enum WindowAttribute : std::uint32_t {
    kWindowAttribute_Opaque = 0x1,
    kWindowAttribute_MenuContent = 0x10,
    kWindowAttribute_FeaturePage = 0x20,
    kWindowAttribute_MainMenuPage = 0x40,
    kWindowAttribute_Persistent = 0x800,
    kWindowAttribute_BlackBackground = 0x8000,
    kWindowAttribute_ShowFrontHud = 0x10000,
    kWindowAttribute_Exclusive = 0x20000,
};

} // namespace jqv::gui
