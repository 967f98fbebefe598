/*
 * Plays a Flash animation forwards while triggered and, while not, steps it backwards on each
 * update until it reaches the start and is hidden. The player exists only after the load callback
 * has added it as a tagged child, so the code that uses it looks it up by tag and copes with
 * finding none. The trigger flag can therefore be set before loading ends.
 */
#include "battle/LockonCenter.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv {

namespace {

constexpr float kUprightScale = 1.75f;
// Divided by the document's time scale to give the step back per update: 6000 / 24000 winds back
// 0.25, however long the frame took.
constexpr float kRewindTicks = 6000.0f;

} // namespace

LockonCenter* LockonCenter::create(const std::string& path, bool rotatesWithParent)
{
    auto* pCenter = new LockonCenter();
    return engine::finishCreate(pCenter, pCenter->init(path, rotatesWithParent));
}

LockonCenter::~LockonCenter()
{
    // The player may be retained elsewhere, and its callback holds a plain pointer to this object.
    if (FlashPlayer* pPlayer = getFlashPlayer()) {
        pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool LockonCenter::init(const std::string& path, bool rotatesWithParent)
{
    m_rotatesWithParent = rotatesWithParent;
    if (!gui::Component::init()) {
        return false;
    }
    // The callback's reference keeps the centre alive until loading ends, even if its parent drops
    // it first.
    const engine::RefPtr<LockonCenter> pKeep(this);
    ResourceManager::load<FlashResource>(
        path, [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoaded(pResource); });
    return true;
}

FlashPlayer* LockonCenter::getFlashPlayer() const
{
    return dynamic_cast<FlashPlayer*>(getChildByTag(kPlayerTag));
}

void LockonCenter::onLoaded(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        return;
    }
    if (FlashPlayer* pOld = getFlashPlayer()) {
        pOld->setRepeatCallback(nullptr, nullptr);
        removeChild(pOld);
    }
    pPlayer->setRepeatCallback(this, static_cast<FlashPlayer::RepeatFunction>(&LockonCenter::onRepeat));
    // Stays 0 without a usable label, so the animation then repeats from its start. A label at
    // index 45 with time scale 30 gives 1.5.
    m_loopTime = 0.0f;
    for (const FlashResource::Layer& layer : pFlash->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                m_loopTime = static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
                break;
            }
        }
        if (m_loopTime > 0.0f) {
            break;
        }
    }
    pPlayer->play();
    addChild(pPlayer, 0, kPlayerTag);
}

// The part before the loop frame plays once; later rounds start at the loop time.
void LockonCenter::onRepeat(engine::Ref*)
{
    if (FlashPlayer* pPlayer = getFlashPlayer()) {
        pPlayer->seek(m_loopTime);
    }
}

void LockonCenter::onEnter()
{
    gui::Component::onEnter();
    scheduleUpdate();
}

void LockonCenter::onExit()
{
    unscheduleUpdate();
    gui::Component::onExit();
}

void LockonCenter::update(float)
{
    if (!m_rotatesWithParent) {
        if (const gui::Component* pParent = getParentComponent()) {
            setRotation(-pParent->getRotation());
            // A parent scale of 0.5 gives 3.5 here, so the product stays 1.75. At zero the last
            // scale is kept, as the division has no result.
            if (pParent->getScale() != 0.0f) {
                setScale(kUprightScale / pParent->getScale());
            }
        }
    }
    if (m_triggered) {
        return;
    }
    FlashPlayer* pPlayer = getFlashPlayer();
    if (!pPlayer) {
        return;
    }
    pPlayer->pauseAnimation();
    const int timeScale = pPlayer->getDocumentTimeScale();
    const float back = timeScale > 0 ? kRewindTicks / static_cast<float>(timeScale) : 0.0f;
    const float rewound = pPlayer->getSeekTime() - back;
    // No seek happens here, so the next trigger resumes from the last positive position.
    if (rewound <= 0.0f) {
        setVisible(false);
        return;
    }
    pPlayer->seek(rewound);
}

void LockonCenter::trigger(bool on)
{
    m_triggered = on;
    if (!on) {
        return;
    }
    if (FlashPlayer* pPlayer = getFlashPlayer()) {
        pPlayer->resumeAnimation();
    }
    setVisible(true);
}

} // namespace jqv
