#pragma once

namespace jqv::gui {

// The edges and centres of its engine parent that a component can be pinned to.
enum class Anchor : int {
    kNone = 0,
    kLeft = 1,
    kRight = 2,
    kTop = 4,
    kBottom = 8,
    kHorizontalCenter = 16,
    kVerticalCenter = 32,
    kCenter = 48,
};

} // namespace jqv::gui
