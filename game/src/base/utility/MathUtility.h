#pragma once

#include "engine/math/Vec2.h"

namespace jqv {

// The angle brought into [0, 2π); a negative whole multiple of 2π gives 2π itself.
float adjustRadianTo2PI(float angle);

// True, with the crossing point in `out`, when the segments a1-a2 and b1-b2 properly cross;
// touching and collinear segments give false.
bool testSegmentIntersect(const engine::Vec2& a1, const engine::Vec2& a2, const engine::Vec2& b1,
                          const engine::Vec2& b2, engine::Vec2& out);

} // namespace jqv
