#pragma once

#include "base/utility/Vector3.h"

#include "engine/math/Vec2.h"

namespace jqv {

// The 2:1 isometric projection between map space (x, height, z) and the terrain node's pixels. The
// constants are fixed at compile time, so the loader thread's terrain builds never wait for a
// start-up step.
class Isometric {
public:
    static constexpr float kSin30 = 0.5f;
    static constexpr float kCos30 = 0.8660254f;
    static constexpr float kCos45 = 0.70710677f;
    static constexpr float kSin45 = 0.70710677f;
    static constexpr float kSqrt2 = 1.4142135f;
    static constexpr float kInverseCos30 = 1.1547005f;
    static constexpr float kTwoSqrt2 = 2.828427f;
    static constexpr float kHalf = 0.5f;

    Isometric() = delete;

    static engine::Vec2 mapToScreen(const Vector3& position);
    // The inverse of `mapToScreen` on the ground plane (height 0).
    static Vector3 screenToMap(const engine::Vec2& point);
    // The map z and x of a screen point, as `screenToMap` gives them.
    static constexpr float screenToMapZ(float sx, float sy) { return (sy * kTwoSqrt2 + sx * kSqrt2) * kHalf; }
    static constexpr float screenToMapX(float sx, float sy)
    {
        return kSqrt2 * (sx - screenToMapZ(sx, sy) * kCos45);
    }
    // A screen height in map units; `whole` truncates toward zero and keeps it non-negative.
    static constexpr float screenToIsoHeight(float height, bool whole)
    {
        const float iso = height * kInverseCos30;
        if (!whole) {
            return iso;
        }
        const auto truncated = static_cast<long long>(iso);
        return static_cast<float>(truncated < 0 ? -truncated : truncated);
    }
};

} // namespace jqv
