/*
 * Leaves a fading textured ribbon behind the node by recording where it has been. `update`,
 * scheduled from `onEnter` to `onExit`, ages the points, drops the expired ones and adds the
 * current position when it is far enough from the last. `draw` turns the remaining points into a
 * triangle strip and queues it as a custom command. The points are kept oldest first and in the
 * parent's space, so the trail stays behind when the node moves.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/gfx/Device.h"
#include "engine/gfx/Vertex.h"
#include "engine/pictures/Texture.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

std::uint8_t faded(std::uint8_t value, float fade)
{
    // The result is cut down, not rounded: 255 at 0.5 gives 127. `fade` has to lie within 0 to 1
    // for the value to fit.
    return static_cast<std::uint8_t>(static_cast<float>(value) * fade);
}

// The unit normal of the ribbon at a point: across the line through its neighbours.
Vec2 normalAt(const std::vector<Vec2>& points, std::size_t index)
{
    // At either end the point itself stands in for the missing neighbour. Points (0, 0) and (10,
    // 0) give the line (10, 0) and the normal (0, 1); neighbours that coincide get (0, 1) too,
    // which avoids a division by zero.
    const Vec2& before = points[index == 0 ? 0 : index - 1];
    const Vec2& after = points[std::min(index + 1, points.size() - 1)];
    const Vec2 along = after - before;
    const float length = along.length();
    return length > 0.0f ? Vec2(-along.y, along.x) / length : Vec2(0.0f, 1.0f);
}

} // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   Texture* texture)
{
    auto* streak = new MotionStreak;
    return finishCreate(streak, streak->initWithFade(fadeSeconds, minSegment, stroke, color, texture));
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture)
{
    // Written this way round, the test also turns away NaN. `draw` divides by the fade time, so it
    // must be above 0.
    if (!Node::init() || !texture || !(fadeSeconds > 0.0f)) {
        return false;
    }
    m_fadeSeconds = fadeSeconds;
    m_minSegment = minSegment;
    m_stroke = stroke;
    m_pTexture = texture;
    setColor(color);
    return true;
}

std::vector<Vec2> MotionStreak::getPoints() const
{
    std::vector<Vec2> points;
    points.reserve(m_points.size());
    for (const Point& point : m_points) {
        points.push_back(point.position);
    }
    return points;
}

void MotionStreak::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(float dt)
{
    for (Point& point : m_points) {
        point.age += dt;
    }
    // Dropping points at the fade time keeps the fade in `draw` above 0: with 2 seconds, a point
    // aged 1.5 has a fade of 0.25.
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                  [this](const Point& point) { return point.age >= m_fadeSeconds; }),
                   m_points.end());
    const Vec2& head = getPosition();
    // The distance is measured from the last recorded point, not the last frame, so slow movement
    // adds up until it reaches `m_minSegment`.
    if (m_points.empty() || m_points.back().position.distance(head) >= m_minSegment) {
        m_points.push_back(Point{head, 0.0f});
    }
}

void MotionStreak::draw(Renderer& renderer, const Mat4& transform, std::uint32_t)
{
    // One point has no direction to build a ribbon along, and `last` would be a divisor of 0
    // below.
    if (m_points.size() < 2) {
        return;
    }
    // The points lie in the parent; the strip is built in the node's own space, where the stroke is.
    const Mat4 parentToNode = getNodeToParentTransform().inverse();
    std::vector<Vec2> local;
    local.reserve(m_points.size());
    for (const Point& point : m_points) {
        local.push_back(parentToNode.transformPoint(point.position));
    }
    const Color3B& color = getDisplayedColor();
    // A source factor of One does not scale the colour by alpha when blending, so the colour has
    // to fade along with the alpha; otherwise fading the alpha is enough.
    const bool premultiplied = m_blend.src == gfx::BlendFactor::One;
    const float last = static_cast<float>(m_points.size() - 1);
    std::vector<gfx::Vertex> strip;
    strip.reserve(2 * m_points.size());
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const float fade = 1.0f - m_points[i].age / m_fadeSeconds;
        const float colourFade = premultiplied ? fade : 1.0f;
        const std::uint8_t alpha = faded(getDisplayedOpacity(), fade);
        const Vec2 offset = normalAt(local, i) * (m_stroke / 2.0f);
        // Runs from 0 at the oldest point to 1 at the newest; five points get 0, 0.25, 0.5, 0.75
        // and 1.
        const float v = static_cast<float>(i) / last;
        // Each point gives a vertex on the normal's side, then one opposite; the strip needs this
        // alternation to join neighbouring points into a band.
        for (const auto& [side, u] :
             {std::pair<float, float>{1.0f, 0.0f}, std::pair<float, float>{-1.0f, 1.0f}}) {
            const Vec3 world = transform.transformPoint(
                Vec3(local[i].x + side * offset.x, local[i].y + side * offset.y, 0.0f));
            strip.push_back(gfx::Vertex{world.x, world.y, world.z, faded(color.r, colourFade),
                                        faded(color.g, colourFade), faded(color.b, colourFade), alpha, u, v});
        }
    }
    const gfx::TextureId texture = m_pTexture->getName();
    const gfx::BlendFunc blend = m_blend;
    // The strip moves into the command, so it outlives this call and later updates cannot change
    // it. The renderer is captured by reference and must still exist when the command runs.
    renderer.addCommand(std::make_unique<CustomCommand>(
        getGlobalZOrder(), [&renderer, strip = std::move(strip), texture, blend](gfx::Device& device) {
            device.setProgram(gfx::Program::TextureColor);
            device.setTexture(texture);
            device.setBlendFunc(blend);
            device.drawArrays(gfx::Primitive::TriangleStrip, strip.data(), strip.size(), Mat4());
            renderer.addDrawnBatches(1);
            renderer.addDrawnVertices(strip.size());
        }));
}

} // namespace engine
