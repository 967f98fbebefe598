/*
 * Places a library symbol on a frame by owning a nested movie clip and forwarding playback to it.
 * The constructor looks the symbol up in the resource that owns the instance and builds the clip
 * from it. prepare then offsets the clip by the transform point and links its layers to this
 * instance's blending. At each draw, transform takes either the document's matrix or the layer's
 * tween, and the clip is drawn under the result.
 */
#include "flash/node/FlashSymbolInstance.h"

#include "flash/node/FlashFrame.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/resource/FlashResourceSymbolItem.h"

namespace jqv {

namespace {

const FlashResource::MovieClip* findMovieClip(const FlashResource::SymbolInstance* pInstance)
{
    const FlashResource* pOwner = pInstance ? pInstance->getOwner() : nullptr;
    if (!pOwner) {
        return nullptr;
    }
    // A negative index turns into a huge unsigned value, so the single bounds check below rejects
    // it too.
    const auto index = static_cast<std::size_t>(pInstance->getLibraryIndex());
    const auto& symbols = pOwner->getSymbols();
    return index < symbols.size() ? &symbols[index].getMovieClip() : nullptr;
}

} // namespace

FlashSymbolInstance::FlashSymbolInstance(const FlashInitParam& param, FlashFrame* pFrame,
                                         const FlashResource::SymbolInstance* pInstance)
    : FlashInstance(param, pFrame), m_pResourceInstance(pInstance)
{
    readElement(pInstance);
    // The clip is made even when no symbol is found; it then has no layers and duration 0.
    // m_pMovieClip is therefore null only after clearMovieClip, which is what the null checks in
    // the other methods are for.
    m_pMovieClip = std::make_unique<FlashMovieClip>(param, findMovieClip(pInstance));
    m_pMovieClip->setParent(this);
}

FlashSymbolInstance::~FlashSymbolInstance()
{
    clearMovieClip();
}

void FlashSymbolInstance::clearMovieClip()
{
    if (m_pMovieClip) {
        m_pMovieClip->setParent(nullptr);
        m_pMovieClip.reset();
    }
}

std::string FlashSymbolInstance::getLibraryItemName() const
{
    const FlashResource* pOwner = m_pResourceInstance ? m_pResourceInstance->getOwner() : nullptr;
    if (!pOwner) {
        return std::string();
    }
    // Same bounds rule as findMovieClip: an index outside the symbol list gives an empty name.
    const auto index = static_cast<std::size_t>(m_pResourceInstance->getLibraryIndex());
    return index < pOwner->getSymbols().size() ? pOwner->getSymbols()[index].getName() : std::string();
}

int FlashSymbolInstance::getDuration() const
{
    return m_pMovieClip ? m_pMovieClip->getDuration() : 0;
}

void FlashSymbolInstance::play()
{
    FlashInstance::play();
    if (m_pMovieClip) {
        m_pMovieClip->play();
    }
}

void FlashSymbolInstance::stop()
{
    FlashInstance::stop();
    if (m_pMovieClip) {
        m_pMovieClip->stop();
    }
}

void FlashSymbolInstance::resumeAnimation()
{
    if (m_pMovieClip) {
        m_pMovieClip->resumeAnimation();
    }
    setState(kStatePlaying);
}

void FlashSymbolInstance::pauseAnimation()
{
    if (m_pMovieClip) {
        m_pMovieClip->pauseAnimation();
    }
    setState(kStatePaused);
}

void FlashSymbolInstance::seek(float time)
{
    if (m_pMovieClip) {
        // The time goes through unchanged; the clip wraps it by its own length, not by that of the
        // enclosing timeline.
        m_pMovieClip->seek(time);
    }
}

void FlashSymbolInstance::prepare()
{
    FlashInstance::prepare();
    if (!m_pMovieClip) {
        return;
    }
    const Eigen::Vector2f point =
        m_pResourceInstance ? m_pResourceInstance->getTransformPoint() : Eigen::Vector2f::Zero();
    // The clip is shifted back by the transform point, so a point of (10, 20) gives it the
    // position (-10, -20).
    m_pMovieClip->setPosition(-point);
    m_pMovieClip->prepare();
    for (const auto& pLayer : m_pMovieClip->getLayers()) {
        // Chains the nested layers' blending to this instance, as FlashPlayer::prepare chains the
        // root layers to the player.
        pLayer->getBlending().setParent(&getBlending());
    }
}

void FlashSymbolInstance::transform()
{
    const FlashFrame* pFrame = getFrame();
    // Only a frame with keyframes takes its transform from the layer's sequencer; other frames use
    // the document's matrix through the base class.
    const bool tweened = pFrame && pFrame->getResourceFrame() && pFrame->getResourceFrame()->getKeyframes();
    if (!tweened || !m_pResourceInstance) {
        FlashInstance::transform();
        return;
    }
    FlashLayer* pLayer = pFrame->getLayer();
    // The layer must be refreshed before its animated transform is copied, or the copy would be
    // that of an earlier call.
    pLayer->transform();
    Transform& own = transformRef();
    own = pLayer->getAnimatedTransform();
    const FlashResource::Matrix& matrix = m_pResourceInstance->getMatrix();
    // Rotation and scale come from the tween alone, while the translations add up: a tween x of 5,
    // a position x of 2 and a document tx of 30 give 37.
    own.matrix()(0, 2) += getPosition().x() + matrix.getTx();
    own.matrix()(1, 2) += getPosition().y() + matrix.getTy();
}

void FlashSymbolInstance::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible() || !m_pMovieClip) {
        return;
    }
    transform();
    m_pMovieClip->draw(parent * getTransform(), flags);
}

} // namespace jqv
