#pragma once

#include "gui/SolidColorRectangle.h"
#include "gui/TextInput.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/Device.h"
#include "engine/math/Mat4.h"

#include <string>

namespace jqv {

// A dark framed text input whose outline pulses from half to full brightness every two seconds.
class EntranceTextInput : public gui::SolidColorRectangle {
public:
    // One pulse takes 1 / kPulseRate seconds.
    static constexpr float kPulseRate = 0.5f;

    static EntranceTextInput* create(const std::string& placeholder, float fontSize,
                                     const engine::Size& size);

    std::string getText() const;
    void setText(const std::string& text);
    void setMaxLength(int length);
    gui::TextInput* getTextInput() const { return m_pInput.get(); }
    float getPhase() const { return m_phase; }
    // The outline's brightness at a phase: from 0.5 to 1.
    static float brightnessAt(float phase);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags) override;

protected:
    EntranceTextInput() = default;
    ~EntranceTextInput() override = default;

private:
    bool initInput(const std::string& placeholder, float fontSize, const engine::Size& size);
    void onDraw(engine::gfx::Device& device, const engine::Mat4& transform) const;

    engine::RefPtr<gui::TextInput> m_pInput;
    float m_phase = 0.0f;
};

} // namespace jqv
