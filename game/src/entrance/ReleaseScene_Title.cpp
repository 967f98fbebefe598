/*
 * Plays the title intro, waits for a tap and then leaves for the host entry scene. The steps are
 * chained by callbacks: a delay starts the entrance animation, its end brings in the looping logo
 * and the start prompt, and the prompt's fade-in finally lets the start button take touches. A
 * flash player that could not be loaded is passed over, so the chain still reaches the button. The
 * tap sets m_started, which keeps the start from happening twice, and a timer then changes the
 * scene.
 */
#include "entrance/ReleaseScene_Title.h"

#include "base/utility/MultiID.h"
#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/download_option/DownloadOptionButton.h"
#include "entrance/download_option/DownloadOptionWindow.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Window.h"
#include "hud/HUDLayoutManager.h"
#include "resource/ResourceManager.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/loop/Director.h"

#include <array>

namespace jqv {

namespace {

// Indexed by slot number, so the order must agree with the slot constants that the rest of the
// code passes to getFlashPlayer().
const std::array<const char*, ReleaseScene_Entrance::kFlashPlayerSlotCount> kFlashFiles = {
    "gui/title/effect/start_a.qxan", "gui/title/effect/start_b.qxan", "gui/title/effect/logo_b.qxan",
    "gui/title/effect/logo_c.qxan", "gui/title/effect/logo_a.qxan"};
constexpr int kWindowOrder = 5;
constexpr float kIntroDelay = 1.0f;
constexpr float kStartPromptFadeIn = 0.5f;
constexpr float kStartReactionFadeOut = 0.3f;
constexpr float kLeaveDelay = 1.5f;
constexpr float kOptionButtonFade = 0.2f;
const MultiID kTitleMusic(0, 0, 1);
const MultiID kTapSound(100, 0, 1);

// Builds a new sequence on each call, since a running action belongs to one node. The node has to
// be hidden beforehand, or the delay has no visible effect.
engine::FiniteTimeAction* delayThenShow(float seconds)
{
    return engine::Sequence::create({engine::Delay::create(seconds), engine::Show::create()});
}

} // namespace

ReleaseScene_Title* ReleaseScene_Title::create()
{
    auto* pScene = new ReleaseScene_Title();
    return engine::finishCreate(pScene, pScene->init());
}

void ReleaseScene_Title::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    HUDLayoutManager::setVisible(true);
    loadFlashPlayers();
    activate();
}

void ReleaseScene_Title::loadFlashPlayers()
{
    for (int slot = 0; slot < kFlashPlayerSlotCount; ++slot) {
        const std::shared_ptr<FlashResource> pResource =
            ResourceManager::loadBlockWait<FlashResource>(kFlashFiles.at(static_cast<std::size_t>(slot)));
        FlashPlayer* pPlayer = pResource ? FlashPlayer::create(pResource, false) : nullptr;
        if (!pPlayer) {
            continue;
        }
        // The slot also serves as the drawing order, so a player in a higher slot is drawn over
        // those in lower ones.
        getRootNode()->addChild(pPlayer, slot);
        pPlayer->setVisible(false);
        setFlashPlayer(slot, pPlayer);
    }
}

void ReleaseScene_Title::onEnter()
{
    Scene::onEnter();
    scheduleUpdate();
    watchWindows();
}

void ReleaseScene_Title::onExit()
{
    stopWatchingWindows();
    Scene::onExit();
}

void ReleaseScene_Title::onFinalizeEnd()
{
    ReleaseScene_Entrance::onFinalizeEnd();
    unscheduleUpdate();
}

void ReleaseScene_Title::setControlsTouchEnabled(bool enabled)
{
    if (m_pWindow) {
        m_pWindow->setTouchEnabled(enabled);
    }
    if (m_pTapStartButton) {
        // Once the start has been tapped, the button stays off even when a window closes: with
        // enabled true and m_started true the result is false. The other controls simply follow
        // the argument.
        m_pTapStartButton->setTouchEnabled(enabled && !m_started);
    }
    if (m_pDownloadOptionButton) {
        m_pDownloadOptionButton->setTouchEnabled(enabled);
    }
}

void ReleaseScene_Title::onCreateWindowNotify(const WindowEventArgs&)
{
    setControlsTouchEnabled(false);
}

void ReleaseScene_Title::onCloseWindowNotify(const WindowEventArgs&)
{
    setControlsTouchEnabled(true);
}

void ReleaseScene_Title::onFadeInStart()
{
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->setVisible(false);
        pBackground->runAction(delayThenShow(kIntroDelay));
        pBackground->resetPlay();
    }
    if (FlashPlayer* pLogo = getFlashPlayer(kSlotLogo)) {
        pLogo->runAction(delayThenShow(kIntroDelay));
        pLogo->play();
    }
    if (FlashPlayer* pEntrance = getFlashPlayer(kSlotLogoEntrance)) {
        // Only the callback is set here. The animation itself starts in onStartFadeIn(), after the
        // intro delay, and the callback then moves the intro on.
        pEntrance->setRepeatCallback(
            this, static_cast<FlashPlayer::RepeatFunction>(&ReleaseScene_Title::onFinishLogoStartAnimation));
        pEntrance->setVisible(true);
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    m_pWindow = gui::Window::create();
    m_pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pWindow->setContentSize(design);
    gui::AdjustNodeSize(m_pWindow.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pWindow.get(), kWindowOrder);

    m_pTapStartButton = gui::Button::create();
    m_pTapStartButton->setContentSize(engine::Director::getInstance().getVisibleSize());
    m_pTapStartButton->setEnabledContentSize(true);
    // The window is scaled to fit the design size, and its children scale with it. The inverse
    // scale cancels that, so the button covers the whole visible screen: in a window scaled to 0.5
    // the button gets 2, and 0.5 * 2 leaves its size unchanged.
    m_pTapStartButton->setScale(1.0f / m_pWindow->getScale());
    m_pTapStartButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTapStartButton->setPosition(engine::Vec2(design.width / 2, design.height / 2));
    // The button covers the screen, so it stays off until onFinishStartFadeIn(). Otherwise a tap
    // could start the game during the intro.
    m_pTapStartButton->setTouchEnabled(false);
    m_pWindow->addChildComponent(m_pTapStartButton.get());
    m_pTapStartButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&ReleaseScene_Title::onTapStart),
        gui::kEvent_TouchUpInside, nullptr);

    m_pDownloadOptionButton = download_option::DownloadOptionButton::create();
    if (m_pDownloadOptionButton) {
        m_pDownloadOptionButton->setTapCallback([this] { openDownloadOption(); });
        m_pWindow->addChildComponent(m_pDownloadOptionButton.get());
    }
    runAction(engine::Sequence::create(
        {engine::Delay::create(kIntroDelay), engine::Call::create([this] { onStartFadeIn(); })}));
    SoundManager::stopMusic(true);
    SoundManager::playMusic(kTitleMusic, true);
}

void ReleaseScene_Title::openDownloadOption()
{
    m_pDownloadOptionButton->setTouchEnabled(false);
    m_pDownloadOptionButton->setEnabled(false);
    // The option window may outlive this scene, so its close handler holds the button weakly and
    // does nothing if the button is gone.
    std::weak_ptr<download_option::DownloadOptionButton> pWeakButton = m_pDownloadOptionButton;
    const std::function<void()> onClosed = [pWeakButton] {
        if (const auto pButton = pWeakButton.lock()) {
            pButton->setTouchEnabled(true);
            // Closing a window also runs setControlsTouchEnabled(), but that restores touch alone.
            // The enabled flag cleared above comes back only through this handler.
            pButton->setEnabled(true);
        }
    };
    gui::WindowManager::createWindow<download_option::DownloadOptionWindow>(nullptr, onClosed);
}

void ReleaseScene_Title::onStartFadeIn()
{
    FlashPlayer* pEntrance = getFlashPlayer(kSlotLogoEntrance);
    if (!pEntrance) {
        // Without the entrance animation the intro goes straight on to the start prompt.
        onFinishLogoStartAnimation(nullptr);
        return;
    }
    pEntrance->setVisible(true);
    pEntrance->play();
}

// Finds the sender's slot by comparing pointers, then detaches the player and empties the slot, so
// later lookups return null and skip it. A null sender matches no slot and removes nothing, which
// is what lets onStartFadeIn() pass null when there is no entrance animation.
void ReleaseScene_Title::removeFinishedPlayer(engine::Ref* pSender)
{
    for (int slot = 0; slot < kFlashPlayerSlotCount; ++slot) {
        FlashPlayer* pPlayer = getFlashPlayer(slot);
        if (pPlayer && pPlayer == pSender) {
            pPlayer->setRepeatCallback(nullptr, nullptr);
            pPlayer->removeFromParent(true);
            setFlashPlayer(slot, nullptr);
        }
    }
}

void ReleaseScene_Title::onFinishLogoStartAnimation(engine::Ref* pSender)
{
    removeFinishedPlayer(pSender);
    if (FlashPlayer* pLogo = getFlashPlayer(kSlotLogo)) {
        pLogo->play();
        pLogo->setVisible(true);
    }
    FlashPlayer* pPrompt = getFlashPlayer(kSlotStartPrompt);
    if (!pPrompt) {
        onFinishStartFadeIn();
        return;
    }
    // Made transparent before it becomes visible, so the prompt doesn't flash at full strength
    // ahead of its fade-in.
    pPrompt->setOpacity(static_cast<std::uint8_t>(0));
    pPrompt->play();
    pPrompt->setVisible(true);
    pPrompt->runAction(engine::Sequence::create({engine::FadeIn::create(kStartPromptFadeIn),
                                                 engine::Call::create([this] { onFinishStartFadeIn(); })}));
}

void ReleaseScene_Title::onFinishStartFadeIn()
{
    setTouchMode(TouchMode::OneByOne);
    if (m_pTapStartButton && !m_started) {
        m_pTapStartButton->setTouchEnabled(true);
    }
    if (m_pDownloadOptionButton) {
        m_pDownloadOptionButton->open(kOptionButtonFade);
    }
}

void ReleaseScene_Title::onTapStart(gui::Component*, gui::EventArgs*)
{
    if (m_started) {
        return;
    }
    // Set before anything else happens, so a repeated event returns at the check above and can't
    // queue a second scene change.
    m_started = true;
    if (FlashPlayer* pExit = getFlashPlayer(kSlotLogoExit)) {
        pExit->setRepeatCallback(
            this, static_cast<FlashPlayer::RepeatFunction>(&ReleaseScene_Title::onFinishLogoEndAnimation));
        pExit->setVisible(true);
        pExit->play();
    }
    if (FlashPlayer* pReaction = getFlashPlayer(kSlotStartReaction)) {
        pReaction->play();
        pReaction->setVisible(true);
        pReaction->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kStartReactionFadeOut), engine::Hide::create()}));
    }
    // The looping logo and the prompt vanish at once because the exit and reaction animations
    // started above take their place.
    for (int slot : {kSlotLogo, kSlotStartPrompt}) {
        if (FlashPlayer* pPlayer = getFlashPlayer(slot)) {
            pPlayer->setVisible(false);
        }
    }
    // The change of scene hangs on this timer and not on the exit animation, so a missing player
    // can't hold it up. The 1.5 seconds also leave room for the 0.3 second fade of the reaction.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kLeaveDelay), engine::Call::create([this] { onFinishFadeOut(); })}));
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->switchToLoginState();
    }
    if (m_pDownloadOptionButton) {
        m_pDownloadOptionButton->close(kOptionButtonFade);
    }
    SoundManager::playSound(kTapSound);
    m_pTapStartButton->setTouchEnabled(false);
}

// Only clears away the exit player, since the timer set in onTapStart() does the leaving.
void ReleaseScene_Title::onFinishLogoEndAnimation(engine::Ref* pSender)
{
    removeFinishedPlayer(pSender);
}

void ReleaseScene_Title::onFinishFadeOut()
{
    SceneManager::changeScene(ReleaseScene_GetHostEntry::create(), nullptr);
}

bool ReleaseScene_Title::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    return offerExitOnBack(pInfo);
}

} // namespace jqv
