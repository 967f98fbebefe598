/*
 * Lets the player pick one of two modes in a popup and stores the pick. init builds the layout,
 * reads the stored mode and starts the opening actions; onEnter then attaches the tap handlers,
 * each carrying its mode in a capsule. A tap on the other mode goes through onButtonSwitched,
 * which saves, blinks and closes, while a tap on the current mode closes directly. Both ways and
 * the back key meet in close, and onCloseEnd runs the callback and removes the window. m_closing
 * keeps that ending from starting twice.
 */
#include "entrance/download_option/DownloadOptionWindow.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCCapsule.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/IEventActionSpawner.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/loop/Director.h"

#include <vector>

namespace jqv::download_option {

namespace {

constexpr float kSlide = 50.0f;
constexpr float kRowStep = 0.03f;
constexpr float kRowDuration = 0.1f;

gui::Component::EventAction tapAction()
{
    return static_cast<gui::Component::EventAction>(&DownloadOptionWindow::onTapButton);
}

gui::Image* choiceImage(const char* path)
{
    gui::Image* pImage = gui::Image::create(path);
    if (pImage) {
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        pImage->setAnchor(static_cast<int>(gui::Anchor::kBottom) |
                          static_cast<int>(gui::Anchor::kHorizontalCenter));
    }
    return pImage;
}

} // namespace

DownloadOptionWindow* DownloadOptionWindow::create(const std::function<void()>& onClosed)
{
    auto* pWindow = new DownloadOptionWindow(onClosed);
    DownloadOptionWindow* pMade = engine::finishCreate(pWindow, pWindow->init());
    // No window is left to hold the callback here, so the argument is called; a caller waiting for
    // the close still gets its signal.
    if (!pMade && onClosed) {
        onClosed();
    }
    return pMade;
}

bool DownloadOptionWindow::init()
{
    if (!Window::init()) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout) {
        return false;
    }
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_selectedMode = loadBackgroundPatchMode();
    // Added before the layout, so it lies beneath it and takes the touches that miss the buttons.
    m_pTouchBlocker = gui::Component::create();
    const engine::Size window = engine::Director::getInstance().getWinSize();
    m_pTouchBlocker->setTouchEnabled(true);
    m_pTouchBlocker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTouchBlocker->setAnchor(gui::Anchor::kCenter);
    m_pTouchBlocker->setContentSize(engine::Size(window.width + 1, window.height + 1));
    addChildComponent(m_pTouchBlocker.get());
    // Has to precede setupSelectedMode, which uses the buttons and images without checking them.
    if (!initButtons()) {
        return false;
    }
    setupSelectedMode(m_selectedMode);
    const engine::Size& design = gui::GetDefaultDesignSize();
    m_pLayout->setPosition(design.width / 2, design.height / 2);
    addChildComponent(m_pLayout.get());
    m_pLayout->applyToTransformFromAnchorRecursive();
    open();
    // Takes each row's current x as its resting place, so the layout must be positioned by now.
    setupFadeInAniamtions(kOpenDelay);
    return true;
}

bool DownloadOptionWindow::initButtons()
{
    m_pOnButton = m_pLayout->findChildComponentByName<gui::Button>("on_button");
    m_pOffButton = m_pLayout->findChildComponentByName<gui::Button>("off_button");
    // The members keep all four images alive, because a button shows just one of its two at a time
    // and the other is held nowhere else in this class.
    m_pOnUnselected = choiceImage("gui/title/takeover03_button01_off.png");
    m_pOnSelected = choiceImage("gui/title/takeover03_button01_on.png");
    m_pOffUnselected = choiceImage("gui/title/takeover03_button02_off.png");
    m_pOffSelected = choiceImage("gui/title/takeover03_button02_on.png");
    return m_pOnButton && m_pOffButton && m_pOnUnselected && m_pOnSelected && m_pOffUnselected &&
           m_pOffSelected;
}

gui::Button* DownloadOptionWindow::getButton(BackgroundPatchMode mode) const
{
    switch (mode) {
    case kBackgroundPatchModeOff:
        return m_pOffButton.get();
    case kBackgroundPatchModeOn:
        return m_pOnButton.get();
    default:
        return nullptr;
    }
}

// None is a valid argument and shows both buttons unselected, which the blink uses as its dark
// phase; a value outside the enum changes nothing.
void DownloadOptionWindow::setupSelectedMode(BackgroundPatchMode mode)
{
    if (mode != kBackgroundPatchModeNone && mode != kBackgroundPatchModeOff &&
        mode != kBackgroundPatchModeOn) {
        return;
    }
    const bool on = mode == kBackgroundPatchModeOn;
    const bool off = mode == kBackgroundPatchModeOff;
    m_pOnButton->setNormalComponent(on ? m_pOnSelected.get() : m_pOnUnselected.get());
    m_pOffButton->setNormalComponent(off ? m_pOffSelected.get() : m_pOffUnselected.get());
}

void DownloadOptionWindow::setEnabledOperation(bool enabled)
{
    m_pOnButton->setTouchEnabled(enabled);
    m_pOffButton->setTouchEnabled(enabled);
}

void DownloadOptionWindow::open()
{
    // onEnter switches the buttons off; this switches them on after 0.2 seconds, the same delay
    // after which the first row starts to fade in.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kOpenDelay), engine::Call::create([this] { setEnabledOperation(true); })}));
}

void DownloadOptionWindow::setupFadeInAniamtions(float delay)
{
    gui::Component* pGroup = m_pLayout->findChildComponentByName("base_group");
    if (!pGroup) {
        return;
    }
    const std::vector<engine::Node*> rows = pGroup->getChildren();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Node* pRow = rows[i];
        pRow->setOpacity(0);
        // Starts 50 units to the left and moves back by the same 50, so each row ends where the
        // layout put it. With a delay of 0.2 the third row, i = 2, starts at 0.26 seconds and is
        // done at 0.36.
        pRow->setPositionX(pRow->getPositionX() - kSlide);
        pRow->runAction(engine::Sequence::create(
            {engine::Delay::create(delay + kRowStep * static_cast<float>(i)),
             engine::Spawn::create({engine::FadeTo::create(kRowDuration, 255),
                                    engine::MoveBy::create(kRowDuration, engine::Vec2(kSlide, 0.0f))})}));
    }
}

void DownloadOptionWindow::onEnter()
{
    m_pOnButton->addEventHandler(this, tapAction(), gui::kEvent_TouchUpInside,
                                 cc_make_capsule(kBackgroundPatchModeOn));
    m_pOffButton->addEventHandler(this, tapAction(), gui::kEvent_TouchUpInside,
                                  cc_make_capsule(kBackgroundPatchModeOff));
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Cancels the scale of the ancestors so the blocker keeps its screen size: under a parent
    // scaled to 0.5 it gets 2.0. A zero product is skipped, as it has no inverse.
    for (const engine::Node* pAncestor = getParent(); pAncestor; pAncestor = pAncestor->getParent()) {
        scaleX *= pAncestor->getScaleX();
        scaleY *= pAncestor->getScaleY();
    }
    if (scaleX != 0.0f && scaleY != 0.0f) {
        m_pTouchBlocker->setScaleX(1.0f / scaleX);
        m_pTouchBlocker->setScaleY(1.0f / scaleY);
    }
    setEnabledOperation(false);
    Window::onEnter();
}

void DownloadOptionWindow::onExit()
{
    m_pOnButton->removeEventHandler(this, tapAction(), gui::kEvent_TouchUpInside);
    m_pOffButton->removeEventHandler(this, tapAction(), gui::kEvent_TouchUpInside);
    Window::onExit();
    if (m_pLayout) {
        // init is the one place that builds the layout, so a window that left the scene does not
        // regain its content by entering again.
        m_pLayout->removeFromParentAndCleanup(true);
        m_pLayout = nullptr;
    }
}

void DownloadOptionWindow::onTapButton(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // The capsule type must match what cc_make_capsule made in onEnter, here the enum; anything
    // else is ignored.
    const auto* pCapsule =
        pArgs ? dynamic_cast<const CCCapsule<BackgroundPatchMode>*>(pArgs->pData) : nullptr;
    if (!pCapsule) {
        return;
    }
    // With nothing stored the loaded mode is on, so tapping the on button closes without writing
    // anything.
    if (pCapsule->getValue() == m_selectedMode) {
        close();
        return;
    }
    onButtonSwitched(pCapsule->getValue());
}

void DownloadOptionWindow::onButtonSwitched(BackgroundPatchMode mode)
{
    m_selectedMode = mode;
    saveBackgroundPatchMode(mode);
    setupSelectedMode(mode);
    // Blocks a second choice during the blink, which takes 4 * (0.03 + 0.07) = 0.4 seconds before
    // close is called.
    setEnabledOperation(false);
    std::vector<engine::FiniteTimeAction*> blink;
    for (int i = 0; i < kBlinkCount; ++i) {
        blink.push_back(engine::Call::create([this] { setupSelectedMode(kBackgroundPatchModeNone); }));
        blink.push_back(engine::Delay::create(kBlinkOff));
        blink.push_back(engine::Call::create([this, mode] { setupSelectedMode(mode); }));
        blink.push_back(engine::Delay::create(kBlinkOn));
    }
    blink.push_back(engine::Call::create([this] { close(); }));
    runAction(engine::Sequence::create(blink));
}

void DownloadOptionWindow::close()
{
    // The back key can close the window during the blink, whose last step may then call close
    // again.
    if (m_closing) {
        return;
    }
    m_closing = true;
    setEnabledOperation(false);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kCloseAction);
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pEnd) {
        onCloseEnd();
        return;
    }
    engine::FiniteTimeAction* pAction =
        gui::ActionFactory::addEndCallback(pEnd, engine::Call::create([this] { onCloseEnd(); }));
    m_pLayout->runAction(pAction);
    pAction->step(0.0f);
}

void DownloadOptionWindow::onCloseEnd()
{
    if (m_onClosed) {
        // Moved out and cleared before the call, so the callback runs once even if it leads back
        // here.
        const std::function<void()> onClosed = std::move(m_onClosed);
        m_onClosed = nullptr;
        onClosed();
    }
    gui::WindowManager::executeCloseWindow<DownloadOptionWindow>();
}

void DownloadOptionWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo) {
        debug::logAssertFailure("nullにはならん");
        return;
    }
    if (pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    Window::onKeypadClicked(pInfo);
}

} // namespace jqv::download_option
