/*
 * Shows a character that loops an idle animation and changes to a completion animation when told
 * to. Both animations are requested in init and may arrive in either order, before or after
 * switchToComplete. The m_completed flag remembers the request, and whichever step comes last, the
 * second load or the switch itself, finds both players present and performs the change. The
 * players then report each finished run to onRepeatCallback, which loops the idle one and freezes
 * the completed one on its pose.
 */
#include "entrance/PatchDownloadMidget.h"

#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace jqv {

namespace {

FlashPlayer* playerOf(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    return pFlash ? FlashPlayer::create(pFlash) : nullptr;
}

FlashPlayer::RepeatFunction repeatFunction()
{
    // The resulting pointer may be called only on a PatchDownloadMidget; both registrations pass
    // `this` as the target to satisfy that.
    return static_cast<FlashPlayer::RepeatFunction>(&PatchDownloadMidget::onRepeatCallback);
}

} // namespace

const char* PatchDownloadMidget::idleAnimation(MidgetType type)
{
    return type == kMidgetTypeMdr ? "gui/title/patchCharacter/mdr_000_000_000_m.qxan"
                                  : "gui/title/patchCharacter/kpo_000_000_000_m.qxan";
}

const char* PatchDownloadMidget::completedAnimation(MidgetType type)
{
    return type == kMidgetTypeMdr ? "gui/title/patchCharacter/mdr_000_000_001_m.qxan"
                                  : "gui/title/patchCharacter/kpo_000_000_001_m.qxan";
}

float PatchDownloadMidget::secondsOf(const FlashPlayer& player, float ticks)
{
    // The time scale is ticks per second: 1500 ticks at a scale of 1000 are 1.5 seconds. The check
    // also prevents a division by zero.
    const int timeScale = player.getDocumentTimeScale();
    return timeScale > 0 ? ticks / static_cast<float>(timeScale) : 0.0f;
}

PatchDownloadMidget* PatchDownloadMidget::create(MidgetType type)
{
    auto* pMidget = new PatchDownloadMidget();
    return engine::finishCreate(pMidget, pMidget->init(type));
}

PatchDownloadMidget::~PatchDownloadMidget()
{
    // Both players call back into the character, so neither may outlive it with its callback.
    for (FlashPlayer* pPlayer : {m_pIdlePlayer.get(), m_pCompletedPlayer.get()}) {
        if (pPlayer) {
            pPlayer->setRepeatCallback(nullptr, nullptr);
        }
    }
}

bool PatchDownloadMidget::init(MidgetType type)
{
    if (!Window::init()) {
        return false;
    }
    m_failed = !initFlashPlayers(type);
    return !m_failed;
}

bool PatchDownloadMidget::initFlashPlayers(MidgetType type)
{
    // Each load callback holds a counted reference, so the character cannot be destroyed while an
    // answer is still pending.
    const engine::RefPtr<PatchDownloadMidget> pKept(this);
    if (!ResourceManager::load<FlashResource>(
            idleAnimation(type),
            [pKept](const std::shared_ptr<Resource>& p) { pKept->onLoadedIdleResource(p); })) {
        return false;
    }
    return ResourceManager::load<FlashResource>(
        completedAnimation(type),
        [pKept](const std::shared_ptr<Resource>& p) { pKept->onLoadedCompletedResource(p); });
}

void PatchDownloadMidget::onLoadedIdleResource(const std::shared_ptr<Resource>& pResource)
{
    // A repeated answer is dropped too, since a second player would be added on top of the first.
    if (m_failed || m_pIdlePlayer) {
        return;
    }
    m_pIdlePlayer = playerOf(pResource);
    if (!m_pIdlePlayer) {
        return;
    }
    m_pIdlePlayer->setRepeatCallback(this, repeatFunction());
    // Needs m_pIdlePlayer, whose document it searches, and has to run before the first repeat so
    // that the callback knows where to resume.
    findLoopStart();
    m_pIdlePlayer->play(0.0f);
    addChild(m_pIdlePlayer.get());
    m_pIdlePlayer->setVisible(!m_completed);
    // Completion was requested before this animation arrived. The call does the change now if the
    // other player exists; otherwise that player's own load does it.
    if (m_completed) {
        switchToComplete();
    }
}

void PatchDownloadMidget::onLoadedCompletedResource(const std::shared_ptr<Resource>& pResource)
{
    if (m_failed || m_pCompletedPlayer) {
        return;
    }
    m_pCompletedPlayer = playerOf(pResource);
    if (!m_pCompletedPlayer) {
        return;
    }
    addChild(m_pCompletedPlayer.get());
    m_pCompletedPlayer->setVisible(m_completed);
    if (m_completed) {
        switchToComplete();
    }
}

// Finds where the idle loop resumes, so that any intro before the labelled frame plays just once.
// In each layer only the first frame with the label counts, and one at time 0 does not end the
// search. A frame at index 500 with a time scale of 1000 gives 0.5 seconds; without a usable label
// the loop restarts from 0.
void PatchDownloadMidget::findLoopStart()
{
    m_loopStart = 0.0f;
    const FlashResource::Document& document = m_pIdlePlayer->getResource()->getDocument();
    for (const FlashResource::Layer& layer : document.getMovieClip().getLayers()) {
        const auto& frames = layer.getFrames();
        const auto found = std::find_if(frames.begin(), frames.end(), [](const FlashResource::Frame& frame) {
            return frame.getLabel() == kLoopFrameLabel;
        });
        if (found == frames.end()) {
            continue;
        }
        const float start = secondsOf(*m_pIdlePlayer, static_cast<float>(found->getIndex()));
        if (start > 0.0f) {
            m_loopStart = start;
            return;
        }
    }
}

void PatchDownloadMidget::switchToComplete()
{
    // Set before the player check, so a call that comes too early is remembered for the load
    // callbacks.
    m_completed = true;
    if (!m_pIdlePlayer || !m_pCompletedPlayer) {
        return;
    }
    // From here on the idle player must not restart itself, so its callback goes before it is
    // paused.
    m_pIdlePlayer->setRepeatCallback(nullptr, nullptr);
    m_pIdlePlayer->pauseAnimation();
    m_pIdlePlayer->stopAllActions();
    // The paused idle figure stays on screen for the length of 1000 ticks, overlapping the start
    // of the completion animation, and is then hidden.
    m_pIdlePlayer->runAction(engine::Sequence::create(
        {engine::Delay::create(secondsOf(*m_pIdlePlayer, kCompletedPoseTicks)), engine::Hide::create()}));
    m_pCompletedPlayer->setRepeatCallback(this, repeatFunction());
    m_pCompletedPlayer->play(0.0f);
    m_pCompletedPlayer->setVisible(true);
}

void PatchDownloadMidget::onRepeatCallback(engine::Ref* pSender)
{
    if (pSender == m_pIdlePlayer.get()) {
        m_pIdlePlayer->play(m_loopStart);
        return;
    }
    if (pSender == m_pCompletedPlayer.get()) {
        // Duration is in ticks here: a run of 4000 ticks at a scale of 1000 is held at 3 seconds.
        // An animation shorter than 1000 ticks would give a negative time, which the clamp below
        // turns into its first frame.
        const float pose = secondsOf(
            *m_pCompletedPlayer, static_cast<float>(m_pCompletedPlayer->getDuration()) - kCompletedPoseTicks);
        m_pCompletedPlayer->pauseAnimation();
        m_pCompletedPlayer->seek(std::max(pose, 0.0f));
    }
}

} // namespace jqv
