/*
 * Draws a cubic curve between two characters. Each update looks both up by id and recomputes the
 * end and control points; drawing only queues a command, which cuts the curve into straight
 * segments when the renderer runs it. That command reads the points as they are at that moment,
 * while the transform is the one captured at queue time.
 */
#include "battle/TargetMarker.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"

#include "engine/gfx/Device.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace jqv {

namespace {

constexpr std::uint8_t kLineRed = 64;

// The four weights add up to 1, so t = 0 gives a and t = 1 gives d. At t = 0.5 they are 0.125,
// 0.375, 0.375 and 0.125.
engine::Vec2 bezier(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                    const engine::Vec2& d, float t)
{
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

} // namespace

TargetMarker* TargetMarker::create(std::uint64_t startCharacter, std::uint64_t endCharacter)
{
    auto* pMarker = new TargetMarker(startCharacter, endCharacter);
    return engine::finishCreate(pMarker, pMarker->init());
}

TargetMarker::TargetMarker(std::uint64_t startCharacter, std::uint64_t endCharacter)
    : m_startCharacter(startCharacter), m_endCharacter(endCharacter)
{
}

void TargetMarker::onEnter()
{
    BoutObject<TargetMarker>::onEnter();
    scheduleUpdate();
}

void TargetMarker::onExit()
{
    unscheduleUpdate();
    BoutObject<TargetMarker>::onExit();
}

void TargetMarker::update(float)
{
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    const BoutCharacter* pStart = pManager ? pManager->getCharacterByCUID(m_startCharacter) : nullptr;
    const BoutCharacter* pEnd = pManager ? pManager->getCharacterByCUID(m_endCharacter) : nullptr;
    // A character that left keeps its last point.
    if (pStart) {
        m_start = pStart->getPosition();
    }
    if (pEnd) {
        m_end = pEnd->getPosition();
    }
    // Ends 200 apart put each control point 60 away from its end. The home direction is not
    // remembered, so a missing character's end bends towards positive x.
    const float bend = kBend * m_start.distance(m_end);
    const float startDirection = pStart ? pStart->getHomeDir() : 1.0f;
    const float endDirection = pEnd ? pEnd->getHomeDir() : 1.0f;
    // Shifting x alone makes the curve leave and reach the characters horizontally.
    m_firstControl = engine::Vec2(m_start.x + bend * startDirection, m_start.y);
    m_secondControl = engine::Vec2(m_end.x + bend * endDirection, m_end.y);
}

void TargetMarker::draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t)
{
    // The queued command may run after the marker has left the scene, so it holds its own
    // reference.
    const engine::RefPtr<TargetMarker> pKeep(this);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(),
        [pKeep, transform](engine::gfx::Device& device) { pKeep->onDraw(device, transform); }));
}

void TargetMarker::onDraw(engine::gfx::Device& device, const engine::Mat4& transform) const
{
    std::vector<engine::gfx::Vertex> lines;
    lines.reserve(kSegments * 2);
    engine::gfx::Vertex vertex;
    vertex.r = kLineRed;
    vertex.g = 0;
    vertex.b = 0;
    vertex.a = 255;
    engine::Vec2 previous = m_start;
    for (int segment = 1; segment <= kSegments; ++segment) {
        // Without the casts the integer division would give 0 for each segment but the last.
        const engine::Vec2 next = bezier(m_start, m_firstControl, m_secondControl, m_end,
                                         static_cast<float>(segment) / static_cast<float>(kSegments));
        // The Lines primitive takes separate pairs, so inner points are stored twice: 100 segments
        // make 200 vertices.
        for (const engine::Vec2& point : {previous, next}) {
            vertex.x = point.x;
            vertex.y = point.y;
            lines.push_back(vertex);
        }
        previous = next;
    }
    // Saved because later drawing may rely on them; both are put back after the call.
    const float lineWidth = device.getLineWidth();
    const engine::gfx::BlendFunc blend = device.getBlendFunc();
    device.setProgram(engine::gfx::Program::Color);
    device.setTexture(0);
    // With a destination alpha of 1 this adds to the background: red 100 becomes 164.
    device.setBlendFunc({engine::gfx::BlendFactor::SrcAlpha, engine::gfx::BlendFactor::DstAlpha});
    device.setLineWidth(kLineWidth);
    device.drawArrays(engine::gfx::Primitive::Lines, lines.data(), lines.size(), transform);
    device.setLineWidth(lineWidth);
    device.setBlendFunc(blend);
}

} // namespace jqv
