#pragma once

#include <Eigen/Core>

namespace jqv {

// The leading part of a keyframe: the channels that come in pairs.
struct FlashKeyframeValue {
    Eigen::Vector2f position = Eigen::Vector2f::Zero();
    Eigen::Vector2f scale = Eigen::Vector2f::Ones();
    // In degrees.
    Eigen::Vector2f skew = Eigen::Vector2f::Zero();
};

} // namespace jqv
