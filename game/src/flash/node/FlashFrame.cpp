/*
 * Runs one timeline frame of a layer: it builds nodes for the frame's elements, works out the
 * frame's span in seconds, and switches the elements on and off as time moves. The constructor
 * builds, prepare() then links the blending and sets the first visibility, and seek() either
 * enters or leaves the span. Frames of a layer share its sequencer, so a frame with keyframes sets
 * it up on entering and releases it only while still its owner.
 */
#include "flash/node/FlashFrame.h"

#include "base/debug/AssertLog.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/node/FlashSymbolInstance.h"
#include "flash/player/FlashPlayer.h"

#include <cstdint>

namespace jqv {

namespace {

// A clip exactly this long keeps every frame shown whatever the time.
constexpr int kAlwaysVisibleDuration = 1000;

} // namespace

// The kind decides which static_cast is valid, so it is tested before each one. The player gets a
// bare pointer, which does not keep the element alive; the returned shared pointer does.
std::shared_ptr<FlashInstance> createElementInFlashFrame(const FlashInitParam& param, FlashFrame* pFrame,
                                                         const FlashResource::Instance* pInstance)
{
    if (pInstance && pInstance->getKind() == FlashResource::kSymbolInstance) {
        auto pSymbol = std::make_shared<FlashSymbolInstance>(
            param, pFrame, static_cast<const FlashResource::SymbolInstance*>(pInstance));
        if (param.pPlayer) {
            param.pPlayer->addSymbolInstance(pSymbol.get());
        }
        return pSymbol;
    }
    if (pInstance && pInstance->getKind() == FlashResource::kImageInstance) {
        auto pImage = std::make_shared<FlashImageInstance>(
            param, pFrame, static_cast<const FlashResource::ImageInstance*>(pInstance));
        if (param.pPlayer) {
            param.pPlayer->addImageInstance(pImage.get());
        }
        return pImage;
    }
    debug::logAssertFailure("Not implement, InstanceType");
    return nullptr;
}

FlashFrame::FlashFrame(const FlashInitParam& param, const FlashResource::Frame* pFrame, FlashLayer* pLayer)
    : m_pResourceFrame(pFrame), m_pPlayer(param.pPlayer), m_pClip(param.pClip), m_pLayer(pLayer)
{
    if (!m_pPlayer) {
        debug::logAssertFailure("Null pointer.");
    }
    readElements();
    readSpan();
}

void FlashFrame::readSpan()
{
    if (!m_pResourceFrame || m_pResourceFrame->getTimeScale() <= 0) {
        return;
    }
    // Reached only with a positive time scale, so the divisions below are defined. Index 12 and
    // duration 6 at a time scale of 24 give a span of 0.5 to 0.75 seconds.
    m_timed = true;
    const auto scale = static_cast<float>(m_pResourceFrame->getTimeScale());
    m_start = static_cast<float>(m_pResourceFrame->getIndex()) / scale;
    // The document's indices and durations are not checked: their sum is taken in 64 bits.
    const std::int64_t endTicks =
        static_cast<std::int64_t>(m_pResourceFrame->getIndex()) + m_pResourceFrame->getDuration();
    m_end = static_cast<float>(endTicks) / scale;
}

FlashFrame::~FlashFrame() = default;

void FlashFrame::readElements()
{
    if (!m_pResourceFrame) {
        return;
    }
    const FlashInitParam param{m_pPlayer, m_pClip};
    const auto& elements = m_pResourceFrame->getElements();
    // Walks backwards: resource elements A, B, C are stored, and later played and drawn, as C, B,
    // A, so A is drawn last. Null entries are skipped, so positions need not mirror the
    // resource's.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!*it) {
            continue;
        }
        std::shared_ptr<FlashInstance> pElement = createElementInFlashFrame(param, this, it->get());
        if (pElement) {
            pElement->setParent(this);
            m_elements.push_back(std::move(pElement));
        }
    }
}

void FlashFrame::clearElements()
{
    m_elements.clear();
}

void FlashFrame::prepare()
{
    for (const auto& pElement : m_elements) {
        pElement->getBlending().setParent(&m_pLayer->getBlending());
        pElement->prepare();
    }
    if (m_pClip && m_pClip->getDuration() == kAlwaysVisibleDuration) {
        // Sets the frame's own flag only; the elements keep the visibility they have.
        FlashNode::setVisible(true);
    } else {
        setVisible(false);
    }
}

void FlashFrame::setVisible(bool visible)
{
    FlashNode::setVisible(visible);
    for (const auto& pElement : m_elements) {
        pElement->setVisible(visible);
    }
}

void FlashFrame::play()
{
    setVisible(true);
    for (const auto& pElement : m_elements) {
        pElement->play();
    }
    setState(kStatePlaying);
}

void FlashFrame::stop()
{
    setVisible(false);
    for (const auto& pElement : m_elements) {
        pElement->stop();
    }
    // From here on seek() is ignored until the state changes, for instance through play().
    setState(kStateStopped);
}

void FlashFrame::resumeAnimation()
{
    for (const auto& pElement : m_elements) {
        pElement->resumeAnimation();
    }
}

void FlashFrame::pauseAnimation()
{
    for (const auto& pElement : m_elements) {
        pElement->pauseAnimation();
    }
}

bool FlashFrame::isSequencerMine() const
{
    return m_pLayer->getSequencer().getFrame() == this;
}

void FlashFrame::seek(float time)
{
    if (getState() == kStateStopped || !m_timed) {
        return;
    }
    if (contains(time)) {
        enterSpan(time - m_start);
    } else {
        leaveSpan();
    }
}

bool FlashFrame::contains(float time) const
{
    // The start belongs to the span and the end does not: at 0.75 a span of 0.5 to 0.75 is over
    // and one starting at 0.75 has begun, so adjoining frames never both match.
    return m_timed && m_pResourceFrame->getDuration() > 0 && m_start <= time && time < m_end;
}

bool FlashFrame::isSettled() const
{
    return getState() == kStateStopped || !m_timed || (getState() == kStatePaused && !isVisible());
}

void FlashFrame::enterSpan(float localTime)
{
    if (getState() != kStatePlaying) {
        play();
    }
    // play() has done this for a frame just started, but one already playing may have been hidden
    // from outside since.
    setVisible(true);
    const auto& pKeyframes = m_pResourceFrame->getKeyframes();
    FlashSequencer& sequencer = m_pLayer->getSequencer();
    // The sequencer is set up once per entry, not on every seek, because it belongs to this frame
    // afterwards. contains() has already ensured a resource frame and a positive time scale.
    if (pKeyframes && !isSequencerMine()) {
        const float length = static_cast<float>(m_pResourceFrame->getDuration()) /
                             static_cast<float>(m_pResourceFrame->getTimeScale());
        sequencer.setup(this, pKeyframes, length);
        sequencer.start(m_pLayer);
        sequencer.seek(0.0f);
    }
    if (pKeyframes && sequencer.getTarget()) {
        sequencer.seek(localTime);
    }
    for (const auto& pElement : m_elements) {
        pElement->seek(localTime);
    }
}

void FlashFrame::leaveSpan()
{
    if (getState() != kStatePaused) {
        FlashSequencer& sequencer = m_pLayer->getSequencer();
        // Another frame may have taken the sequencer over by now, and stopping it then would cut
        // off that frame's animation.
        if (isSequencerMine() && sequencer.getKeyframes() && sequencer.getTarget()) {
            sequencer.stop();
            sequencer.setup(nullptr, nullptr, 0.0f);
        }
        pauseAnimation();
        setState(kStatePaused);
    }
    // A frame already hidden has hidden its elements with it.
    if (isVisible() && (!m_pClip || m_pClip->getDuration() != kAlwaysVisibleDuration)) {
        setVisible(false);
    }
}

void FlashFrame::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible()) {
        return;
    }
    // The flags are a copy, so the bit reaches this frame's elements but not the caller.
    if (m_pResourceFrame && m_pResourceFrame->isNotFlip()) {
        flags.set(1);
    }
    for (const auto& pElement : m_elements) {
        pElement->draw(parent, flags);
    }
}

} // namespace jqv
