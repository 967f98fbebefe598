/*
 * Drives an inner action's clock so that stretches of a production repeat. init turns the loop
 * records' frames into seconds, and update then turns the share u into a time and lets the first
 * stretch that applies move the inner action through seekInner. At most one stretch acts per
 * update.
 */
#include "battle/production/BPActionLoop.h"

#include <cmath>

namespace jqv {

BPActionLoop* BPActionLoop::create(const std::vector<std::unique_ptr<battleProduction::BPLoopSrc>>& loops,
                                   engine::FiniteTimeAction* pInner, float totalTime, float secondsPerFrame)
{
    auto* pLoop = new BPActionLoop(totalTime);
    return engine::finishCreate(pLoop, pLoop->init(loops, pInner, secondsPerFrame));
}

bool BPActionLoop::init(const std::vector<std::unique_ptr<battleProduction::BPLoopSrc>>& loops,
                        engine::FiniteTimeAction* pInner, float secondsPerFrame)
{
    // The entries keep the order of the records, and update gives an earlier entry precedence.
    m_entries.clear();
    for (const std::unique_ptr<battleProduction::BPLoopSrc>& pLoop : loops) {
        m_entries.push_back({static_cast<float>(pLoop->startFrame) * secondsPerFrame,
                             static_cast<float>(pLoop->endFrame) * secondsPerFrame, pLoop->count});
    }
    m_pInner = pInner;
    return true;
}

void BPActionLoop::seekInner(float time)
{
    m_pInner->startWithTarget(getTarget());
    m_pInner->step(0.0f);
    m_pInner->step(time);
}

void BPActionLoop::update(float u)
{
    if (!m_pInner || !getTarget()) {
        return;
    }
    const float now = u * getDuration();
    for (const Entry& entry : m_entries) {
        const float length = entry.end - entry.start;
        // The production box leaves out stretches without length.
        if (entry.start >= now || length <= 0.0f) {
            continue;
        }
        if (entry.count >= 0) {
            // With start 1, end 3 and count 2 the window lasts until 5; at 4.5 the inner action is
            // put at 1 + fmod(3.5, 2) = 2.5.
            if (now < entry.start + static_cast<float>(entry.count) * length) {
                seekInner(entry.start + std::fmod(now - entry.start, length));
                return;
            }
            continue;
        }
        if (now >= entry.end) {
            rewind(length);
            seekInner(getElapsed());
            return;
        }
    }
}

} // namespace jqv
