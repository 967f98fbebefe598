/*
 * Builds a timeline's layers from its resource and passes each call on to them. The constructor
 * reads the layers and records the longest duration, which getLength turns into seconds with the
 * player's document time scale. seek folds the time into that length before the layers get it, so
 * a nested clip loops by itself. play shows the clip and stop hides it, and draw does nothing
 * while it is hidden.
 */
#include "flash/node/FlashMovieClip.h"

#include "base/debug/AssertLog.h"
#include "flash/node/FlashLayer.h"
#include "flash/player/FlashPlayer.h"

#include <algorithm>
#include <cmath>

namespace jqv {

FlashMovieClip::FlashMovieClip(const FlashInitParam& param, const FlashResource::MovieClip* pClip)
    : m_pPlayer(param.pPlayer), m_pOwningClip(param.pClip)
{
    if (!m_pPlayer) {
        debug::logAssertFailure("Null pointer.");
    }
    readMovieClip(pClip);
}

FlashMovieClip::~FlashMovieClip() = default;

void FlashMovieClip::readMovieClip(const FlashResource::MovieClip* pClip)
{
    m_pResourceClip = pClip;
    readLayers();
}

void FlashMovieClip::readLayers()
{
    // A null resource leaves a clip without layers and with duration 0, which the other methods
    // accept.
    if (!m_pResourceClip) {
        return;
    }
    const std::vector<FlashResource::Layer>& layers = m_pResourceClip->getLayers();
    const FlashInitParam param{m_pPlayer, this};
    int index = 0;
    // Reversed, so layers A, B, C of the file are stored as C, B, A and A is drawn last.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it, ++index) {
        m_layers.push_back(std::make_unique<FlashLayer>(param, &*it, index));
        m_layers.back()->setParent(this);
        m_duration = std::max(m_duration, m_layers.back()->getDuration());
    }
}

void FlashMovieClip::clearLayers()
{
    m_layers.clear();
    m_duration = 0;
}

float FlashMovieClip::getLength() const
{
    // Without a player or a positive time scale the length is 0, and seek then passes the time on
    // unwrapped.
    const int timeScale = m_pPlayer ? m_pPlayer->getDocumentTimeScale() : 0;
    return timeScale > 0 ? static_cast<float>(getDuration()) / static_cast<float>(timeScale) : 0.0f;
}

void FlashMovieClip::prepare()
{
    for (const auto& pLayer : m_layers) {
        pLayer->prepare();
    }
}

void FlashMovieClip::play()
{
    setVisible(true);
    for (const auto& pLayer : m_layers) {
        pLayer->play();
    }
    setState(kStatePlaying);
}

void FlashMovieClip::stop()
{
    setVisible(false);
    for (const auto& pLayer : m_layers) {
        pLayer->stop();
    }
    setState(kStateStopped);
}

void FlashMovieClip::resumeAnimation()
{
    for (const auto& pLayer : m_layers) {
        pLayer->resumeAnimation();
    }
    setState(kStatePlaying);
}

void FlashMovieClip::pauseAnimation()
{
    for (const auto& pLayer : m_layers) {
        pLayer->pauseAnimation();
    }
    setState(kStatePaused);
}

void FlashMovieClip::seek(float time)
{
    const float length = getLength();
    // A time equal to the length already wraps: with length 2, time 2 becomes 0 and time 5 becomes
    // 1.
    if (length > 0.0f && time >= length) {
        // fmod rather than repeated subtraction: a far time would not shrink by a small length.
        time = std::fmod(time, length);
    }
    for (const auto& pLayer : m_layers) {
        pLayer->seek(time);
    }
}

void FlashMovieClip::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible()) {
        return;
    }
    transform();
    // The layers receive the clip's transform already multiplied in, since FlashLayer adds none of
    // its own.
    const Transform world = parent * getTransform();
    for (const auto& pLayer : m_layers) {
        pLayer->draw(world, flags);
    }
}

} // namespace jqv
