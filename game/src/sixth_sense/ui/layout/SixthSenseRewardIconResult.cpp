/*
 * Extends the plain reward icon with either a badge or an animated effect that is loaded
 * asynchronously. updateInfo() stores the callbacks and flags, hides both extras and then shows
 * the badge or requests the effect. startFlashGetEffect() may come before or after the load has
 * finished; m_playRequested carries an early request over to onLoadCompleteResource(). Once
 * playing, a delayed call reports the notice and the player's repeat callback reports the end.
 */
#include "sixth_sense/ui/layout/SixthSenseRewardIconResult.h"

#include "base/object/CCMakeShared.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "gui/Image.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv::sixth_sense {
namespace {

constexpr const char* kNoticeKey = "SixthSenseRewardIconResult.notice";

} // namespace

SixthSenseRewardIconResult::~SixthSenseRewardIconResult() = default;

SixthSenseRewardIconResult*
SixthSenseRewardIconResult::create(const SixthSenseRewardIconInfo& info,
                                   const SixthSenseRewardIconResultInfo& resultInfo)
{
    auto* pIcon = new SixthSenseRewardIconResult();
    return engine::finishCreate(pIcon, pIcon->init(info, resultInfo));
}

bool SixthSenseRewardIconResult::init(const SixthSenseRewardIconInfo& info,
                                      const SixthSenseRewardIconResultInfo& resultInfo)
{
    // The base init already sets the picture; the second pass through updateInfo() finds the same
    // path and adds only the result part.
    if (!SixthSenseRewardIcon::init(info)) {
        return false;
    }
    updateInfo(info, resultInfo);
    return true;
}

void SixthSenseRewardIconResult::updateInfo(const SixthSenseRewardIconInfo& info,
                                            const SixthSenseRewardIconResultInfo& resultInfo)
{
    SixthSenseRewardIcon::updateInfo(info);
    m_endCallback = resultInfo.endCallback;
    m_noticeCallback = resultInfo.noticeCallback;
    m_playGetAnimation = resultInfo.playGetAnimation;
    m_showResultBadge = resultInfo.showResultBadge;
    // Both extras are hidden first because the icon can be reused: one that showed a badge may now
    // be updated to show the animation, or neither.
    if (m_pResultBadge) {
        m_pResultBadge->setVisible(false);
    }
    if (m_pGetEffect) {
        m_pGetEffect->setVisible(false);
    }
    // The badge wins over the animation: with both flags set, this branch returns before the
    // effect is requested.
    if (m_showResultBadge) {
        if (m_pResultBadge) {
            m_pResultBadge->setVisible(true);
            return;
        }
        gui::Image* pBadge = gui::Image::create(kResultBadgePath);
        m_pResultBadge = cc_make_shared(pBadge ? pBadge : gui::Image::create());
        m_pResultBadge->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        m_pResultBadge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChildComponent(m_pResultBadge.get());
        return;
    }
    if (m_playGetAnimation && !m_pGetEffect) {
        // The load callback holds a counted reference, so the icon still exists when the resource
        // arrives, even if its parent has dropped it by then.
        const engine::RefPtr<SixthSenseRewardIconResult> pSelf(this);
        ResourceManager::load<FlashResource>(kGetEffectPath,
                                             [pSelf](const std::shared_ptr<Resource>& pResource) {
                                                 pSelf->onLoadCompleteResource(pResource);
                                             });
    }
}

void SixthSenseRewardIconResult::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // Two updates before the first load finishes start two loads; the later arrival finds
    // m_pGetEffect set and is dropped, so there is one player at most.
    if (!pFlash || m_pGetEffect) {
        return;
    }
    FlashPlayer* pPlayer = FlashPlayer::create(pFlash);
    if (!pPlayer) {
        return;
    }
    m_pGetEffect = cc_make_shared(pPlayer);
    m_pGetEffect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half the content size centres the effect: an icon of 90 by 90 puts it at (45, 45).
    m_pGetEffect->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    m_pGetEffect->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&SixthSenseRewardIconResult::onFlashGetEffectEnd));
    m_pGetEffect->prepare();
    m_pGetEffect->setVisible(false);
    addChild(m_pGetEffect.get());
    // Needs m_pGetEffect to be set already, and has to come before a pending request starts
    // playback, since the end handler reads m_loopStart.
    m_loopStart = getGetEffectRepeatStartTime();
    if (m_playRequested) {
        startFlashGetEffect();
    }
}

void SixthSenseRewardIconResult::startFlashGetEffect()
{
    if (!m_pGetEffect) {
        m_playRequested = true;
        return;
    }
    m_playRequested = false;
    m_pGetEffect->setVisible(true);
    m_pGetEffect->play(0.0f);
    // The notice callback is looked up when the delay of 0.3 seconds runs out, so an update in
    // between makes the new callback run and not the old one.
    scheduleOnce([this](float delta) { scheduleCallback(delta); }, kNoticeDelay, kNoticeKey);
}

void SixthSenseRewardIconResult::scheduleCallback(float /*delta*/)
{
    if (m_noticeCallback) {
        m_noticeCallback();
    }
}

void SixthSenseRewardIconResult::onFlashGetEffectEnd(engine::Ref* /*pPlayer*/)
{
    if (m_pGetEffect) {
        // A positive loop start replays the effect from that point and keeps it visible; 0 means
        // no loop part, so the effect stops and hides. The end callback runs in both cases.
        if (m_loopStart > 0.0f) {
            m_pGetEffect->play(m_loopStart);
        } else {
            m_pGetEffect->stop();
            m_pGetEffect->setVisible(false);
        }
    }
    if (m_endCallback) {
        // A copy: the callback may update this icon and replace itself.
        const std::function<void()> callback = m_endCallback;
        callback();
    }
}

float SixthSenseRewardIconResult::getGetEffectRepeatStartTime() const
{
    if (!m_pGetEffect || !m_pGetEffect->getResource()) {
        return 0.0f;
    }
    for (const FlashResource::Layer& layer :
         m_pGetEffect->getResource()->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            // The first match in layer order decides. Index 30 at a time scale of 60 gives 0.5
            // seconds; a time scale of 0 or less gives 0 and avoids the division.
            if (frame.getLabel() == kLoopFrameLabel) {
                return frame.getTimeScale() > 0
                           ? static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale())
                           : 0.0f;
            }
        }
    }
    return 0.0f;
}

} // namespace jqv::sixth_sense
