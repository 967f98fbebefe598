#pragma once

#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color4B.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {

// A layer filled with one colour; its opacity is the colour's alpha. Same anchor rule as Layer.
class ColorLayer : public Layer {
public:
    // Window-sized.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const gfx::BlendFunc& blend) { m_blend = blend; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    ColorLayer() = default;
    // Queues the content rectangle with a colour at each corner (bottom-left, bottom-right,
    // top-left, top-right), mapped by the transform.
    void drawCorners(Renderer& renderer, const Mat4& transform, const std::array<Color4B, 4>& colors);

private:
    gfx::BlendFunc m_blend = gfx::BlendFunc::kStraightAlpha;
};

} // namespace engine
