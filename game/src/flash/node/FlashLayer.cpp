/*
 * Runs a layer's frames through play, seek and draw, and cuts the work per call when the frames
 * lie in order. The constructor builds the frames and findOrder decides once whether they follow
 * one another in time. If they do and the layer is not stopped, seek visits the frame holding the
 * time plus those listed in m_unsettled and rebuilds that list, which draw then walks. prepare and
 * play fill the list afresh, and stop empties it.
 */
#include "flash/node/FlashLayer.h"

#include "base/debug/AssertLog.h"
#include "flash/node/FlashFrame.h"

#include <algorithm>
#include <iterator>

namespace jqv {

FlashLayer::FlashLayer(const FlashInitParam& param, const FlashResource::Layer* pLayer, int&)
    : m_pResourceLayer(pLayer), m_pPlayer(param.pPlayer), m_pClip(param.pClip)
{
    if (!m_pPlayer) {
        debug::logAssertFailure("Null pointer.");
    }
    if (!m_pResourceLayer) {
        return;
    }
    for (const FlashResource::Frame& frame : m_pResourceLayer->getFrames()) {
        m_frames.push_back(std::make_unique<FlashFrame>(param, &frame, this));
        m_frames.back()->setParent(this);
    }
    findOrder();
}

void FlashLayer::findOrder()
{
    // One untimed, reversed or overlapping frame makes the whole layer unordered. A shared edge is
    // fine: spans 0 to 2 and 2 to 5 pass.
    m_ordered = true;
    for (std::size_t i = 0; i < m_frames.size() && m_ordered; ++i) {
        const FlashFrame& frame = *m_frames[i];
        m_ordered = frame.isTimed() && frame.getStart() <= frame.getEnd() &&
                    (i == 0 || m_frames[i - 1]->getEnd() <= frame.getStart());
    }
}

void FlashLayer::collectUnsettled()
{
    // Indices are pushed in ascending order, which the merge in seek depends on.
    m_unsettled.clear();
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        if (!m_frames[i]->isSettled()) {
            m_unsettled.push_back(i);
        }
    }
}

std::size_t FlashLayer::findFrame(float time) const
{
    // Finds the first frame starting after the time and steps back one. With starts 0, 2 and 5 and
    // time 3 that gives index 1, kept only if the frame's span contains 3. The search needs sorted
    // starts, so call it only on an ordered layer.
    const auto after = std::upper_bound(
        m_frames.begin(), m_frames.end(), time,
        [](float t, const std::unique_ptr<FlashFrame>& pFrame) { return t < pFrame->getStart(); });
    if (after == m_frames.begin() || !(*std::prev(after))->contains(time)) {
        return m_frames.size();
    }
    return static_cast<std::size_t>(std::distance(m_frames.begin(), after) - 1);
}

FlashLayer::~FlashLayer() = default;

void FlashLayer::clearFrames()
{
    m_frames.clear();
    // The indices would point past the emptied m_frames.
    m_unsettled.clear();
}

void FlashLayer::prepare()
{
    for (const auto& pFrame : m_frames) {
        pFrame->prepare();
    }
    collectUnsettled();
}

void FlashLayer::play()
{
    for (const auto& pFrame : m_frames) {
        pFrame->play();
    }
    collectUnsettled();
    setState(kStatePlaying);
}

void FlashLayer::stop()
{
    for (const auto& pFrame : m_frames) {
        pFrame->stop();
    }
    m_unsettled.clear();
    if (m_sequencer.getKeyframes() && m_sequencer.getTarget()) {
        resetSequencer();
    }
    setState(kStateStopped);
}

void FlashLayer::resumeAnimation()
{
    for (const auto& pFrame : m_frames) {
        pFrame->resumeAnimation();
    }
    setState(kStatePlaying);
}

void FlashLayer::pauseAnimation()
{
    for (const auto& pFrame : m_frames) {
        pFrame->pauseAnimation();
    }
    setState(kStatePaused);
}

void FlashLayer::resetSequencer()
{
    m_sequencer.stop();
    m_sequencer.setup(nullptr, nullptr, 0.0f);
}

void FlashLayer::seek(float time)
{
    // Going backwards in time, as when a clip wraps to its start, drops the tween the sequencer
    // was running.
    if (time < m_sequencer.getLastLocalTime()) {
        resetSequencer();
    }
    if (!isTracking()) {
        for (const auto& pFrame : m_frames) {
            pFrame->seek(time);
        }
        return;
    }
    const std::size_t holder = findFrame(time);
    m_scratch.clear();
    // Survivors go to m_scratch because m_unsettled is still being iterated.
    const auto visit = [this, time](std::size_t i) {
        m_frames[i]->seek(time);
        if (!m_frames[i]->isSettled()) {
            m_scratch.push_back(i);
        }
    };
    // Merges the holder into the unsettled indices so that each frame is visited once, in file
    // order. With unsettled 1 and 4, holder 2 gives 1, 2, 4 and holder 1 gives 1, 4. A holder
    // equal to the frame count means none, so it counts as visited.
    bool holderVisited = holder == m_frames.size();
    for (std::size_t i : m_unsettled) {
        if (!holderVisited && holder <= i) {
            holderVisited = true;
            if (holder < i) {
                visit(holder);
            }
        }
        visit(i);
    }
    if (!holderVisited) {
        visit(holder);
    }
    m_unsettled.swap(m_scratch);
}

void FlashLayer::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible()) {
        return;
    }
    // Refreshes the transform behind getAnimatedTransform. It is not multiplied into the parent
    // passed to the frames; FlashSymbolInstance::transform picks it up for tweened frames.
    transform();
    if (!isTracking()) {
        for (const auto& pFrame : m_frames) {
            pFrame->draw(parent, flags);
        }
        return;
    }
    for (std::size_t i : m_unsettled) {
        m_frames[i]->draw(parent, flags);
    }
}

const Transform& FlashLayer::getTransform() const
{
    static const Transform kIdentity = Transform::Identity();
    return kIdentity;
}

std::uint8_t FlashLayer::getOpacity() const
{
    // The fraction is cut off, so an alpha of 0.5 reads as 127.
    return static_cast<std::uint8_t>(m_blending.getAlpha() * 255.0f);
}

void FlashLayer::setOpacity(std::uint8_t opacity)
{
    m_blending.setAlpha(static_cast<float>(opacity) / 255.0f);
}

} // namespace jqv
