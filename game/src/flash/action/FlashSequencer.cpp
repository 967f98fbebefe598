/*
 * Moves a layer's position, scale, skew, rotation and opacity along a list of keyframes as time
 * passes. Setup has to come before start, because start captures the first keyframe from the list
 * that setup stores. Each seek turns the step since the last time into a walk over the keyframes'
 * spans, and the keyframe methods share m_from, m_delta and m_elapsed to blend within the current
 * span.
 */
#include "flash/action/FlashSequencer.h"

#include "flash/node/FlashActor.h"

#include <algorithm>
#include <cmath>

namespace jqv {

void FlashSequencer::setup(FlashNode* pFrame, const std::shared_ptr<Keyframes>& pKeyframes, float length)
{
    m_pFrame = pFrame;
    m_pKeyframes = pKeyframes;
    m_length = length;
}

void FlashSequencer::start(FlashActor* pTarget)
{
    m_pTarget = pTarget;
    m_lastLocalTime = 0.0f;
    if (m_pKeyframes && !m_pKeyframes->empty()) {
        startKeyframe(m_pKeyframes->front());
    }
}

void FlashSequencer::stop()
{
    m_pTarget = nullptr;
    m_lastLocalTime = 0.0f;
    m_elapsed = 0.0f;
}

void FlashSequencer::startKeyframe(const FlashKeyframe& keyframe)
{
    m_elapsed = 0.0f;
    // A keyframe of minimal duration, or one started without a target, takes its own values as the
    // start, so its delta is zero and it jumps; any other blends from what the target shows now.
    if (keyframe.duration <= FlashKeyframe::kMinimumDuration || !m_pTarget) {
        m_from = State{keyframe.position, keyframe.scale, keyframe.skew, keyframe.rotation, keyframe.opacity};
    } else {
        m_from = State{m_pTarget->getPosition(), m_pTarget->getScale(), m_pTarget->getSkew(),
                       m_pTarget->getRotation(), static_cast<float>(m_pTarget->getOpacity())};
    }
    m_delta =
        State{keyframe.position - m_from.position, keyframe.scale - m_from.scale, keyframe.skew - m_from.skew,
              keyframe.rotation - m_from.rotation, keyframe.opacity - m_from.opacity};
}

void FlashSequencer::stepKeyframe(const FlashKeyframe& keyframe, float dt)
{
    m_elapsed += dt;
    const float progress = m_elapsed / std::max(keyframe.duration, FlashKeyframe::kMinimumDuration);
    updateKeyframe(keyframe, std::clamp(progress, 0.0f, 1.0f));
}

void FlashSequencer::updateKeyframe(const FlashKeyframe&, float progress)
{
    if (!m_pTarget) {
        return;
    }
    m_pTarget->setPosition(m_from.position + m_delta.position * progress);
    m_pTarget->setScale(m_from.scale + m_delta.scale * progress);
    m_pTarget->setSkew(m_from.skew + m_delta.skew * progress);
    m_pTarget->setRotation(m_from.rotation + m_delta.rotation * progress);
    const float opacity = m_from.opacity + m_delta.opacity * progress;
    // The opacity is held to 0 to 255 before the cast, because converting a float outside the
    // byte's range is undefined; 127.9 becomes 127.
    std::uint8_t byte = 0;
    if (opacity >= 255.0f) {
        byte = 255;
    } else if (opacity > 0.0f) {
        byte = static_cast<std::uint8_t>(opacity);
    }
    m_pTarget->setOpacity(byte);
}

void FlashSequencer::advance(float from, float to)
{
    const Keyframes& keyframes = *m_pKeyframes;
    float spanStart = 0.0f;
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        const float spanEnd = spanStart + keyframes[i].duration;
        // With spans ending at 0.5 and 1.0, a walk from 0.4 to 0.7 finishes the first, moves
        // `from` to 0.5 and steps 0.2 into the second.
        if (from >= spanStart && from < spanEnd) {
            if (to < spanEnd) {
                stepKeyframe(keyframes[i], to - from);
                return;
            }
            updateKeyframe(keyframes[i], 1.0f);
            from = spanEnd;
            if (i + 1 < keyframes.size()) {
                startKeyframe(keyframes[i + 1]);
            }
        }
        spanStart = spanEnd;
    }
}

void FlashSequencer::seek(float localTime)
{
    if (!m_pKeyframes || m_pKeyframes->empty() || !m_pTarget || !(m_length > 0.0f)) {
        return;
    }
    float t = localTime;
    const float previous = m_lastLocalTime;
    // A smaller time means the frame has looped: with length 1, going from 0.8 to 0.2 walks to
    // 1.2, then starts over and walks from 0 to 0.2.
    if (previous > t) {
        t += m_length;
    }
    advance(previous, t);
    if (t >= m_length) {
        // One wrap is the usual case; a far jump keeps only the part within the length.
        t = std::fmod(t - m_length, m_length);
        startKeyframe(m_pKeyframes->front());
        advance(0.0f, t);
    }
    m_lastLocalTime = t;
}

} // namespace jqv
