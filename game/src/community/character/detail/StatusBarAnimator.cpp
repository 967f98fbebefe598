/*
 * Moves the scale of each registered bar along a quarter sine wave, one step per scheduler update.
 * startAnimation derives the durations and registers the update, and the update that finds the
 * bars finished unregisters it. The elapsed time is shared, so the bars start together, but each
 * ends after its own duration.
 */
#include "community/character/detail/StatusBarAnimator.h"

#include "gui/Component.h"

#include "engine/loop/Director.h"

#include <algorithm>
#include <cmath>

namespace jqv {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;

} // namespace

StatusBarAnimator* StatusBarAnimator::create()
{
    auto* pAnimator = new StatusBarAnimator();
    pAnimator->init();
    return engine::finishCreate(pAnimator, true);
}

bool StatusBarAnimator::init()
{
    return true;
}

void StatusBarAnimator::add(gui::Component* pComponent, float from, float to)
{
    if (!pComponent) {
        return;
    }
    auto pInfo = std::make_shared<BarAnimeInfo>();
    pInfo->pComponent = pComponent;
    pInfo->start = from;
    pInfo->end = to;
    m_infos.push_back(std::move(pInfo));
}

void StatusBarAnimator::applyInfo(gui::Component* pComponent, float from, float to)
{
    // There is no early exit, as a component may have been added more than once. Duration and
    // finished flag stay as they are, so a bar that has already finished shows its new end only
    // after another start or stop.
    for (const std::shared_ptr<BarAnimeInfo>& pInfo : m_infos) {
        if (pInfo->pComponent.get() == pComponent) {
            pInfo->start = from;
            pInfo->end = to;
        }
    }
}

void StatusBarAnimator::startAnimation(float secondsPerUnit, float delay)
{
    // Ends a run still in progress, so that the scheduler does not hold two registrations. It also
    // clears m_duringAnimation and so must come before the flag is set.
    onEndAnimation();
    m_delay = delay;
    m_elapsed = 0.0f;
    m_duringAnimation = true;
    for (const std::shared_ptr<BarAnimeInfo>& pInfo : m_infos) {
        pInfo->pComponent->setScaleX(pInfo->start);
        // At 2 seconds per unit, a bar going from 0.25 to 0.75 takes 1 second; the absolute value
        // gives a shrinking bar a positive duration too.
        pInfo->duration = secondsPerUnit * std::fabs(pInfo->end - pInfo->start);
        pInfo->finished = false;
    }
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
}

void StatusBarAnimator::stopAnimation()
{
    onEndAnimation();
    for (const std::shared_ptr<BarAnimeInfo>& pInfo : m_infos) {
        pInfo->finished = true;
        pInfo->pComponent->setScaleX(pInfo->end);
    }
}

void StatusBarAnimator::step(BarAnimeInfo& info) const
{
    const float run = m_elapsed - m_delay;
    // A bar with nothing to grow ends at once instead of dividing by its zero duration.
    if (info.duration <= 0.0f) {
        info.pComponent->setScaleX(info.end);
        info.finished = true;
        return;
    }
    const float t = run / info.duration;
    // Halfway through, t is 0.5 and the sine about 0.71, so the bar has already covered 71 percent
    // of its way. The angle stops at a quarter turn because a larger one would move the bar back.
    const float angle = t <= 1.0f ? t * kHalfPi : kHalfPi;
    info.pComponent->setScaleX(info.start + std::sin(angle) * (info.end - info.start));
    info.finished = run >= info.duration;
}

void StatusBarAnimator::update(float dt)
{
    if (m_elapsed >= m_delay) {
        for (const std::shared_ptr<BarAnimeInfo>& pInfo : m_infos) {
            if (!pInfo->finished) {
                step(*pInfo);
            }
        }
        // With no bars this is true at once, so an empty run ends on its first update after the
        // delay.
        if (std::all_of(m_infos.begin(), m_infos.end(), [](const auto& pInfo) { return pInfo->finished; })) {
            onEndAnimation();
        }
    }
    m_elapsed += dt;
}

void StatusBarAnimator::onEndAnimation()
{
    m_duringAnimation = false;
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

} // namespace jqv
