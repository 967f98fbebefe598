#pragma once

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Texture;

// A fading ribbon of a texture behind a moving point: the node's position is the head, and each
// frame the head leaves a point behind once it has moved at least the minimum segment from the last
// one. A point fades out over the fade time and then goes. The ribbon is `stroke` wide in the node's
// own units and is drawn as one strip through its points, which stay where they were left in the
// parent; the texture runs across the ribbon (u) and along it from the oldest point to the newest
// (v). The vertex colour is the node's displayed colour at its displayed opacity times each point's
// fade; a blend whose source factor is one (premultiplied) fades the colour too.
class MotionStreak : public Node {
public:
    // Null without a texture or with a fade time that is not positive.
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture);

    void setBlendFunc(const gfx::BlendFunc& blend) { m_blend = blend; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }
    Texture* getTexture() const { return m_pTexture.get(); }
    float getFadeSeconds() const { return m_fadeSeconds; }
    float getMinSegment() const { return m_minSegment; }
    float getStroke() const { return m_stroke; }
    // The points left behind, in the parent's space, oldest first.
    std::vector<Vec2> getPoints() const;
    // Forgets every point.
    void reset() { m_points.clear(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    MotionStreak() = default;

private:
    struct Point {
        Vec2 position;
        float age = 0.0f;
    };

    bool initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                      Texture* texture);

    float m_fadeSeconds = 0.0f;
    float m_minSegment = 0.0f;
    float m_stroke = 0.0f;
    RefPtr<Texture> m_pTexture;
    gfx::BlendFunc m_blend = gfx::BlendFunc::kStraightAlpha;
    std::vector<Point> m_points;
};

} // namespace engine
