#pragma once

#include <string>

namespace qxan {

// One frame of a motion document as the animation index lists it, in milliseconds.
struct LabelInfo {
    // Empty for a frame without a label.
    std::string label;
    int start = 0;
    int length = 0;
};

} // namespace qxan
