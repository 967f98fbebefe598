#include "flash/node/FlashLayer.h"

#include "flash/node/FlashFrame.h"
#include "system/debug/AssertLog.h"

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
}

FlashLayer::~FlashLayer() = default;

void FlashLayer::clearFrames()
{
    m_frames.clear();
}

void FlashLayer::prepare()
{
    for (const auto& pFrame : m_frames) {
        pFrame->prepare();
    }
}

void FlashLayer::play()
{
    for (const auto& pFrame : m_frames) {
        pFrame->play();
    }
    setState(kStatePlaying);
}

void FlashLayer::stop()
{
    for (const auto& pFrame : m_frames) {
        pFrame->stop();
    }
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
    if (time < m_sequencer.getLastLocalTime()) {
        resetSequencer();
    }
    for (const auto& pFrame : m_frames) {
        pFrame->seek(time);
    }
}

void FlashLayer::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible()) {
        return;
    }
    transform();
    for (const auto& pFrame : m_frames) {
        pFrame->draw(parent, flags);
    }
}

const Transform& FlashLayer::getTransform() const
{
    static const Transform kIdentity = Transform::Identity();
    return kIdentity;
}

std::uint8_t FlashLayer::getOpacity() const
{
    return static_cast<std::uint8_t>(m_blending.getAlpha() * 255.0f);
}

void FlashLayer::setOpacity(std::uint8_t opacity)
{
    m_blending.setAlpha(static_cast<float>(opacity) / 255.0f);
}

} // namespace jqv
