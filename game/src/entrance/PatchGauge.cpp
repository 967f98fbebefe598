/*
 * Draws a progress bar from three layers: a background, a fill and a frame on top. setProgress
 * only stores a clamped target, and update moves the fill's horizontal scale towards it while the
 * gauge is in a running scene. init fails if any image is missing, so update can use the bar
 * without a check.
 */
#include "entrance/PatchGauge.h"

#include "gui/Anchor.h"
#include "gui/Image9Slice.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr int kBackZ = 0;
constexpr int kBarZ = 5;
constexpr int kFrameZ = 10;
constexpr float kFrameExtraWidth = 15.0f;
constexpr float kFrameHeight = 34.0f;

gui::Image9Slice* centredSlice(const char* path, const engine::Size& size)
{
    gui::Image9Slice* pSlice = gui::Image9Slice::create(path);
    if (!pSlice) {
        return nullptr;
    }
    pSlice->set9SliceScaleSize(size);
    pSlice->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pSlice->setAnchor(gui::Anchor::kCenter);
    return pSlice;
}

} // namespace

PatchGauge* PatchGauge::create()
{
    auto* pGauge = new PatchGauge();
    return engine::finishCreate(pGauge, pGauge->init());
}

bool PatchGauge::init()
{
    if (!Window::init()) {
        return false;
    }
    m_pBar = gui::Image::create(kBarImage);
    if (!m_pBar) {
        return false;
    }
    const engine::Size barSize = m_pBar->getContentSize();
    gui::Image9Slice* pBack = centredSlice(kBackImage, barSize);
    gui::Image9Slice* pFrame =
        centredSlice(kFrameImage, engine::Size(barSize.width + kFrameExtraWidth, kFrameHeight));
    if (!pBack || !pFrame) {
        return false;
    }
    m_pBar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    m_pBar->setScaleX(0.0f);
    // With its left edge as the anchor, the fill grows rightwards only. A 400 wide bar starts at
    // -200, matching the left end of the centred background.
    m_pBar->setPosition(-barSize.width / 2, 0.0f);
    addChildComponent(pBack, kBackZ);
    addChildComponent(m_pBar.get(), kBarZ);
    addChildComponent(pFrame, kFrameZ);
    return true;
}

void PatchGauge::setProgress(float progress)
{
    m_target = std::clamp(progress, 0.0f, 1.0f);
}

void PatchGauge::onEnter()
{
    Window::onEnter();
    scheduleUpdate();
}

void PatchGauge::onExit()
{
    unscheduleUpdate();
    Window::onExit();
}

void PatchGauge::update(float /*dt*/)
{
    const float scale = m_pBar->getScaleX();
    // From 0 towards 1 the scale goes 0.15, then 0.2775, slowing as it nears the target. The
    // elapsed time is ignored, so the speed follows the frame rate.
    m_pBar->setScaleX(scale + (m_target - scale) * kEasePerFrame);
}

} // namespace jqv
