#pragma once

#include "gui/Button.h"
#include "gui/Window.h"
#include "hud/other/OptionSettingWindow.h"

#include "engine/base/RefPtr.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace jqv {

// A slider over a button: a drag over the button's touch area moves its knob and sets a value
// from 0 at the left edge to 1 at the right, applied to the music or the sound effects at once.
class OptionSettingWindow::VolumeSliderTouch : public gui::Window {
public:
    static constexpr const char* kTouchAreaName = "GroupTouchArea";

    static VolumeSliderTouch* create(gui::Button* pSlider, VolumeSliderTarget target);

    using gui::Window::init;
    bool init() override;
    // The GUI's touch routing hands the slider the touches over it; a claimed touch is swallowed.
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;

    void setVolume() const;
    // False, moving nothing, while muted or disabled, and for a first touch outside the area.
    bool updateVolume(engine::Touch* pTouch, bool moved);
    // Places the knob at the value's share of the button's width.
    void placeKnob();

    bool isMute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }
    float getValue() const { return m_value; }
    void setValue(float value) { m_value = value; }

protected:
    VolumeSliderTouch(gui::Button* pSlider, VolumeSliderTarget target);
    ~VolumeSliderTouch() override;

private:
    void moveKnob(float x);

    engine::RefPtr<gui::Button> m_pSlider;
    engine::RefPtr<gui::Component> m_pTouchArea;
    bool m_mute = false;
    float m_value = 0.0f;
    VolumeSliderTarget m_target;
};

} // namespace jqv
