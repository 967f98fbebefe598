/*
 * Turns a list of axis values into a ring of triangles and an outline, and draws both from device
 * buffers. Data runs one way: `setValue` and the animation move segment points, `updateVertex`
 * copies the points into the vertex arrays and sets `m_dirty`, and `onDraw` uploads the arrays
 * while that flag is set. Colours are painted straight into the arrays. Both `init` versions first
 * build the segments and then call `initDraw`, which needs them to size the arrays.
 */
#include "gui/RadarChart.h"

#include "base/debug/AssertLog.h"

#include "engine/input/CustomEventListener.h"
#include "engine/input/EventDispatcher.h"
#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <limits>
#include <memory>

namespace jqv {

namespace {

// Two triangles of three vertices each form the quad between one axis and the next.
constexpr std::size_t kFillVerticesPerSegment = 6;
constexpr float kPi = 3.14159265358979323846f;
constexpr const char* kTooFewSegments = "RadarChart init error segments too low";

// Two floats, four colour bytes and two floats make 8 + 4 + 8 = 20. `vertexLayout` states fixed
// offsets, so padding or a new field would make the device read the wrong bytes.
static_assert(sizeof(RadarChart::ChartVertex) == 20, "a chart vertex is 20 bytes");

// The ratio is not limited: 0 gives `from`, 1 gives `to`, and 1.5 goes half the distance beyond
// `to`, which is how a value above 1 reaches past its outer point.
engine::Vec2 mix(const engine::Vec2& from, const engine::Vec2& to, float ratio)
{
    return from * (1.0f - ratio) + to * ratio;
}

// Leaves the positions alone, so a change of colour needs no `updateVertex`.
void paint(std::vector<RadarChart::ChartVertex>& vertices, const engine::Color4B& color)
{
    for (RadarChart::ChartVertex& vertex : vertices) {
        vertex.r = color.r;
        vertex.g = color.g;
        vertex.b = color.b;
        vertex.a = color.a;
    }
}

void place(RadarChart::ChartVertex& vertex, const engine::Vec2& point)
{
    vertex.x = point.x;
    vertex.y = point.y;
}

} // namespace

RadarChart::RadarChart() = default;

RadarChart::~RadarChart()
{
    // The listener's callback holds a bare `this`, so it has to be removed before the chart goes.
    // The director is tested first, because asking for it is only wanted while it exists.
    if (engine::Director::hasInstance() && m_pRecreatedListener) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pRecreatedListener.get());
    }
    deleteBuffers();
}

RadarChart* RadarChart::create(int segments, float outerRadius, float innerRadius)
{
    auto* pChart = new RadarChart();
    return engine::finishCreate(pChart, pChart->init(segments, outerRadius, innerRadius));
}

RadarChart* RadarChart::create(const std::vector<engine::Vec2>& points, float innerRadius)
{
    auto* pChart = new RadarChart();
    return engine::finishCreate(pChart, pChart->init(points, innerRadius));
}

bool RadarChart::init(int segments, float outerRadius, float innerRadius)
{
    std::vector<engine::Vec2> outerPoints;
    for (int i = 0; i < segments; ++i) {
        // A quarter turn is added to evenly spread angles: 4 segments lie at 90, 180, 270 and 360
        // degrees. With 0 segments the loop does not run, so nothing is divided by zero.
        const float angle = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(segments) + kPi / 2.0f;
        outerPoints.emplace_back(std::cos(angle) * outerRadius, std::sin(angle) * outerRadius);
    }
    // The inner points of evenly spread axes lie on their own circle.
    if (!initSegments(outerPoints, innerRadius)) {
        return false;
    }
    // Sets the inner points again from the angle, which gives them a direction even for an outer
    // radius of 0, where `initSegments` can only put them at the origin. The target moves along,
    // as each value is still 0.
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const float angle = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(segments) + kPi / 2.0f;
        m_segments[i].innerPoint = engine::Vec2(std::cos(angle), std::sin(angle)) * innerRadius;
        m_segments[i].targetPoint = m_segments[i].innerPoint;
    }
    initDraw();
    return true;
}

bool RadarChart::init(const std::vector<engine::Vec2>& points, float innerRadius)
{
    if (!initSegments(points, innerRadius)) {
        return false;
    }
    initDraw();
    return true;
}

bool RadarChart::initSegments(const std::vector<engine::Vec2>& outerPoints, float innerRadius)
{
    if (!Component::init()) {
        return false;
    }
    if (outerPoints.size() < 3) {
        debug::logAssertFailure(kTooFewSegments);
    }
    m_segments.clear();
    for (const engine::Vec2& outer : outerPoints) {
        SegmentInfo segment;
        segment.outerPoint = outer;
        const float length = outer.length();
        // Shortens or stretches the outer point to the inner radius along the same axis: (0, 50)
        // with a radius of 10 gives (0, 10). A point at the origin has no direction, and the test
        // avoids a division by zero.
        segment.innerPoint = length > 0.0f ? outer * (innerRadius / length) : engine::Vec2();
        segment.targetPoint = segment.innerPoint;
        m_segments.push_back(segment);
    }
    return true;
}

void RadarChart::initDraw()
{
    // The arrays have to be filled before `createBuffers`, which uploads them as they are and
    // clears `m_dirty`.
    initVertex();
    m_pRecreatedListener = engine::Director::getInstance().getEventDispatcher().addCustomEventListener(
        engine::Director::kEventRendererRecreated, [this](engine::CustomEvent*) { onRendererRecreated(); });
    createBuffers(engine::Director::getInstance().getDevice());
}

void RadarChart::initVertex()
{
    // The array sizes are settled here and follow the number of segments; `updateVertex` indexes
    // by segment and relies on that.
    m_fillVertices.assign(m_segments.size() * kFillVerticesPerSegment, ChartVertex());
    m_outlineVertices.assign(m_segments.size(), ChartVertex());
    m_chartColor = kDefaultColor;
    m_outlineColor = kDefaultColor;
    paint(m_fillVertices, m_chartColor);
    paint(m_outlineVertices, m_outlineColor);
    updateVertex();
}

void RadarChart::updateVertex()
{
    const std::size_t count = m_segments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SegmentInfo& from = m_segments[i];
        // The modulo joins the last axis to the first and closes the ring: with 5 axes, axis 4
        // pairs with axis 0.
        const SegmentInfo& to = m_segments[(i + 1) % count];
        ChartVertex* pBand = &m_fillVertices[i * kFillVerticesPerSegment];
        // The two triangles share the diagonal from this axis's inner point to the next axis's
        // value point.
        place(pBand[0], from.currentPoint);
        place(pBand[1], to.currentPoint);
        place(pBand[2], from.innerPoint);
        place(pBand[3], from.innerPoint);
        place(pBand[4], to.currentPoint);
        place(pBand[5], to.innerPoint);
        place(m_outlineVertices[i], from.currentPoint);
    }
    m_dirty = true;
}

void RadarChart::setValue(std::size_t index, float value)
{
    if (index >= m_segments.size()) {
        return;
    }
    SegmentInfo& segment = m_segments[index];
    segment.value = value;
    // With the inner point at 10 and the outer at 50, a value of 0.5 gives 30. The vertices stay
    // as they are, so several values can be set and then shown together.
    segment.targetPoint = mix(segment.innerPoint, segment.outerPoint, value);
    segment.currentPoint = segment.targetPoint;
}

float RadarChart::getValue(std::size_t index) const
{
    return index < m_segments.size() ? m_segments[index].value : 0.0f;
}

void RadarChart::applyValue()
{
    updateVertex();
}

void RadarChart::startAnimation(float duration)
{
    unscheduleUpdate();
    for (SegmentInfo& segment : m_segments) {
        if (std::fabs(segment.value) <= std::numeric_limits<float>::epsilon()) {
            segment.currentPoint = segment.targetPoint;
            segment.duration = 0.0f;
            segment.done = true;
        } else {
            segment.currentPoint = segment.innerPoint;
            // Time is proportional to the value: for a duration of 2 seconds, an axis at 0.5
            // arrives after 1 second and an axis at 1 after 2.
            segment.duration = segment.value * duration;
            segment.done = false;
        }
    }
    updateVertex();
    m_elapsed = 0.0f;
    scheduleUpdate();
}

void RadarChart::stopAnimation(bool jumpToEnd)
{
    // Without the jump the points stay where the last frame put them, while the values and targets
    // are kept.
    for (SegmentInfo& segment : m_segments) {
        segment.done = true;
        if (jumpToEnd) {
            segment.currentPoint = segment.targetPoint;
        }
    }
    updateVertex();
    onEndAnimation();
}

void RadarChart::onEndAnimation()
{
    unscheduleUpdate();
}

void RadarChart::update(float dt)
{
    if (m_segments.empty()) {
        updateVertex();
        onEndAnimation();
        return;
    }
    // Stays true when no axis is still on its way; a single moving one keeps the updates coming.
    bool allDone = true;
    for (SegmentInfo& segment : m_segments) {
        if (segment.done) {
            continue;
        }
        // An axis whose time is up keeps the ratio 1, so its last step puts it on the target,
        // however far the frame overshot the duration.
        float ratio = 1.0f;
        if (m_elapsed >= segment.duration) {
            segment.done = true;
        } else {
            ratio = m_elapsed / segment.duration;
            allDone = false;
        }
        // Half the time gives sin(45 degrees), about 0.71 of the way, so an axis starts fast and
        // slows towards its target.
        const float eased = std::sin(std::min(ratio, 1.0f) * kPi / 2.0f);
        segment.currentPoint = mix(segment.innerPoint, segment.targetPoint, eased);
    }
    updateVertex();
    if (allDone) {
        onEndAnimation();
    }
    // Added after the step, so the first update after `startAnimation` shows the axes at time 0,
    // on their inner points.
    m_elapsed += dt;
}

void RadarChart::setChartColor(const engine::Color4B& color)
{
    // The same colour again would only cause a needless upload.
    if (color == m_chartColor) {
        return;
    }
    m_chartColor = color;
    paint(m_fillVertices, color);
    m_dirty = true;
}

void RadarChart::setOutlineColor(const engine::Color4B& color)
{
    if (color == m_outlineColor) {
        return;
    }
    m_outlineColor = color;
    paint(m_outlineVertices, color);
    m_dirty = true;
}

void RadarChart::onEnter()
{
    Component::onEnter();
}

void RadarChart::onExit()
{
    Component::onExit();
}

engine::gfx::VertexLayout RadarChart::vertexLayout()
{
    engine::gfx::VertexLayout layout;
    // Bytes 0 to 7 are the position, 8 to 11 the colour and 12 to 19 the texture coordinates; keep
    // this in step with `ChartVertex`.
    layout.stride = sizeof(ChartVertex);
    layout.positionSize = 2;
    layout.positionOffset = 0;
    layout.colorOffset = 8;
    layout.texCoordOffset = 12;
    return layout;
}

void RadarChart::createBuffers(engine::gfx::Device& device)
{
    m_pDevice = &device;
    m_fillBuffer = device.createBuffer(engine::gfx::BufferKind::Vertex);
    device.bufferData(m_fillBuffer, m_fillVertices.data(), m_fillVertices.size() * sizeof(ChartVertex),
                      engine::gfx::BufferUsage::Stream);
    m_outlineBuffer = device.createBuffer(engine::gfx::BufferKind::Vertex);
    device.bufferData(m_outlineBuffer, m_outlineVertices.data(),
                      m_outlineVertices.size() * sizeof(ChartVertex), engine::gfx::BufferUsage::Stream);
    // Both buffers now hold the current arrays, so the next draw has nothing to upload.
    m_dirty = false;
}

void RadarChart::deleteBuffers()
{
    // Buffers of a device that has gone, or was replaced, are not this chart's to delete.
    if (!m_pDevice || !engine::Director::hasInstance() ||
        &engine::Director::getInstance().getDevice() != m_pDevice) {
        return;
    }
    m_pDevice->deleteBuffer(m_fillBuffer);
    m_pDevice->deleteBuffer(m_outlineBuffer);
    m_fillBuffer = 0;
    m_outlineBuffer = 0;
}

void RadarChart::onRendererRecreated()
{
    // The lost context took the buffers with it; their names may already belong to others.
    createBuffers(engine::Director::getInstance().getDevice());
}

void RadarChart::draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags)
{
    // Drawing is put off until the renderer runs the command, so the transform is copied into it.
    // The chart and the renderer are captured by pointer and must still exist by then.
    engine::Renderer* pRenderer = &renderer;
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [this, pRenderer, transform](engine::gfx::Device& device) {
            onDraw(device, *pRenderer, transform);
        }));
}

void RadarChart::onDraw(engine::gfx::Device& device, engine::Renderer& renderer,
                        const engine::Mat4& transform)
{
    // Buffer names mean something only on the device that made them, so another device gets its
    // own pair.
    if (&device != m_pDevice) {
        createBuffers(device);
    }
    if (m_segments.empty()) {
        return;
    }
    const engine::gfx::VertexLayout layout = vertexLayout();
    device.setBlendFunc(engine::gfx::BlendFunc::kPremultipliedAlpha);
    device.setProgram(engine::gfx::Program::PrimitiveDistance);
    if (m_dirty) {
        device.bufferData(m_fillBuffer, m_fillVertices.data(), m_fillVertices.size() * sizeof(ChartVertex),
                          engine::gfx::BufferUsage::Stream);
    }
    device.drawBuffer(engine::gfx::Primitive::Triangles, m_fillBuffer, layout, 0, m_fillVertices.size(),
                      transform);
    renderer.addDrawnBatches(1);
    renderer.addDrawnVertices(m_fillVertices.size());
    device.setLineWidth(m_outlineWidth);
    if (m_dirty) {
        device.bufferData(m_outlineBuffer, m_outlineVertices.data(),
                          m_outlineVertices.size() * sizeof(ChartVertex), engine::gfx::BufferUsage::Stream);
    }
    device.drawBuffer(engine::gfx::Primitive::LineLoop, m_outlineBuffer, layout, 0, m_outlineVertices.size(),
                      transform);
    renderer.addDrawnBatches(1);
    renderer.addDrawnVertices(m_outlineVertices.size());
    // Cleared after both uploads; clearing it after the first would leave the outline buffer with
    // old points.
    m_dirty = false;
}

} // namespace jqv
