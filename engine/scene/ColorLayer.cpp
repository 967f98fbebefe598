/*
 * Draws the layer's content rectangle as one untextured quad, built anew on each draw. The init
 * functions store the colour through `setColor` and `setOpacity`, and `draw` reads the displayed
 * values back. `drawCorners` takes its four colours from the caller, so a derived layer can shade
 * the quad and share the geometry.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/loop/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color)
{
    auto* layer = new ColorLayer;
    return finishCreate(layer, layer->initWithColor(color));
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    auto* layer = new ColorLayer;
    return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool ColorLayer::initWithColor(const Color4B& color)
{
    const Size window = Director::getInstance().getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    // When the base fails, the size, colour and opacity are not applied.
    if (!Layer::init()) {
        return false;
    }
    setContentSize(Size(width, height));
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform, std::uint32_t)
{
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    drawCorners(renderer, transform, {color, color, color, color});
}

void ColorLayer::drawCorners(Renderer& renderer, const Mat4& transform, const std::array<Color4B, 4>& colors)
{
    const Size& size = getContentSize();
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    std::array<gfx::Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Quad commands hold world positions, so the transform is applied here. For a 100 by 50
        // layer the fourth corner is (100, 50) before it.
        const Vec3 world = transform.transformPoint(Vec3(corners[i].x, corners[i].y, 0.0f));
        const Color4B& color = colors[i];
        quad[i] = gfx::Vertex{world.x, world.y, world.z, color.r, color.g, color.b, color.a, 0.0f, 0.0f};
    }
    // With texture 0, `canBatchWith` is false for this command.
    renderer.addQuad(getGlobalZOrder(), gfx::Program::Color, 0, m_blend, quad);
}

} // namespace engine
