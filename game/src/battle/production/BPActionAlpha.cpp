/*
 * Changes a production player's opacity linearly over the time from the element's frame to a given
 * end, starting from the opacity found when the action starts, so successive steps build on each
 * other.
 */
#include "battle/production/BPActionAlpha.h"

#include "battle/BattleProductionPlayer.h"

#include <algorithm>

namespace jqv {

BPActionAlpha* BPActionAlpha::create(const battleProduction::BPColorElementSrc& element, float endTime,
                                     float secondsPerFrame)
{
    // With 0.1 s per frame, an element at frame 10 ending at 1.5 s lasts 0.5 s, and its frame step
    // is 0.2.
    const float duration = endTime - static_cast<float>(element.frame) * secondsPerFrame;
    return engine::finishCreate(new BPActionAlpha(element, duration, secondsPerFrame), true);
}

// A step without length takes one frame's change at once.
BPActionAlpha::BPActionAlpha(const battleProduction::BPColorElementSrc& element, float duration,
                             float secondsPerFrame)
    : engine::IntervalAction(duration > 0.0f ? duration : 0.0f), m_element(element),
      m_frameStep(duration > 0.0f ? secondsPerFrame / duration : 1.0f)
{
}

void BPActionAlpha::startWithTarget(engine::Node* pTarget)
{
    engine::IntervalAction::startWithTarget(pTarget);
    if (auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(pTarget)) {
        m_startOpacity = pPlayer->getPlayerOpacity();
    }
}

void BPActionAlpha::update(float u)
{
    auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget());
    if (!pPlayer || m_frameStep <= 0.0f) {
        return;
    }
    // u / m_frameStep is the number of frames passed: at u = 1 and step 0.2, a delta of -10 takes
    // off 0.5.
    const float opacity = m_startOpacity + (u / m_frameStep) * static_cast<float>(m_element.delta) / 100.0f;
    pPlayer->setPlayerOpacity(std::clamp(opacity, 0.0f, 1.0f));
}

} // namespace jqv
