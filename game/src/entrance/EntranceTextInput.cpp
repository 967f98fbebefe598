/*
 * Wraps a text input in a dark plate and draws two pulsing outlines around it. While the node is
 * in a running scene, update advances a phase that wraps at 1, and brightnessAt turns that phase
 * into a brightness factor. draw lets the base class draw the plate and then queues a command, and
 * onDraw issues the outlines when the renderer executes it. The text accessors forward to the
 * inner input, so they need a successful initInput first.
 */
#include "entrance/EntranceTextInput.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/Vertex.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cmath>
#include <memory>

namespace jqv {

namespace {

constexpr const char* kFont = "Arial";
constexpr float kInnerLineWidth = 2.0f;
constexpr float kOuterLineWidth = 1.0f;
constexpr float kOuterShade = 192.0f;
constexpr float kFullShade = 255.0f;
constexpr float kTwoPi = 6.283185307179586f;

// The corners run round the perimeter (bottom left, top left, top right, bottom right when y
// points up), so a line loop closes into a frame without crossing itself. A positive inset pushes
// the frame outwards: with 2, a 100 by 30 box spans -2 to 102 and -2 to 32. The shade is truncated
// to a byte and has to lie within 0 to 255.
std::array<engine::gfx::Vertex, 4> outline(float inset, float width, float height, float shade)
{
    const auto level = static_cast<std::uint8_t>(shade);
    std::array<engine::gfx::Vertex, 4> corners;
    const float xs[] = {-inset, -inset, width + inset, width + inset};
    const float ys[] = {-inset, height + inset, height + inset, -inset};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].r = corners[i].g = corners[i].b = level;
        corners[i].a = 255;
    }
    return corners;
}

} // namespace

EntranceTextInput* EntranceTextInput::create(const std::string& placeholder, float fontSize,
                                             const engine::Size& size)
{
    auto* pInput = new EntranceTextInput();
    return engine::finishCreate(pInput, pInput->initInput(placeholder, fontSize, size));
}

bool EntranceTextInput::initInput(const std::string& placeholder, float fontSize, const engine::Size& size)
{
    if (!init(0, 0, 0, 128, size)) {
        return false;
    }
    m_pInput = gui::TextInput::create(size, kFont, fontSize);
    if (!m_pInput) {
        return false;
    }
    m_pInput->setPlaceholder(placeholder);
    m_pInput->setPlaceholderFontColor(228, 92, 92);
    m_pInput->setFontColor(228, 228, 228);
    m_pInput->setHorizontalAlignment(gui::kTextHorizontalAlignmentLeft);
    m_pInput->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pInput->setPosition(size.width / 2, size.height / 2);
    m_pInput->setCascadeColorEnabled(false);
    m_pInput->setCascadeOpacityEnabled(false);
    addChildComponent(m_pInput.get());
    return true;
}

std::string EntranceTextInput::getText() const
{
    return m_pInput->getText();
}

void EntranceTextInput::setText(const std::string& text)
{
    m_pInput->setText(text);
}

void EntranceTextInput::setMaxLength(int length)
{
    m_pInput->setMaxLength(length);
}

float EntranceTextInput::brightnessAt(float phase)
{
    // The sine's range of -1 to 1 is shifted to 0 to 2, then scaled to 0 to 0.5 above the base of
    // 0.5. Phase 0 gives 0.75, phase 0.25 the peak of 1, and phase 0.75 the low of 0.5.
    return 0.5f + (std::sin(kTwoPi * phase) + 1.0f) * 0.25f;
}

void EntranceTextInput::onEnter()
{
    SolidColorRectangle::onEnter();
    scheduleUpdate();
}

void EntranceTextInput::onExit()
{
    unscheduleUpdate();
    SolidColorRectangle::onExit();
}

void EntranceTextInput::update(float dt)
{
    m_phase += dt * kPulseRate;
    // One subtraction is enough even after a long frame: a phase left above 1 still gives the
    // right brightness, since the sine repeats every whole phase, and later updates bring it down.
    if (m_phase > 1.0f) {
        m_phase -= 1.0f;
    }
}

void EntranceTextInput::draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags)
{
    SolidColorRectangle::draw(renderer, transform, flags);
    // The command runs after draw has returned, so it holds a counted reference to keep this node
    // alive until then, and its own copy of the transform.
    const engine::RefPtr<EntranceTextInput> pKept(this);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(),
        [pKept, transform](engine::gfx::Device& device) { pKept->onDraw(device, transform); }));
}

void EntranceTextInput::onDraw(engine::gfx::Device& device, const engine::Mat4& transform) const
{
    const float b = brightnessAt(m_phase);
    const engine::Size& size = getContentSize();
    device.setProgram(engine::gfx::Program::Color);
    device.setTexture(0);
    device.setBlendFunc(engine::gfx::BlendFunc::kStraightAlpha);
    device.setLineWidth(kInnerLineWidth);
    // The inner frame swings between 127 and 255, the outer one below between 96 and 192, so the
    // outer line stays dimmer at every phase.
    const auto inner = outline(1.0f, size.width, size.height, b * kFullShade);
    device.drawArrays(engine::gfx::Primitive::LineLoop, inner.data(), inner.size(), transform);
    device.setLineWidth(kOuterLineWidth);
    const auto outer = outline(2.0f, size.width, size.height, b * kOuterShade);
    device.drawArrays(engine::gfx::Primitive::LineLoop, outer.data(), outer.size(), transform);
}

} // namespace jqv
