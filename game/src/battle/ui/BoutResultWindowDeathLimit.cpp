/*
 * Darkens the screen and then plays a Flash animation whose tail repeats. init builds the
 * background and requests the animation; onLoadAnimation adds the player hidden, works out the
 * repeat time and fades the background, and the end of that fade calls startAnimation. From then
 * on the player's repeat callback sends playback back to the repeat time.
 */
#include "battle/ui/BoutResultWindowDeathLimit.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Gui.h"
#include "gui/SolidColorRectangle.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr const char* kLoopFrameLabel = "[loopFrame]";
constexpr float kPlayerHeightShare = 0.65f;

} // namespace

BoutResultWindowDeathLimit* BoutResultWindowDeathLimit::create()
{
    auto* pWindow = new BoutResultWindowDeathLimit();
    return engine::finishCreate(pWindow, pWindow->init());
}

BoutResultWindowDeathLimit::~BoutResultWindowDeathLimit()
{
    // A player still held elsewhere must not call back into the destroyed window.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool BoutResultWindowDeathLimit::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    setContentSize(design);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBackground = gui::SolidColorRectangle::create(0, 0, 0, 0, design);
    if (!m_pBackground) {
        return false;
    }
    m_pBackground->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pBackground.get());
    // The callback's strong reference keeps the window alive until the load is done. The
    // background must already exist by then, because onLoadAnimation fades it.
    const engine::RefPtr<BoutResultWindowDeathLimit> pSelf(this);
    ResourceManager::load<FlashResource>(kAnimationPath, [pSelf](const std::shared_ptr<Resource>& pResource) {
        pSelf->onLoadAnimation(pResource);
    });
    return true;
}

float BoutResultWindowDeathLimit::findRepeatTime(const FlashResource& resource)
{
    for (const FlashResource::Layer& layer : resource.getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            // The index becomes seconds: frame 48 at a time scale of 24 gives 2. The check on the
            // scale also rules out a division by zero.
            if (frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                return static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
            }
        }
    }
    return 0.0f;
}

void BoutResultWindowDeathLimit::onLoadAnimation(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pAnimation = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pAnimation ? FlashPlayer::create(pAnimation) : nullptr;
    if (!pPlayer) {
        // Without a player the fade below does not start either, so the screen stays undarkened.
        return;
    }
    m_pPlayer = pPlayer;
    m_pPlayer->setVisible(false);
    m_pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&BoutResultWindowDeathLimit::onFlashPlayerLoop));
    const engine::Size& design = gui::GetDefaultDesignSize();
    m_pPlayer->setPosition(design.width * 0.5f, design.height * kPlayerHeightShare);
    addChild(m_pPlayer.get(), kPlayerZOrder);
    m_repeatTime = findRepeatTime(*pAnimation);
    m_pBackground->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kBackgroundFadeSeconds, kBackgroundOpacity),
         engine::Call::create(engine::weakCallback(this, &BoutResultWindowDeathLimit::startAnimation))}));
}

void BoutResultWindowDeathLimit::startAnimation()
{
    m_pPlayer->setVisible(true);
    m_pPlayer->play();
}

// Leaves out the part before the label after the first pass; a repeat time of 0 replays
// everything.
void BoutResultWindowDeathLimit::onFlashPlayerLoop(engine::Ref*)
{
    m_pPlayer->stop();
    m_pPlayer->play(m_repeatTime);
}

} // namespace jqv
