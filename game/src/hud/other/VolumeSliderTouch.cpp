/*
 * Turns touches on a slider button into a value from 0 to 1 and passes it to the sound manager.
 * The first touch must hit the touch area, and later moves follow the finger without that check.
 * Both go through updateVolume, which moves the knob, stores the value and applies it, so
 * releasing only plays a sound.
 */
#include "hud/other/VolumeSliderTouch.h"

#include "base/utility/MultiID.h"
#include "system/sound/SoundManager.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace jqv {

namespace {

// The tick of a released slider.
const MultiID kReleaseSound(100, 0, 1);

} // namespace

OptionSettingWindow::VolumeSliderTouch*
OptionSettingWindow::VolumeSliderTouch::create(gui::Button* pSlider, VolumeSliderTarget target)
{
    auto* pWindow = new VolumeSliderTouch(pSlider, target);
    return engine::finishCreate(pWindow, pWindow->init());
}

OptionSettingWindow::VolumeSliderTouch::VolumeSliderTouch(gui::Button* pSlider, VolumeSliderTarget target)
    : m_pSlider(pSlider), m_target(target)
{
}

OptionSettingWindow::VolumeSliderTouch::~VolumeSliderTouch() = default;

bool OptionSettingWindow::VolumeSliderTouch::init()
{
    // The slider is tested first because the lines below read its parts and position.
    if (!m_pSlider || !gui::Window::init()) {
        return false;
    }
    m_pTouchArea = m_pSlider->findChildComponentByName<gui::Component>(kTouchAreaName);
    if (!m_pTouchArea) {
        return false;
    }
    setContentSize(m_pTouchArea->getContentSize());
    setPosition(m_pSlider->getPosition());
    // The anchor is the middle of the left edge, so the window extends to the right from the
    // slider's position.
    setAnchorPoint({0.0f, 0.5f});
    setTouchEnabled(true);
    return true;
}

bool OptionSettingWindow::VolumeSliderTouch::onTouchBegan(engine::Touch* pTouch, engine::Event* /*pEvent*/)
{
    // The result tells the touch routing whether this slider claims the touch.
    return updateVolume(pTouch, false);
}

void OptionSettingWindow::VolumeSliderTouch::onTouchMoved(engine::Touch* pTouch, engine::Event* /*pEvent*/)
{
    updateVolume(pTouch, true);
}

void OptionSettingWindow::VolumeSliderTouch::onTouchEnded(engine::Touch* /*pTouch*/,
                                                          engine::Event* /*pEvent*/)
{
    SoundManager::playSound(kReleaseSound);
}

bool OptionSettingWindow::VolumeSliderTouch::updateVolume(engine::Touch* pTouch, bool moved)
{
    if (m_mute || !isEnabled() || !isTouchEnabled()) {
        return false;
    }
    // Only the first touch has to lie inside the area; a drag that leaves it keeps control of the
    // knob.
    if (!moved && !m_pTouchArea->isTouchInside(pTouch)) {
        return false;
    }
    const float width = m_pSlider->getContentSize().width;
    // Guards the division below against a button without width.
    if (width <= 0.0f) {
        return false;
    }
    // Clamping keeps the value in range when the finger passes an edge. With a width of 200, x =
    // 50 gives 0.25 and x = 250 becomes 200 and gives 1.
    const float x = std::clamp(m_pSlider->convertTouchToNodeSpace(pTouch).x, 0.0f, width);
    moveKnob(x);
    m_value = x / width;
    setVolume();
    return true;
}

// The reverse of the touch calculation, for a value that setValue stored, since setValue moves no
// knob.
void OptionSettingWindow::VolumeSliderTouch::placeKnob()
{
    moveKnob(m_value * m_pSlider->getContentSize().width);
}

void OptionSettingWindow::VolumeSliderTouch::moveKnob(float x)
{
    // The button has separate knob components for its normal and highlighted state. Both move
    // together so the knob does not jump when the state changes, and either may be absent.
    for (gui::Component* pKnob : {m_pSlider->getNormalComponent(), m_pSlider->getHighlightedComponent()}) {
        if (pKnob) {
            pKnob->setPositionX(x);
        }
    }
}

void OptionSettingWindow::VolumeSliderTouch::setVolume() const
{
    switch (m_target) {
    case kTarget_Music:
        // The slider's value goes to the master music volume, while the music volume itself is set
        // to full, so it does not lower the result further.
        SoundManager::setMasterMusicVolume(m_value);
        SoundManager::setMusicVolume(1.0f);
        break;
    case kTarget_SoundEffect:
        SoundManager::setSoundVolume(m_value);
        break;
    case kTarget_TextureLevel:
        // The level applies when the page saves.
        break;
    }
}

} // namespace jqv
