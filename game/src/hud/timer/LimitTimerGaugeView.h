#pragma once

#include "sprite/Sprite.h"

#include "engine/gfx/Vertex.h"
#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
namespace gfx {
class Device;
}
} // namespace engine

namespace jqv {

// The round gauge of the limit timer: a pie of the clock-face texture, drawn as a triangle fan that
// starts at twelve o'clock and opens counter-clockwise over the angle, with the two hands of the
// cut drawn over it.
class LimitTimerGaugeView : public Sprite {
public:
    static constexpr float kLineWidth = 1.5f;
    static constexpr std::uint8_t kLineGrey = 25;
    static constexpr float kLineAlphaDivisor = 1.6f;

    // Null when the picture does not load.
    static LimitTimerGaugeView* create(const std::string& path, int angle);

    static float degreeToRadian(float degree) { return degree * 0.017453292f; }

    // A negative angle and the current one change nothing.
    void setupAngle(int angle);
    int getAngle() const { return m_angle; }

    void setTextureRect(const engine::Rect& rect, bool rotated, const engine::Size& untrimmedSize);
    // Every vertex takes the displayed colour with the displayed opacity as alpha.
    void updateColor();
    void updateDisplayedColor(const engine::Color3B& parentColor) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;

    const std::vector<engine::gfx::Vertex>& getVertices() const { return m_vertices; }
    const engine::Vec2& getHandEnd() const { return m_handEnd; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags) override;

protected:
    explicit LimitTimerGaugeView(int angle) : m_angle(angle) {}
    ~LimitTimerGaugeView() override = default;

private:
    void buildFan();
    void addVertex(const engine::Vec2& point);
    engine::Vec2 pointAt(const engine::Vec2& centre, float angle, float radius) const;
    void onDraw(engine::gfx::Device& device, engine::Renderer& renderer, const engine::Mat4& transform);
    void drawHands(engine::gfx::Device& device, const engine::Mat4& transform);

    int m_angle;
    engine::Vec2 m_handEnd;
    engine::Vec2 m_centre;
    engine::Vec2 m_top;
    std::vector<engine::gfx::Vertex> m_vertices;
};

} // namespace jqv
