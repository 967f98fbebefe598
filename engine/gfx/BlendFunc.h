/*
 * Describes how a drawn colour mixes with the one already in the target: a factor for each side,
 * and an equation joining the two products. The named constants cover the usual pairs.
 */
#pragma once

namespace engine::gfx {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

// How the weighted source and destination combine: source + destination, source - destination,
// destination - source.
enum class BlendEquation { Add, Subtract, ReverseSubtract };

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Only declared here, since the type is still incomplete; the constexpr definitions follow the
    // struct.
    static const BlendFunc kPremultipliedAlpha;
    static const BlendFunc kStraightAlpha;
    static const BlendFunc kAdditive;
    static const BlendFunc kDisabled;
};

inline constexpr BlendFunc BlendFunc::kPremultipliedAlpha{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
// With `Add`, source 0.8 at alpha 0.5 over 0.4 gives 0.4 + 0.2 = 0.6; premultiplied blending gets
// the same from a stored 0.4.
inline constexpr BlendFunc BlendFunc::kStraightAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::kAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::kDisabled{BlendFactor::One, BlendFactor::Zero};

} // namespace engine::gfx
