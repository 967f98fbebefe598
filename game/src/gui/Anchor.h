#pragma once

#include <initializer_list>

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

// The anchor value that pins a component to every one of the edges and centres.
inline int anchorOf(std::initializer_list<Anchor> anchors)
{
    int value = 0;
    for (Anchor anchor : anchors) {
        value |= static_cast<int>(anchor);
    }
    return value;
}

} // namespace jqv::gui
