#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/Device.h"
#include "engine/math/Color4B.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {
class EventListener;
}

namespace jqv {

// A filled polygon chart over n axes radiating from the component's origin: each axis shows its
// value between an inner point (value 0) and an outer point (value 1) as a band between the inner
// polygon and the value polygon, with an outline around the values. `startAnimation` grows every
// axis from its inner point with a sine ease-out, for its value times the duration.
//
// The vertices live in two device buffers, uploaded at the next draw after a change. A lost
// graphics context drops the buffers; the chart makes them again when the renderer comes back.
class RadarChart : public gui::Component {
public:
    struct SegmentInfo {
        engine::Vec2 innerPoint;
        engine::Vec2 outerPoint;
        engine::Vec2 targetPoint;
        engine::Vec2 currentPoint;
        float duration = 0.0f;
        bool done = false;
        float value = 0.0f;
    };

    // Position, colour and texture coordinates, as the primitive program reads them.
    struct ChartVertex {
        float x = 0.0f;
        float y = 0.0f;
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        float u = 0.0f;
        float v = 0.0f;
    };

    static constexpr float kDefaultOutlineWidth = 2.0f;
    static constexpr engine::Color4B kDefaultColor{135, 205, 250, 128};

    // `segments` axes, the first straight up, the others following counter-clockwise.
    static RadarChart* create(int segments, float outerRadius, float innerRadius);
    // One axis per point, the point its outer end.
    static RadarChart* create(const std::vector<engine::Vec2>& points, float innerRadius);

    using gui::Component::init;
    bool init(int segments, float outerRadius, float innerRadius);
    bool init(const std::vector<engine::Vec2>& points, float innerRadius);

    // Moves the axis to its value at once (values are not clamped); shown after `applyValue` or
    // `startAnimation`. Nothing for an axis out of range.
    void setValue(std::size_t index, float value);
    // 0 for an axis out of range.
    float getValue(std::size_t index) const;
    std::size_t getSegmentNum() const { return m_segments.size(); }
    const SegmentInfo& getSegment(std::size_t index) const { return m_segments.at(index); }
    void applyValue();
    void startAnimation(float duration);
    void stopAnimation(bool jumpToEnd);

    void setChartColor(const engine::Color4B& color);
    const engine::Color4B& getChartColor() const { return m_chartColor; }
    void setOutlineColor(const engine::Color4B& color);
    const engine::Color4B& getOutlineColor() const { return m_outlineColor; }
    void setOutlineWidth(float width) { m_outlineWidth = width; }
    float getOutlineWidth() const { return m_outlineWidth; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

protected:
    RadarChart();
    ~RadarChart() override;

private:
    static engine::gfx::VertexLayout vertexLayout();

    bool initSegments(const std::vector<engine::Vec2>& outerPoints, float innerRadius);
    void initVertex();
    void initDraw();
    void updateVertex();
    // Makes both buffers on the device and fills them; what was on another device is forgotten.
    void createBuffers(engine::gfx::Device& device);
    void deleteBuffers();
    void onRendererRecreated();
    void onDraw(engine::gfx::Device& device, engine::Renderer& renderer, const engine::Mat4& transform);
    void onEndAnimation();

    std::vector<SegmentInfo> m_segments;
    engine::gfx::BufferId m_fillBuffer = 0;
    engine::gfx::BufferId m_outlineBuffer = 0;
    // The device the buffers belong to.
    engine::gfx::Device* m_pDevice = nullptr;
    std::vector<ChartVertex> m_fillVertices;
    std::vector<ChartVertex> m_outlineVertices;
    engine::Color4B m_chartColor{0, 0, 0, 0};
    engine::Color4B m_outlineColor{0, 0, 0, 0};
    float m_outlineWidth = kDefaultOutlineWidth;
    bool m_dirty = false;
    float m_elapsed = 0.0f;
    engine::RefPtr<engine::EventListener> m_pRecreatedListener;
};

} // namespace jqv
