#pragma once

namespace jqv::gui {

// How a text lies in its box, as layout scripts name it.
enum GUITextHorizontalAlignment : int {
    kTextHorizontalAlignmentLeft = 0,
    kTextHorizontalAlignmentCenter = 1,
    kTextHorizontalAlignmentRight = 2,
};

enum GUITextVerticalAlignment : int {
    kTextVerticalAlignmentTop = 0,
    kTextVerticalAlignmentCenter = 1,
    kTextVerticalAlignmentBottom = 2,
};

} // namespace jqv::gui
