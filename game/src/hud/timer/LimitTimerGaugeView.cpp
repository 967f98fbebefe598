/*
 * Builds and draws the pie. A new angle or texture rectangle leads to buildFan, which computes the
 * outline, the texture coordinates and, through updateColor, the colours; colour and opacity
 * changes redo only the last step. draw merely queues a command, and onDraw later turns the stored
 * vertices into triangles and adds the hands. The geometry takes half the width as its radius in
 * both directions, so it expects a square picture.
 */
#include "hud/timer/LimitTimerGaugeView.h"

#include "engine/gfx/Device.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace jqv {

namespace {

// The square's corners counted counter-clockwise from twelve o'clock: top left, bottom left,
// bottom right, top right. They must stay in rising order, because buildFan stops at the first one
// that the angle does not pass.
constexpr std::array<int, 4> kCornerAngles{45, 135, 225, 315};
// The float sine and cosine miss whole values by a few ulps; without this slack the floor takes a
// corner one pixel inside the face and leaves a strip of it undrawn.
constexpr float kFloorSlack = 1.0f / 1024.0f;

float floorWithSlack(float value)
{
    return std::floor(value + kFloorSlack);
}

} // namespace

LimitTimerGaugeView* LimitTimerGaugeView::create(const std::string& path, int angle)
{
    auto* pView = new LimitTimerGaugeView(angle);
    const bool loaded = pView->initWithFile(path);
    if (loaded) {
        // setupAngle ignores an angle equal to the current one, so the fan for the starting angle
        // has to be built here.
        pView->buildFan();
    }
    return engine::finishCreate(pView, loaded);
}

void LimitTimerGaugeView::setupAngle(int angle)
{
    if (angle < 0 || angle == m_angle) {
        return;
    }
    m_angle = angle;
    // The rectangle stays the same; the call is made for the rebuild of the fan at its end.
    setTextureRect(getTextureRect(), false, getContentSize());
}

void LimitTimerGaugeView::setTextureRect(const engine::Rect& rect, bool rotated,
                                         const engine::Size& untrimmedSize)
{
    Sprite::setTextureRect(rect, rotated, untrimmedSize);
    buildFan();
}

// Adding 90 moves zero from three o'clock to twelve. With a half width of 50, corner 45 has the
// radius 70.71 and lands at 135 degrees, which is 50 left of and 50 above the centre.
engine::Vec2 LimitTimerGaugeView::pointAt(const engine::Vec2& centre, float angle, float radius) const
{
    const float radian = degreeToRadian(angle + 90.0f);
    return {centre.x + floorWithSlack(std::cos(radian) * radius),
            centre.y + floorWithSlack(std::sin(radian) * radius)};
}

void LimitTimerGaugeView::addVertex(const engine::Vec2& point)
{
    engine::gfx::Vertex vertex;
    vertex.x = point.x;
    vertex.y = point.y;
    m_vertices.push_back(vertex);
}

void LimitTimerGaugeView::buildFan()
{
    const engine::Vec2 offset = getOffsetPosition();
    const engine::Size size = getTextureRect().size;
    const float halfWidth = size.width / 2.0f;
    m_centre = {offset.x + halfWidth, offset.y + size.height / 2.0f};
    m_top = {offset.x + halfWidth, offset.y + size.height};

    m_vertices.clear();
    addVertex(m_centre);
    addVertex(m_top);
    const float cornerRadius = halfWidth / std::cos(degreeToRadian(45.0f));
    for (const int corner : kCornerAngles) {
        // A corner equal to the angle is left out too, since the end vertex falls on that very
        // point.
        if (corner >= m_angle) {
            break;
        }
        addVertex(pointAt(m_centre, static_cast<float>(corner), cornerRadius));
    }
    if (m_angle > 0) {
        // The end lies on the square's edge: its distance grows with the angle's deviation from
        // the nearest side's middle.
        const int within = m_angle % 45;
        // Even multiples of 45 are side middles, odd ones are corners. Angle 100 has within 10
        // past the middle at 90, so the deviation is 10; angle 60 has within 15 past the corner at
        // 45, so it is 45 - 15 = 30, the distance to 90.
        const int deviation = (m_angle - within) % 90 == 0 ? within : 45 - within;
        const auto angle = static_cast<float>(m_angle);
        addVertex(
            pointAt(m_centre, angle, halfWidth / std::cos(degreeToRadian(static_cast<float>(deviation)))));
        // The hand keeps the length of half the width, while the pie's edge reaches further out
        // towards the corners.
        m_handEnd = pointAt(m_centre, angle, halfWidth);
    }

    const engine::Texture* pTexture = getTexture();
    // The check keeps the divisions below from dividing by zero.
    if (pTexture && pTexture->getPixelsWide() > 0 && pTexture->getPixelsHigh() > 0) {
        const auto width = static_cast<float>(pTexture->getPixelsWide());
        const auto height = static_cast<float>(pTexture->getPixelsHigh());
        for (engine::gfx::Vertex& vertex : m_vertices) {
            // Both coordinates run against the position: on a texture 100 pixels wide, x = 25
            // takes u = 0.75.
            vertex.u = 1.0f - vertex.x / width;
            vertex.v = 1.0f - vertex.y / height;
        }
    }
    // The vertices were all made anew and carry no displayed colour yet.
    updateColor();
}

void LimitTimerGaugeView::updateColor()
{
    const engine::Color3B& color = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    auto channel = [this, opacity](std::uint8_t value) {
        // With colours multiplied by opacity, 200 at opacity 128 becomes 200 * 128 / 255 = 100.
        return isOpacityModifyRGB() ? static_cast<std::uint8_t>(value * opacity / 255) : value;
    };
    for (engine::gfx::Vertex& vertex : m_vertices) {
        vertex.r = channel(color.r);
        vertex.g = channel(color.g);
        vertex.b = channel(color.b);
        vertex.a = opacity;
    }
}

void LimitTimerGaugeView::updateDisplayedColor(const engine::Color3B& parentColor)
{
    // The base call comes first, because updateColor reads the displayed colour that it sets.
    Sprite::updateDisplayedColor(parentColor);
    updateColor();
}

void LimitTimerGaugeView::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    Sprite::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void LimitTimerGaugeView::draw(engine::Renderer& renderer, const engine::Mat4& transform,
                               std::uint32_t /*flags*/)
{
    engine::Renderer* pRenderer = &renderer;
    // The command runs after draw has returned, so it takes a copy of the transform. The view and
    // the renderer are held by bare pointer and must still exist then.
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [this, pRenderer, transform](engine::gfx::Device& device) {
            onDraw(device, *pRenderer, transform);
        }));
}

void LimitTimerGaugeView::onDraw(engine::gfx::Device& device, engine::Renderer& renderer,
                                 const engine::Mat4& transform)
{
    // Angle 0 leaves only the centre and the top, which make no triangle.
    if (m_vertices.size() < 3) {
        return;
    }
    device.setProgram(engine::gfx::Program::TextureColor);
    device.setBlendFunc(getBlendFunc());
    device.setTexture(getTexture() ? getTexture()->getName() : 0);
    // The device knows no fans: each triangle joins the centre to two neighbouring vertices.
    std::vector<std::uint16_t> indices;
    // Four vertices give the triangles 0 1 2 and 0 2 3; the full circle has seven vertices and
    // gives five.
    for (std::size_t i = 1; i + 1 < m_vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    device.drawIndexed(engine::gfx::Primitive::Triangles, m_vertices.data(), m_vertices.size(),
                       indices.data(), indices.size(), transform);
    renderer.addDrawnBatches(1);
    renderer.addDrawnVertices(m_vertices.size());
    // At 0 and 360 both hands would lie on each other at twelve o'clock, so neither is drawn.
    if (m_angle >= 1 && m_angle <= 359 && m_vertices.front().a != 0) {
        drawHands(device, transform);
    }
}

void LimitTimerGaugeView::drawHands(engine::gfx::Device& device, const engine::Mat4& transform)
{
    engine::gfx::Vertex centre;
    centre.x = m_centre.x;
    centre.y = m_centre.y;
    centre.r = kLineGrey;
    centre.g = kLineGrey;
    centre.b = kLineGrey;
    // The hands fade with the pie but stay fainter: alpha 255 gives 255 / 1.6, cut to 159.
    centre.a = static_cast<std::uint8_t>(static_cast<float>(m_vertices.front().a) / kLineAlphaDivisor);
    engine::gfx::Vertex top = centre;
    top.y = m_centre.y + getTextureRect().size.height / 2.0f;
    engine::gfx::Vertex hand = centre;
    hand.x = m_handEnd.x;
    hand.y = m_handEnd.y;
    // Lines are drawn from pairs of vertices, so the centre appears once for each hand.
    const std::array<engine::gfx::Vertex, 4> lines{centre, top, centre, hand};

    const float lineWidth = device.getLineWidth();
    device.setProgram(engine::gfx::Program::Color);
    device.setTexture(0);
    device.setLineWidth(kLineWidth);
    device.drawArrays(engine::gfx::Primitive::Lines, lines.data(), lines.size(), transform);
    // The line width is device state that outlasts this call, so the earlier value is put back.
    device.setLineWidth(lineWidth);
}

} // namespace jqv
