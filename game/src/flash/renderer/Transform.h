#pragma once

#include <Eigen/Geometry>

namespace jqv {

// A 2-D affine transform (3 by 3, column-major): (x, y) maps to
// (m(0,0) x + m(0,1) y + m(0,2), m(1,0) x + m(1,1) y + m(1,2)).
using Transform = Eigen::Transform<float, 2, Eigen::Affine>;

} // namespace jqv
