/*
 * Presents the patch state as a caption picture, a file counter, a gauge and two characters.
 * setStatus acts only on a change: it sends the old picture off, brings in the new one, fades the
 * counter in or out and, on completion, makes both characters switch. The count and the progress
 * are set separately and do not touch those animations. init has to succeed before the setters are
 * used, as they rely on the counter and the gauge.
 */
#include "entrance/PatchStatus.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <array>
#include <cstdio>

namespace jqv {

namespace {

constexpr float kCounterY = 32.0f;
constexpr float kMidgetX = 215.0f;
constexpr float kMidgetY = 80.0f;
constexpr float kPictureStartY = 15.0f;
constexpr float kLeaveRise = 30.0f;
constexpr float kLeaveDuration = 0.15f;
constexpr float kArriveMoveDuration = 0.2f;
constexpr float kArriveFadeDuration = 0.15f;
constexpr float kFloatDistance = 15.0f;
constexpr float kFloatDuration = 2.0f;
constexpr float kCounterFadeDuration = 0.25f;

// By running state; null where a state has no picture.
constexpr std::array<const char*, 13> kPictures = {
    "gui/title/title_font02.png",
    "gui/title/title_font03.png",
    nullptr,
    "gui/title/title_font04.png",
    "gui/title/title_font05.png",
    "gui/title/title_font10.png",
    "gui/title/title_font01.png",
    "gui/title/title_font04.png",
    "gui/title/title_font06.png",
    "gui/title/title_font07.png",
    "gui/title/title_font08.png",
    "gui/title/title_font09.png",
    nullptr,
};

// The move is relative, so a rise and a fall of the same distance cancel out and repeating them
// causes no drift.
engine::IntervalAction* floatBy(float dy)
{
    return engine::Ease::create(engine::EaseKind::SineInOut,
                                engine::MoveBy::create(kFloatDuration, engine::Vec2(0.0f, dy)));
}

} // namespace

std::string PatchStatus::pictureOf(int state)
{
    // A negative or too large state is treated like one without a picture. The null check matters
    // because a std::string cannot be built from a null pointer.
    if (state < 0 || state >= static_cast<int>(kPictures.size()) || !kPictures[state]) {
        return {};
    }
    return kPictures[state];
}

PatchStatus* PatchStatus::create()
{
    auto* pStatus = new PatchStatus();
    return engine::finishCreate(pStatus, pStatus->init());
}

bool PatchStatus::init()
{
    if (!Window::init()) {
        return false;
    }
    m_pCounter = gui::LabelEdge::create("", "Arial", 27);
    if (!m_pCounter) {
        return false;
    }
    m_pCounter->setFontFillColor(3, 0, 0);
    m_pCounter->enableEdge(255, 255, 255);
    m_pCounter->setPositionY(kCounterY);
    m_pGauge = PatchGauge::create();
    m_pLeft = m_pGauge ? PatchDownloadMidget::create(PatchDownloadMidget::kMidgetTypeMdr) : nullptr;
    m_pRight = m_pLeft ? PatchDownloadMidget::create(PatchDownloadMidget::kMidgetTypeKpo) : nullptr;
    // Each creation is skipped once an earlier one has failed, so a null here stands for a failure
    // of the gauge or either character.
    if (!m_pRight) {
        return false;
    }
    m_pLeft->setPosition(-kMidgetX, kMidgetY);
    m_pRight->setPosition(kMidgetX, kMidgetY);
    addChildComponent(m_pCounter.get());
    addChildComponent(m_pGauge.get());
    addChildComponent(m_pLeft.get());
    addChildComponent(m_pRight.get());
    return true;
}

void PatchStatus::setStatus(patcher::RunningState state)
{
    // The owner calls this every frame; without the check the picture and counter animations would
    // restart each time and never finish.
    if (state == m_state) {
        return;
    }
    switchToNextPatchStatus(state);
}

void PatchStatus::switchToNextPatchStatus(patcher::RunningState state)
{
    if (state == patcher::kRunningStateCompleted && m_pLeft && m_pRight) {
        m_pLeft->switchToComplete();
        m_pRight->switchToComplete();
    }
    // Has to come before showPicture, which overwrites m_pPicture and would leave the old picture
    // on screen.
    dismissPicture();
    showPicture(state);
    const bool downloading = state == patcher::kRunningStateDownloading;
    // Stops a fade still running from the previous state, which would otherwise compete with the
    // new one over the opacity.
    m_pCounter->stopAllActions();
    m_pCounter->runAction(engine::FadeTo::create(kCounterFadeDuration, downloading ? 255 : 0));
    m_state = state;
}

void PatchStatus::dismissPicture()
{
    if (!m_pPicture) {
        return;
    }
    gui::Image* pOld = m_pPicture.get();
    // Ends the arrival or the endless floating, either of which would disturb the exit move.
    pOld->stopAllActions();
    pOld->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kLeaveDuration, engine::Vec2(0.0f, kLeaveRise)),
                                engine::FadeTo::create(kLeaveDuration, 0)}),
         engine::Call::create([pOld] { pOld->removeFromParentAndCleanup(true); })}));
    // The parent still holds the old picture until the last action removes it, so this member is
    // free for the next one and both can be on screen together.
    m_pPicture = nullptr;
}

void PatchStatus::showPicture(patcher::RunningState state)
{
    const std::string path = pictureOf(state);
    m_pPicture = path.empty() ? nullptr : gui::Image::create(path);
    // Covers both a state without a picture and an image that failed to load; the caption then
    // stays empty.
    if (!m_pPicture) {
        return;
    }
    const bool downloading = state == patcher::kRunningStateDownloading;
    const float y = downloading ? kDownloadingPictureY : kPictureY;
    m_pPicture->setPosition(0.0f, kPictureStartY);
    m_pPicture->setOpacity(0);
    addChildComponent(m_pPicture.get());
    engine::FiniteTimeAction* pMove = engine::MoveTo::create(kArriveMoveDuration, engine::Vec2(0.0f, y));
    if (downloading) {
        gui::Image* pPicture = m_pPicture.get();
        // Floating starts from a call at the end of the arrival, because an endless action cannot
        // be a step of a sequence. It goes up 15 in 2 seconds and back down in 2, a cycle of 4.
        pMove = engine::Sequence::create(
            {pMove, engine::Call::create([pPicture] {
                 pPicture->runAction(engine::RepeatForever::create(
                     engine::Sequence::create({floatBy(kFloatDistance), floatBy(-kFloatDistance)})));
             })});
    }
    // Move and fade start together; the picture is opaque after 0.15 seconds, slightly before the
    // 0.2 second move ends.
    m_pPicture->runAction(engine::Spawn::create({pMove, engine::FadeTo::create(kArriveFadeDuration, 255)}));
}

void PatchStatus::setDownloadingCount(int count)
{
    // Sixteen characters are ample: the longest 32-bit value, -2147483648, takes 11 and a
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    m_pCounter->setText(text);
}

void PatchStatus::setDownloadProgress(float progress)
{
    m_pGauge->setProgress(progress);
}

} // namespace jqv
