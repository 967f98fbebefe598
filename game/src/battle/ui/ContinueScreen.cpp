/*
 * Builds a continue panel with hidden parts, fades them in one after another on entering, and then
 * lets the button be pressed. Each frame, update runs the tap lock, eases the layout toward its
 * counting or waiting form and advances the digits by the sequencer's clock. startCountdown and
 * stopCountdown switch between the two forms through m_counting. A press asks the active bout to
 * continue and locks the button for a while; a countdown past its end time fades everything out
 * and closes the window.
 */
#include "battle/ui/ContinueScreen.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/Formatting.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "character/OwnManager.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"

#include <cmath>

namespace jqv {

const engine::Size ContinueScreen::s_visibleSize(720.0f, 1280.0f);

namespace {

// Top, horizontal and vertical centre.
constexpr int kScreenAnchor = 52;
// Horizontal and vertical centre.
constexpr int kPartAnchor = 48;
constexpr int kPartZOrder = 100;
constexpr float kPartScale = 0.85f;
constexpr float kWideMargin = 125.0f;
constexpr float kNarrowMargin = 75.0f;
constexpr float kTitleRaise = 100.0f;
constexpr float kTitleEaseRate = 0.25f;
constexpr float kSlideIn = 200.0f;
constexpr float kEasing = 0.25f;
constexpr float kDigitEasing = 0.15f;
// Factor applied to the digit strip's height on each frame without a countdown, so the strip
// glides back to zero.
constexpr float kNumberDrift = 0.85f;
constexpr float kFadeOut = 0.15f;
// Length of one digit step, in units of the sequencer's clock.
constexpr std::uint64_t kStep = 1000;

// Looked up anew on each use and not kept, so the screen holds no pointer to a bout that may have
// ended. Null means there is no battle or no bout, and callers must check.
BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

const BoutSequencer* activeSequencer()
{
    const BoutSystem* pBout = activeBout();
    return pBout ? pBout->getBoutSequencer() : nullptr;
}

// Adds both kinds of points into one figure, or gives 0 without an OwnManager. init reads it once,
// so the label keeps the amount from when the screen was created.
int paymentPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    return static_cast<int>(points.point + points.freePoint);
}

// Covers a fixed share of the remaining distance per call. From 125 to 75 at rate 0.25 the values
// run 112.5, then about 103.1, slowing down near the target.
float approach(float from, float to, float rate)
{
    return from + (to - from) * rate;
}

// Moves by a share of the distance, and by at least one step, so that the opacity reaches its target.
std::uint8_t approachOpacity(float from, float to)
{
    // The share alone would stall through rounding: from 252 toward 255 it gives 252.45, which
    // rounds back to 252. The one-step minimum makes it 253.
    float next = approach(from, to, kDigitEasing);
    if (std::fabs(next - from) < 1.0f) {
        next = std::fabs(to - from) < 1.0f ? to : from + (to > from ? 1.0f : -1.0f);
    }
    return static_cast<std::uint8_t>(std::lround(next));
}

// Fades in from transparent after the delay while moving by the offset, eased in when a rate is given.
engine::FiniteTimeAction* slideIn(float delay, float duration, const engine::Vec2& offset,
                                  float easeIn = 0.0f)
{
    // MoveBy is relative, so callers first shift the part by the opposite offset. The easing wraps
    // the fade and the move together, which keeps them in step.
    engine::IntervalAction* pSlide =
        engine::Spawn::create({engine::FadeIn::create(duration), engine::MoveBy::create(duration, offset)});
    if (easeIn > 0.0f) {
        pSlide = engine::Ease::create(engine::EaseKind::In, pSlide, easeIn);
    }
    return engine::Sequence::create({engine::Delay::create(delay), pSlide});
}

} // namespace

ContinueScreen* ContinueScreen::create()
{
    auto* pScreen = new ContinueScreen();
    return engine::finishCreate(pScreen, pScreen->init());
}

bool ContinueScreen::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // Window height expressed in units where the width is 720. A window of 1080 by 2160 gives 2160
    // * 720 / 1080 = 1440. A zero width yields 0 instead of a division by zero.
    m_visibleHeight = window.width > 0.0f ? window.height * s_visibleSize.width / window.width : 0.0f;
    // Points and visible height must be set before initParts, which prints the one and places the
    // title by the other.
    m_points = paymentPoints();
    setContentSize(s_visibleSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setAnchor(kScreenAnchor);
    return initParts() && initDigits();
}

bool ContinueScreen::initParts()
{
    m_pBackdrop = gui::SolidColorRectangle::create(0, 0, 0, kBackdropAlpha, s_visibleSize);
    m_pTitle = ItemSelectorIcon::createPicture(kTitlePath);
    m_pPanel = gui::Image9Slice::create(kPanelPath);
    m_pMessage = ItemSelectorIcon::createPicture(kMessagePath);
    m_pButton = gui::Button::create(kButtonPath, kButtonPath);
    // initPriceWindow comes last in the condition, so it runs only when the other parts exist, and
    // m_pPriceWindow is set for the code below.
    if (!m_pBackdrop || !m_pTitle || !m_pPanel || !m_pMessage || !m_pButton || !initPriceWindow()) {
        return false;
    }
    m_pBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChildComponent(m_pBackdrop);
    m_pTitle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTitle->setPosition(0.0f, 0.3f * m_visibleHeight);
    addChildComponent(m_pTitle, kPartZOrder);

    const engine::Size panel = m_pPanel->getOriginSize();
    // The middle third in each direction is the stretchable centre. A picture 300 wide has its
    // centre start at 100 and span 100, leaving borders of 100.
    m_pPanel->set9SliceCenterRect(
        engine::Rect(panel.width / 3.0f, panel.height / 3.0f, panel.width / 3.0f, panel.height / 3.0f));
    m_pPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pPanel->setPosition(0.0f, 0.0f);
    addChildComponent(m_pPanel, kPartZOrder);

    m_pMessage->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_pMessage->setAnchor(kPartAnchor);
    m_pMessage->setScale(kPartScale);
    // Only the starting margin; updateTransform eases the top value between the wide and narrow
    // margins later.
    m_pMessage->setAnchorRect(gui::Rect(-kWideMargin, 0.0f, 0.0f, 0.0f));
    m_pPanel->addChildComponent(m_pMessage);
    m_pPanel->addChildComponent(m_pPriceWindow);

    // Both button states use the same picture, so the pressed one is darkened to make a press
    // visible.
    if (gui::Component* pPressed = m_pButton->getHighlightedComponent()) {
        pPressed->setColor(175, 175, 175);
    }
    m_pButton->setAnchor(kPartAnchor);
    m_pButton->setAnchorRect(gui::Rect(kWideMargin, 0.0f, 0.0f, 0.0f));
    m_pButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&ContinueScreen::callbackResurrectionButton),
        gui::kEvent_TouchUpInside, nullptr);
    m_pPanel->addChildComponent(m_pButton);

    // Parts stay hidden until fadeIn has made them transparent and shows them.
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pBackdrop), static_cast<gui::Component*>(m_pTitle),
          static_cast<gui::Component*>(m_pPanel), static_cast<gui::Component*>(m_pMessage),
          static_cast<gui::Component*>(m_pPriceWindow), static_cast<gui::Component*>(m_pButton)}) {
        pPart->setVisible(false);
    }
    // Touch stays off until startOperating, at the end of the button's fade-in.
    m_pButton->setTouchEnabled(false);
    return true;
}

bool ContinueScreen::initPriceWindow()
{
    m_pPriceWindow = gui::Window::create();
    m_pPriceIcon = ItemSelectorIcon::createPicture(kPriceIconPath);
    m_pPointsLabel = gui::LabelTTF::create(formatting::Format("%d", m_points), "Arial", 32.0f);
    if (!m_pPriceWindow || !m_pPriceIcon || !m_pPointsLabel) {
        return false;
    }
    m_pPriceWindow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    m_pPriceWindow->setAnchor(kPartAnchor);
    m_pPriceWindow->setScale(kPartScale);
    const engine::Size icon = m_pPriceIcon->getContentSize();
    m_pPriceIcon->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    m_pPriceIcon->setPosition(0.0f, 0.0f);
    m_pPriceWindow->addChildComponent(m_pPriceIcon);
    // This first width is the icon plus a gap of 10 and serves as the label's left edge. With an
    // icon 60 wide and a label 40 wide, the label's centre lies at 70 + 20 = 90 and the final
    // width is 110.
    m_pPriceWindow->setContentSize(engine::Size(icon.width + 10.0f, icon.height));

    const engine::Size label = m_pPointsLabel->getContentSize();
    m_pPointsLabel->setColor(196, 35, 35);
    m_pPointsLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pPointsLabel->setPosition(m_pPriceWindow->getContentSize().width + label.width / 2.0f,
                                -(icon.height / 2.0f));
    m_pPriceWindow->addChildComponent(m_pPointsLabel);

    const float width = m_pPriceWindow->getContentSize().width + label.width;
    m_pPriceWindow->setContentSize(engine::Size(width, icon.height));
    // The window's anchor point is its left edge, so half the width is taken off to centre it; a
    // width of 110 gives -55.
    m_pPriceWindow->setAnchorRect(gui::Rect(-kWideMargin, 0.0f, -(width / 2.0f), 0.0f));
    return true;
}

bool ContinueScreen::initDigits()
{
    m_pNumberWindow = gui::Window::create();
    if (!m_pNumberWindow) {
        return false;
    }
    m_pNumberWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pNumberWindow->setPosition(0.0f, 0.0f);
    m_pNumberWindow->setVisible(false);
    addChildComponent(m_pNumberWindow);
    // Index 0 takes picture 09 and index 9 takes picture 00, so a rising step index counts down.
    // Digits stand kDigitSpacing apart in a strip, and updateCountdown moves the whole strip to
    // bring the current one into place.
    for (int index = 0; index < kDigitCount; ++index) {
        gui::Image* pDigit = ItemSelectorIcon::createPicture(
            formatting::Format("%s%02d.png", kDigitPathPrefix, kDigitCount - 1 - index));
        if (!pDigit) {
            return false;
        }
        pDigit->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pDigit->setScale(kDigitScale);
        pDigit->setPosition(0.0f, kDigitSpacing * static_cast<float>(index));
        pDigit->setOpacity(std::uint8_t{0});
        m_pNumberWindow->addChildComponent(pDigit, index);
        m_digits.at(static_cast<std::size_t>(index)) = pDigit;
    }
    return true;
}

void ContinueScreen::onEnter()
{
    gui::Window::onEnter();
    fadeIn();
    scheduleUpdate();
}

void ContinueScreen::onExit()
{
    unscheduleUpdate();
    gui::Window::onExit();
}

void ContinueScreen::fadeIn()
{
    m_pBackdrop->setOpacity(std::uint8_t{0});
    m_pBackdrop->runAction(engine::FadeTo::create(0.25f, kBackdropAlpha));

    m_pTitle->setOpacity(std::uint8_t{0});
    m_pTitle->setPositionY(m_pTitle->getPositionY() + kTitleRaise);
    m_pTitle->runAction(slideIn(0.5f, 0.25f, {0.0f, -kTitleRaise}, kTitleEaseRate));

    m_pPanel->setOpacity(std::uint8_t{0});
    m_pPanel->setScale(0.75f);
    m_pPanel->runAction(engine::Sequence::create(
        {engine::Delay::create(1.5f),
         engine::Spawn::create({engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.1f, 1.0f)})}));

    m_pMessage->setOpacity(std::uint8_t{0});
    m_pMessage->setPositionX(m_pMessage->getPositionX() - kSlideIn);
    m_pMessage->runAction(slideIn(1.75f, 0.1f, {kSlideIn, 0.0f}));
    m_pPriceWindow->setOpacity(std::uint8_t{0});
    m_pPriceWindow->setPositionX(m_pPriceWindow->getPositionX() - kSlideIn);
    m_pPriceWindow->runAction(slideIn(1.85f, 0.1f, {kSlideIn, 0.0f}));

    m_pButton->setOpacity(std::uint8_t{0});
    m_pButton->runAction(engine::Sequence::create(
        {engine::Delay::create(2.35f), engine::FadeIn::create(0.2f),
         engine::Call::create(engine::weakCallback(this, &ContinueScreen::startOperating))}));

    // Shown only after each opacity is 0, so no part appears at full strength for a frame.
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pBackdrop), static_cast<gui::Component*>(m_pTitle),
          static_cast<gui::Component*>(m_pPanel), static_cast<gui::Component*>(m_pMessage),
          static_cast<gui::Component*>(m_pPriceWindow), static_cast<gui::Component*>(m_pButton)}) {
        pPart->setVisible(true);
    }
    m_pBackdrop->setTouchEnabled(true);
}

void ContinueScreen::startOperating()
{
    m_operating = true;
    // A countdown may have started or a fade-out begun during the fade-in, so touch depends on the
    // lock and the fade as well as on this call.
    setButtonTouchable(m_tapLockLeft <= 0.0f && !m_fadingOut);
}

void ContinueScreen::setButtonTouchable(bool touchable)
{
    m_pButton->setTouchEnabled(touchable);
}

void ContinueScreen::update(float time)
{
    updateTapLock(time);
    updateTransform();
    updateCountdown();
}

void ContinueScreen::updateTapLock(float time)
{
    // Returning here when no lock is running means touch is switched back on once, in the frame
    // where the lock runs out, and not in every frame.
    if (m_tapLockLeft <= 0.0f) {
        return;
    }
    m_tapLockLeft -= time;
    if (m_tapLockLeft <= 0.0f) {
        m_tapLockLeft = 0.0f;
        setButtonTouchable(m_operating && !m_fadingOut);
    }
}

void ContinueScreen::updateTransform()
{
    const float height = m_visibleHeight;
    // While counting, the title moves up and the panel down to make room for the digits. At a
    // visible height of 1280 the title goes from 384 to 448 and the panel from 0 to -320.
    m_pTitle->setPositionY(approach(m_pTitle->getPositionY(), (m_counting ? 0.35f : 0.3f) * height, kEasing));
    m_pPanel->setPositionY(approach(m_pPanel->getPositionY(), m_counting ? -0.25f * height : 0.0f, kEasing));
    const float message = m_counting ? -kNarrowMargin : -kWideMargin;
    gui::Rect rect = m_pMessage->getAnchorRect();
    rect.top = approach(rect.top, message, kEasing);
    m_pMessage->setAnchorRect(rect);
    rect = m_pPriceWindow->getAnchorRect();
    rect.top = approach(rect.top, message, kEasing);
    m_pPriceWindow->setAnchorRect(rect);
    rect = m_pButton->getAnchorRect();
    rect.top = approach(rect.top, m_counting ? kNarrowMargin : kWideMargin, kEasing);
    m_pButton->setAnchorRect(rect);
    const engine::Size image = m_pPanel->getOriginSize();
    // The panel's height switches at once between full and half, while the positions and margins
    // ease over several frames.
    m_pPanel->set9SliceScaleSize(engine::Size(image.width, m_counting ? image.height / 2.0f : image.height));
}

void ContinueScreen::updateCountdown()
{
    const BoutSequencer* pSequencer = activeSequencer();
    if (!pSequencer) {
        return;
    }
    const std::uint64_t now = pSequencer->getClock();
    if (!m_counting) {
        // Keeps the step time level with the clock while waiting, so no lateness builds up before
        // a countdown.
        m_nextStepTime = now;
        m_pNumberWindow->setPositionY(m_pNumberWindow->getPositionY() * kNumberDrift);
        return;
    }
    // The fade-out starts once, when the clock has passed the end time; a clock equal to it does
    // not count as past. While fading, control falls to the second branch and the digits go on
    // stepping.
    if (m_endTime < now && !m_fadingOut) {
        startFadeOut();
    } else if (m_nextStepTime < now) {
        stepTime(now);
    }
    for (int index = 0; index < kDigitCount; ++index) {
        gui::Image* pDigit = m_digits.at(static_cast<std::size_t>(index));
        // The current digit brightens and the others dim, so neighbours cross-fade. At step index
        // kDigitCount none matches, and the last digit fades away as well.
        const float target = index == m_stepIndex ? 255.0f : 0.0f;
        const float opacity = static_cast<float>(pDigit->getOpacity());
        // Size follows the opacity from before this frame's change: full kDigitScale at 255 and
        // nothing at 0, so a digit grows as it appears.
        pDigit->setScale(opacity * kDigitScale / 255.0f);
        pDigit->setOpacity(approachOpacity(opacity, target));
    }
    if (m_stepIndex < kDigitCount) {
        // Cancels the digit's own offset in the strip. Digit 2 sits at 595, and 81 - 595 = -514
        // puts it at 81, as with every other digit.
        const float rest = kDigitRest - kDigitSpacing * static_cast<float>(m_stepIndex);
        m_pNumberWindow->setPositionY(approach(m_pNumberWindow->getPositionY(), rest, kDigitEasing));
    }
}

void ContinueScreen::stepTime(std::uint64_t now)
{
    // A late frame skips digits rather than falling behind.
    const std::uint64_t late = now > m_nextStepTime ? (now - m_nextStepTime) / kStep : 0;
    // With the step due at 1200 and the clock at 3500, late is 2300 / 1000 = 2, so index 0 becomes
    // 3. From -1 the cast wraps around and adding 1 gives 0, the first digit.
    const std::uint64_t next = static_cast<std::uint64_t>(m_stepIndex) + 1 + late;
    // kDigitCount is the resting value after the last digit, one past the valid indices of
    // m_digits.
    m_stepIndex = next > static_cast<std::uint64_t>(kDigitCount) ? kDigitCount : static_cast<int>(next);
    m_nextStepTime = now + kStep;
}

void ContinueScreen::startCountdown(std::uint64_t endTime)
{
    const BoutSequencer* pSequencer = activeSequencer();
    if (!pSequencer) {
        return;
    }
    m_endTime = endTime;
    m_startTime = pSequencer->getClock();
    // The step below raises this to 0, so each start, even during a running countdown, begins at
    // digit 9.
    m_stepIndex = -1;
    // A screen opened in this frame has not counted from now yet; without this the first step would
    // skip a digit for every second of the bout so far.
    m_nextStepTime = m_startTime;
    stepTime(m_startTime);
    m_counting = true;
    m_pNumberWindow->setVisible(true);
    // A new countdown ends the tap lock early, so the button can be pressed again without waiting
    // out kTapLock.
    m_tapLockLeft = 0.0f;
    setButtonTouchable(m_operating && !m_fadingOut);
}

// Returns the screen to its waiting form without closing it; updateTransform then eases the parts
// back.
void ContinueScreen::stopCountdown()
{
    if (!activeSequencer()) {
        return;
    }
    m_pNumberWindow->setVisible(false);
    m_counting = false;
    m_endTime = 0;
    m_stepIndex = -1;
    m_tapLockLeft = 0.0f;
    setButtonTouchable(m_operating && !m_fadingOut);
}

void ContinueScreen::startFadeOut()
{
    m_pButton->setVisible(false);
    m_pButton->setTouchEnabled(false);
    m_pBackdrop->setTouchEnabled(false);
    // The screen owns the backdrop that runs this action, so a strong reference here would make
    // the screen hold itself. The locked reference keeps it alive while the window closes.
    const engine::WeakRef<ContinueScreen> pWeak(this);
    m_pBackdrop->stopAllActions();
    m_pBackdrop->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kFadeOut, std::uint8_t{0}), engine::Call::create([pWeak] {
             const engine::RefPtr<ContinueScreen> pSelf = pWeak.lock();
             if (pSelf && gui::WindowManager::isInitialized()) {
                 gui::WindowManager::closeWindow(cc_make_shared(pSelf.get()));
             }
         })}));
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pTitle), static_cast<gui::Component*>(m_pPanel),
          static_cast<gui::Component*>(m_pMessage), static_cast<gui::Component*>(m_pPriceWindow),
          static_cast<gui::Component*>(m_pButton)}) {
        // Ends any fade-in still under way, so it cannot work against the fade-out. For the button
        // this also drops a pending startOperating.
        pPart->stopAllActions();
        pPart->runAction(engine::FadeTo::create(kFadeOut, std::uint8_t{0}));
    }
    m_fadingOut = true;
}

void ContinueScreen::callbackResurrectionButton(gui::Component*, gui::EventArgs*)
{
    // Repeats the conditions behind the touch flag, so a press that still arrives during the lock
    // or the fade sends no request.
    if (m_tapLockLeft > 0.0f || m_fadingOut) {
        return;
    }
    BoutSystem* pBout = activeBout();
    if (!pBout) {
        return;
    }
    pBout->requestToContinue();
    // The lock starts only after a request was made; a press without a bout leaves the button
    // usable.
    m_tapLockLeft = kTapLock;
    setButtonTouchable(false);
}

} // namespace jqv
