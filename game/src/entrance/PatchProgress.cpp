/*
 * Hosts the patch status panel and copies the patcher's state, file count and progress into it on
 * every update while in a running scene. open and close queue mirrored action sequences that first
 * squash the panel to a thin strip or stretch it out of one. Neither adds or removes the layer, so
 * the polling continues after close for as long as the layer stays in the scene.
 */
#include "entrance/PatchProgress.h"

#include "base/logging/Log.h"
#include "resource/patch/Patcher.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv {

namespace {

constexpr float kSquashY = 0.05f;
constexpr float kFadeDuration = 0.2f;
constexpr float kPause = 0.1f;
constexpr float kStretchDuration = 0.3f;

engine::IntervalAction* scaleOut(float duration, float x, float y)
{
    return engine::Ease::create(engine::EaseKind::ExponentialOut, engine::ScaleTo::create(duration, x, y));
}

} // namespace

PatchProgress* PatchProgress::create()
{
    auto* pProgress = new PatchProgress();
    return engine::finishCreate(pProgress, pProgress->init());
}

bool PatchProgress::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kHeight)) {
        return false;
    }
    m_pStatus = PatchStatus::create();
    if (!m_pStatus) {
        log::push(log::Scene, log::Error, "Failed to create patch progress window");
        return false;
    }
    m_pStatus->setPosition(kWidth / 2, kHeight / 2);
    addChild(m_pStatus.get());
    return true;
}

void PatchProgress::setOpacity(std::uint8_t /*opacity*/)
{
    // Fade actions set their opacity through this override, so they cannot make the layer's own
    // colour show.
    ColorLayer::setOpacity(0);
}

void PatchProgress::open(float delay)
{
    setOpacity(0);
    setScale(0.0f);
    // After the delay the panel grows from nothing to a full-width strip at 5% height in 0.2
    // seconds, rests for 0.1, then unfolds to full height in 0.3. With a delay of 0.5 it is fully
    // open at 1.1 seconds.
    runAction(
        engine::Sequence::create({engine::Delay::create(delay),
                                  engine::Spawn::create({engine::FadeIn::create(kFadeDuration),
                                                         scaleOut(kFadeDuration, 1.0f, kSquashY)}),
                                  engine::Delay::create(kPause), scaleOut(kStretchDuration, 1.0f, 1.0f)}));
    // Changes at once, while the animation is still to run; isOpened reports the last request, not
    // what is on screen.
    m_opened = true;
}

void PatchProgress::close(float delay)
{
    // Plays the opening backwards: down to a strip, a pause, then shrinking to nothing, 0.6
    // seconds after the delay in all.
    runAction(
        engine::Sequence::create({engine::Delay::create(delay), scaleOut(kStretchDuration, 1.0f, kSquashY),
                                  engine::Delay::create(kPause),
                                  engine::Spawn::create({engine::FadeOut::create(kFadeDuration),
                                                         scaleOut(kFadeDuration, 0.0f, 0.0f)})}));
    m_opened = false;
}

void PatchProgress::onEnter()
{
    ColorLayer::onEnter();
    scheduleUpdate();
}

void PatchProgress::onExit()
{
    unscheduleUpdate();
    ColorLayer::onExit();
}

void PatchProgress::update(float /*dt*/)
{
    if (!m_pStatus) {
        return;
    }
    const float total = patcher::Patcher::getProgressTotal();
    const patcher::RunningState state = patcher::Patcher::getState();
    // Passing the state every frame is harmless because PatchStatus ignores one it already shows.
    m_pStatus->setStatus(state);
    m_pStatus->setDownloadingCount(patcher::Patcher::getDownloadedFileCount());
    // Completion forces a full bar, whatever total the patcher reports at that point.
    m_pStatus->setDownloadProgress(state == patcher::kRunningStateCompleted ? 1.0f : total);
}

} // namespace jqv
