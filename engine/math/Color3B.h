/*
 * Defines an opaque colour of three bytes, white by default, with exact comparison and a set of
 * named constants. Conversions from the colours with alpha are explicit, since they lose
 * information.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared only, because the header of `Color4B` includes this one; references need no full type.
struct Color4B;
struct Color4F;

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    constexpr bool equals(const Color3B& o) const { return *this == o; }
    // The colour without its alpha; float channels scale to 0-255, rounded and clamped.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    // Compares red, green and blue only, whatever the alpha.
    bool operator==(const Color4B& o) const;
    bool operator==(const Color4F& o) const;

    // Declared here and defined below the struct, because the type is still incomplete inside its
    // own body.
    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

} // namespace engine
