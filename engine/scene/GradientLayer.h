#pragma once

#include "engine/math/Color4B.h"
#include "engine/math/Vec2.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

// A layer shaded from a start colour to an end colour along a direction: the start colour lies on
// the corner (or edge) of the content that the vector points away from, the end colour on the one
// it points to, and the colours mix linearly in between; the default vector (0, -1) runs from the
// top down. The layer's displayed colour and opacity multiply both colours. Sized like ColorLayer.
class GradientLayer : public ColorLayer {
public:
    // Window-sized.
    static GradientLayer* create(const Color4B& start, const Color4B& end);
    static GradientLayer* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color4B& color) { m_start = color; }
    const Color4B& getStartColor() const { return m_start; }
    void setEndColor(const Color4B& color) { m_end = color; }
    const Color4B& getEndColor() const { return m_end; }
    // A zero vector keeps the one in force.
    void setVector(const Vec2& vector);
    const Vec2& getVector() const { return m_vector; }

    // The colours of the corners bottom-left, bottom-right, top-left, top-right, before the layer's
    // own colour and opacity.
    std::array<Color4B, 4> getCornerColors() const;

    void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    GradientLayer() = default;

private:
    bool initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector);

    Color4B m_start;
    Color4B m_end;
    Vec2 m_vector{0.0f, -1.0f};
};

} // namespace engine
