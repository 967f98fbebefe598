/*
 * Loads a flash resource and plays it through a FlashPlayer held as a child node. create requests
 * the load, and onLoadCallBack later either builds the player and finds its loop frame or sets the
 * failed flag. Until the player exists, calls that need it do nothing. Repeats of the animation
 * come back through onFlashRepeat to the stored callback, which together with the sync test lets
 * an action steer the effect and wait for it.
 */
#include "skit/node/SkitEffect.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include <utility>

namespace jqv {

SkitEffect* SkitEffect::create(const std::string& fileName)
{
    auto* pNode = new SkitEffect();
    return engine::finishCreate(pNode, pNode->initialize(fileName));
}

bool SkitEffect::initialize(const std::string& fileName)
{
    std::string path;
    if (!imagePath(fileName, path)) {
        m_failed = true;
        // A refused name still gives a node, with isFailed set, instead of a null from create.
        return true;
    }
    // The completion may come after other owners have let the node go; the captured reference
    // keeps it alive until then.
    engine::RefPtr<SkitEffect> pKept(this);
    return ResourceManager::load<FlashResource>(
        path, [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onLoadCallBack(pResource); });
}

void SkitEffect::onLoadCallBack(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        log::push(log::Skit, log::Error, "[SkitEffect] the effect did not load");
        m_failed = true;
        return;
    }
    m_pFlashPlayer = pPlayer;
    m_pFlashPlayer->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    addChild(m_pFlashPlayer.get());
    setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    findLoopFrameTime();
}

// Turns the labelled frame's index into a time: index 12 at a time scale of 24 gives 0.5. The time
// stays 0 when the label is absent or the scale is not positive. A label on index 0 also gives 0,
// so the search then goes on in the next layer.
void SkitEffect::findLoopFrameTime()
{
    m_loopFrameTime = 0.0F;
    const int timeScale = m_pFlashPlayer->getDocumentTimeScale();
    if (timeScale <= 0) {
        return;
    }
    for (const FlashResource::Layer& layer :
         m_pFlashPlayer->getResource()->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == kLoopFrameLabel) {
                m_loopFrameTime = static_cast<float>(frame.getIndex()) / static_cast<float>(timeScale);
                break;
            }
        }
        if (m_loopFrameTime > 0.0F) {
            return;
        }
    }
}

void SkitEffect::play()
{
    if (m_pFlashPlayer) {
        m_pFlashPlayer->play();
    }
}

void SkitEffect::stop()
{
    if (m_pFlashPlayer) {
        m_pFlashPlayer->stop();
    }
}

void SkitEffect::play(float x, float y, int flipMode)
{
    setPosition(x, y);
    if (flipMode == 1 && m_pFlashPlayer) {
        // Mirroring negates the current scale, so a second call with mode 1 turns the effect back
        // unless reset has come between.
        m_pFlashPlayer->setScaleX(-m_pFlashPlayer->getScaleX());
    }
    play();
}

void SkitEffect::setOpacity(std::uint8_t opacity)
{
    engine::Node::setOpacity(opacity);
    if (m_pFlashPlayer) {
        m_pFlashPlayer->setOpacity(opacity);
    }
}

void SkitEffect::setOpacity(float opacity)
{
    // The node takes a byte and the player the float: 0.5 gives 127.5, cut to 127, while the
    // player gets 0.5 unchanged.
    engine::Node::setOpacity(static_cast<std::uint8_t>(opacity * 255.0F));
    if (m_pFlashPlayer) {
        m_pFlashPlayer->setOpacity(opacity);
    }
}

void SkitEffect::setScaleX(float scale)
{
    if (m_pFlashPlayer) {
        m_pFlashPlayer->setScaleX(scale);
    }
}

float SkitEffect::getScaleX() const
{
    return m_pFlashPlayer ? m_pFlashPlayer->getScaleX() : 1.0F;
}

void SkitEffect::setRepeatCallback(RepeatCallback callback)
{
    m_repeatCallback = std::move(callback);
    if (!m_pFlashPlayer) {
        return;
    }
    if (m_repeatCallback) {
        // The player is given the fixed member onFlashRepeat, which calls whatever function is
        // stored at that moment.
        m_pFlashPlayer->setRepeatCallback(
            this, static_cast<FlashPlayer::RepeatFunction>(&SkitEffect::onFlashRepeat));
    } else {
        m_pFlashPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void SkitEffect::onFlashRepeat(engine::Ref* pPlayer)
{
    // A copy: the callback may replace itself.
    const RepeatCallback callback = m_repeatCallback;
    if (callback) {
        callback(pPlayer);
    }
}

bool SkitEffect::syncEffect()
{
    return m_syncTest ? m_syncTest(this) : true;
}

void SkitEffect::reset()
{
    stopAllActions();
    setPosition(0.0F, 0.0F);
    setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    setVisible(true);
    // The cast picks the byte overload; a plain 255 would be ambiguous between the byte and the
    // float one.
    setOpacity(static_cast<std::uint8_t>(255));
    stop();
    setRepeatCallback(nullptr);
    // Also undoes the mirroring of flip mode 1, which lives in the sign of the player's scale.
    setScaleX(1.0F);
    clearExitCallback();
}

} // namespace jqv
