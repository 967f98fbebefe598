#pragma once

#include "gui/Anchor.h"

namespace jqv::gui {

// The edge or centre of the bar that every tab of a tab group is pinned to.
enum GUITabGroupBaseAlign : int {
    kTabGroupBaseAlignLeft = 0,
    kTabGroupBaseAlignRight = 1,
    kTabGroupBaseAlignHorizontalCenter = 2,
    kTabGroupBaseAlignTop = 3,
    kTabGroupBaseAlignBottom = 4,
    kTabGroupBaseAlignVerticalCenter = 5,
};

// Where a tab's looks hang inside the tab.
enum GUITabBaseAnchor : int {
    kTabHorizontalAnchorLeft = 0,
    kTabHorizontalAnchorRight = 1,
    kTabHorizontalAnchorCenter = 2,
    kTabVerticalAnchorTop = 3,
    kTabVerticalAnchorBottom = 4,
    kTabVerticalAnchorCenter = 5,
    kTabAnchorNone = 6,
};

// The component anchor of a tab under the align; none for a value outside the six.
constexpr Anchor anchorOfTabAlign(int align)
{
    switch (align) {
    case kTabGroupBaseAlignLeft:
        return Anchor::kLeft;
    case kTabGroupBaseAlignRight:
        return Anchor::kRight;
    case kTabGroupBaseAlignHorizontalCenter:
        return Anchor::kHorizontalCenter;
    case kTabGroupBaseAlignTop:
        return Anchor::kTop;
    case kTabGroupBaseAlignBottom:
        return Anchor::kBottom;
    case kTabGroupBaseAlignVerticalCenter:
        return Anchor::kVerticalCenter;
    default:
        return Anchor::kNone;
    }
}

} // namespace jqv::gui
