/*
 * Shades the layer's quad by giving each corner its own mix of the start and end colours. A
 * corner's share comes from projecting it on the vector's direction, so the vector's length does
 * not matter. The base is set up as opaque white, the neutral factor when `draw` multiplies the
 * corners by the displayed colour and opacity before passing them to `drawCorners`.
 */
#include "engine/scene/GradientLayer.h"

#include <cmath>

namespace engine {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    // The difference is a signed int, so falling channels work too: 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // 255 leaves the other factor unchanged; other products are cut down, so 200 by 128 gives 100,
    // from 100.39.
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end)
{
    return create(start, end, Vec2(0.0f, -1.0f));
}

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    auto* layer = new GradientLayer;
    return finishCreate(layer, layer->initWithColors(start, end, vector));
}

bool GradientLayer::initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    if (!initWithColor(Color4B(255, 255, 255, 255))) {
        return false;
    }
    m_start = start;
    m_end = end;
    setVector(vector);
    return true;
}

void GradientLayer::setVector(const Vec2& vector)
{
    // `getCornerColors` divides by the length, so a zero vector must not be stored.
    if (vector.length() > 0.0f) {
        m_vector = vector;
    }
}

std::array<Color4B, 4> GradientLayer::getCornerColors() const
{
    const Vec2 direction = m_vector / m_vector.length();
    // Projections of the corners (in a unit square about its centre) on the direction, from -reach
    // to reach.
    const float reach = (std::fabs(direction.x) + std::fabs(direction.y)) / 2.0f;
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    std::array<Color4B, 4> colors;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float along = corners[i].x * direction.x + corners[i].y * direction.y;
        // A unit direction makes `reach` at least 0.5, so the divisor is never 0. For (0, -1) it
        // is 0.5: the top corners project to -0.5 and get t 0, the bottom ones to 0.5 and get t 1.
        const float t = (along + reach) / (2.0f * reach);
        colors[i] = Color4B(mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t),
                            mix(m_start.b, m_end.b, t), mix(m_start.a, m_end.a, t));
    }
    return colors;
}

void GradientLayer::draw(Renderer& renderer, const Mat4& transform, std::uint32_t)
{
    const Color3B& tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    std::array<Color4B, 4> colors = getCornerColors();
    for (Color4B& color : colors) {
        color = Color4B(multiply(color.r, tint.r), multiply(color.g, tint.g), multiply(color.b, tint.b),
                        multiply(color.a, opacity));
    }
    drawCorners(renderer, transform, colors);
}

} // namespace engine
