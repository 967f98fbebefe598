/*
 * Draws a slider over a track and turns touches in a drag zone into a position ratio. The ratio
 * setters and a change of size go through updateScrollBar, which sizes both pictures, places the
 * slider, restores full opacity and restarts the fade timer. The per-frame update counts that
 * timer in auto-hide mode and starts the fade. A drag has to begin with startDraging, because
 * updateDraging does nothing until a touch has been accepted there.
 */
#include "gui/ScrollBar.h"

#include "gui/Button.h"
#include "gui/Image9Slice.h"

#include "engine/actions/FadeTo.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace jqv::gui {

namespace {

// A missing picture leaves an empty image, so the list still works without its bar's look.
Image9Slice* makeImage(const std::string& path)
{
    Image9Slice* pImage = Image9Slice::create(path);
    return pImage ? pImage : Image9Slice::create();
}

float scaledHeight(const engine::Node& node)
{
    return node.getContentSize().height * node.getScaleY();
}

} // namespace

ScrollBar* ScrollBar::create()
{
    auto* pBar = new ScrollBar();
    return engine::finishCreate(pBar, pBar->init());
}

ScrollBar* ScrollBar::create(const std::string& sliderImagePath, const std::string& trackImagePath)
{
    auto* pBar = new ScrollBar();
    return engine::finishCreate(pBar, pBar->init(sliderImagePath, trackImagePath));
}

bool ScrollBar::init()
{
    return init(kDefaultSliderImagePath, kDefaultTrackImagePath);
}

bool ScrollBar::init(const std::string& sliderImagePath, const std::string& trackImagePath)
{
    if (!Component::init()) {
        return false;
    }
    m_pSlider = makeImage(sliderImagePath);
    m_pTrack = makeImage(trackImagePath);
    const engine::Size& track = m_pTrack->getContentSize();
    // Goes straight to the base class: updateScrollBar and the drag width both wait for
    // m_pDragArea, which is still null here.
    Component::setContentSize(
        engine::Size(track.width * m_pTrack->getScaleX(), track.height * m_pTrack->getScaleY()));
    // Anchored at the middle of its lower edge, so y 0 in updateScrollBar is the lowest place.
    m_pSlider->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_pTrack->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTrack->setAnchor(static_cast<int>(Anchor::kCenter));
    addChildComponent(m_pTrack, 0);
    addChildComponent(m_pSlider, 1);
    m_pDragArea = Button::create();
    m_pDragArea->setAnchorPoint(engine::Vec2(0.1f, 0.5f));
    m_pDragArea->setAnchor(static_cast<int>(Anchor::kVerticalCenter));
    // Only its touch test serves; it never takes a touch from the rows below it.
    m_pDragArea->setTouchEnabled(false);
    addChildComponent(m_pDragArea);
    return true;
}

void ScrollBar::setContentSize(const engine::Size& size)
{
    // The scroller sets the size every frame; without this return each call would restart the fade
    // timer and auto-hide would never begin.
    if (size == getContentSize()) {
        return;
    }
    Component::setContentSize(size);
    updateScrollBar();
    if (m_pDragArea) {
        // A new size also resets the drag zone to the bar's own width, so a wider zone has to be
        // set again afterwards.
        m_dragWidth = size.width;
        m_pDragArea->setContentSize(size);
    }
}

void ScrollBar::onEnter()
{
    Component::onEnter();
    scheduleUpdate();
}

void ScrollBar::onExit()
{
    unscheduleUpdate();
    Component::onExit();
}

void ScrollBar::update(float dt)
{
    // m_fading stays set once the fade has ended, so the action is not started again until
    // updateScrollBar or a switch to auto-hide clears it.
    if (m_viewMode != kViewMode_AutoHide || m_fading) {
        return;
    }
    m_sinceRefresh += dt;
    if (m_sinceRefresh >= kFadeDelaySeconds) {
        engine::Action* pFade = engine::FadeTo::create(kFadeSeconds, 0);
        pFade->setTag(kFadeActionTag);
        runAction(pFade);
        m_fading = true;
    }
}

void ScrollBar::setSliderPositionRatio(float ratio)
{
    if (std::fabs(ratio - m_sliderPositionRatio) <= FLT_EPSILON) {
        return;
    }
    m_sliderPositionRatio = ratio;
    updateScrollBar();
}

void ScrollBar::setSliderLengthRatio(float ratio)
{
    if (std::fabs(ratio - m_sliderLengthRatio) <= FLT_EPSILON) {
        return;
    }
    m_sliderLengthRatio = ratio;
    updateScrollBar();
}

void ScrollBar::setDragTouchableWidth(float width)
{
    const engine::Size& size = getContentSize();
    m_dragWidth = std::max(width, size.width);
    if (m_pDragArea) {
        m_pDragArea->setContentSize(engine::Size(m_dragWidth, size.height));
    }
}

void ScrollBar::setViewMode(ViewMode mode)
{
    if (mode == m_viewMode) {
        return;
    }
    m_viewMode = mode;
    switch (mode) {
    case kViewMode_AutoHide:
        setImagesVisible(true);
        m_fading = false;
        m_sinceRefresh = 0.0f;
        break;
    case kViewMode_Visible:
        setImagesVisible(true);
        setOpacity(255);
        break;
    case kViewMode_Invisible:
        setImagesVisible(false);
        break;
    }
}

void ScrollBar::setImagesVisible(bool visible)
{
    for (Image9Slice* pImage : {m_pSlider, m_pTrack}) {
        if (pImage) {
            pImage->setVisible(visible);
        }
    }
}

bool ScrollBar::isDragTouchInside(engine::Touch* pTouch) const
{
    return m_pDragArea && m_pDragArea->isTouchInside(pTouch);
}

float ScrollBar::ratioAt(engine::Touch* pTouch) const
{
    const float slider = scaledHeight(*m_pSlider);
    // Puts the slider's middle under the touch: with a height of 200 and a slider of 50, y 100
    // gives (100 - 25) / 150 = 0.5. Near the ends the result can leave 0 to 1, and updateScrollBar
    // clamps it. The divisor must not be zero, which startDraging checks first.
    return (convertTouchToNodeSpace(pTouch).y - slider * 0.5f) / (getContentSize().height - slider);
}

bool ScrollBar::startDraging(engine::Touch* pTouch)
{
    m_dragging = false;
    if (m_viewMode == kViewMode_Invisible || !isDragTouchInside(pTouch)) {
        return false;
    }
    float ratio = 0.0f;
    // A slider that fills the bar has nowhere to go, so no drag starts and the ratio becomes 0.
    if (getContentSize().height - scaledHeight(*m_pSlider) > 0.0f) {
        m_dragging = true;
        ratio = ratioAt(pTouch);
    }
    setSliderPositionRatio(ratio);
    return m_dragging;
}

void ScrollBar::updateDraging(engine::Touch* pTouch)
{
    if (m_viewMode == kViewMode_Invisible || !m_dragging) {
        return;
    }
    setSliderPositionRatio(ratioAt(pTouch));
}

void ScrollBar::updateScrollBar()
{
    if (!m_pSlider || !m_pTrack || !m_pDragArea) {
        return;
    }
    const engine::Size& size = getContentSize();
    m_pTrack->set9SliceScaleSize(size);
    m_pSlider->set9SliceScaleSize(engine::Size(size.width, size.height * m_sliderLengthRatio));
    const float track = scaledHeight(*m_pTrack);
    const float slider = scaledHeight(*m_pSlider);
    float y = 0.0f;
    if (slider < track) {
        m_sliderPositionRatio = std::clamp(m_sliderPositionRatio, 0.0f, 1.0f);
        // With a track of 200 and a slider of 50, ratio 1 gives y 150 and ratio 0.5 gives 75.
        y = (track - slider) * m_sliderPositionRatio;
    }
    m_pSlider->setPosition(m_pTrack->getContentSize().width * m_pTrack->getScaleX() * 0.5f, y);
    m_sinceRefresh = 0.0f;
    // A running fade has to stop before the opacity is restored, or it would go on lowering it.
    stopActionByTag(kFadeActionTag);
    setOpacity(255);
    m_fading = false;
}

} // namespace jqv::gui
