/*
 * Draws a number as a row of digit pictures between two side pictures and animates the change to a
 * new number. startScroll builds a second window of digits, setupLayoutAndScrollIn places it, and
 * onScrolledIn makes it the new m_pNumbers once its slide has ended. Until then m_pNumbers is
 * still the outgoing window, and that is the one getShownDigits reads. The landing asks for a
 * flash through m_flarePending, which update turns into a fading copy of the counter; update is
 * scheduled only between onEnter and onExit, so a flash requested outside that span waits.
 */
#include "battle/ui/continuous/ContinuousBattleCounter.h"

#include "gui/Image.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <cstdio>
#include <string>

namespace jqv {

namespace {

constexpr float kSideMoveSeconds = 0.25f;
constexpr float kScrollEaseRate = 0.25f;
constexpr float kFlareHeight = 70.0f;
constexpr float kFlareScale = 1.2f;
constexpr float kFlareScaleSeconds = 0.5f;
constexpr float kFlareFadeSeconds = 0.6f;
constexpr float kFlareEaseRate = 0.25f;

std::string digitPath(int digit)
{
    char path[48];
    std::snprintf(path, sizeof(path), "gui/Battle/rush_number_%d.png", digit);
    return path;
}

// The decimal digits, least significant first; a number below 1 is the single digit 0.
std::vector<int> digitsOf(int number)
{
    // The body runs once even for 0, so the list is never empty: 120 gives 0, 2, 1, while 0 and -5
    // both give a single 0.
    std::vector<int> digits;
    do {
        digits.push_back(number > 0 ? number % 10 : 0);
        number = number > 0 ? number / 10 : 0;
    } while (number > 0);
    return digits;
}

} // namespace

ContinuousBattleCounter* ContinuousBattleCounter::create()
{
    return create(0);
}

ContinuousBattleCounter* ContinuousBattleCounter::create(int remaining)
{
    auto* pCounter = new ContinuousBattleCounter();
    return engine::finishCreate(pCounter, pCounter->init(remaining));
}

bool ContinuousBattleCounter::init(int remaining)
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pPrefix = gui::Image::create("gui/Battle/rush_parts01_01.png");
    m_pSuffix = gui::Image::create("gui/Battle/rush_parts01_02.png");
    for (gui::Image* pSide : {m_pPrefix.get(), m_pSuffix.get()}) {
        if (pSide) {
            pSide->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            addChildComponent(pSide);
        }
    }
    m_pNumbers = createNumbersWindow();
    // startScroll does nothing without a numbers window, so init fails here, whereas a missing
    // side picture is tolerated.
    if (!m_pNumbers) {
        return false;
    }
    addChildComponent(m_pNumbers.get());
    // The first number scrolls in too: m_pNumbers is still empty, and a second window with the
    // digits slides in over it.
    setBattleRemain(remaining, false);
    return true;
}

gui::Window* ContinuousBattleCounter::createNumbersWindow()
{
    gui::Window* pWindow = gui::Window::create();
    if (pWindow) {
        pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pWindow->setContentSize(engine::Size(0.0f, 0.0f));
    }
    return pWindow;
}

void ContinuousBattleCounter::setBattleRemain(int remaining, bool deferred)
{
    m_remaining = remaining;
    // A deferred number stays unseen until startScroll is called, and the digits now on show are
    // kept so that they can drop away then.
    if (deferred) {
        return;
    }
    if (m_pNumbers) {
        m_pNumbers->removeAllChildComponents();
    }
    startScroll();
}

void ContinuousBattleCounter::startScroll()
{
    if (!m_pNumbers) {
        return;
    }
    // The new digits get a window of their own, because the old window has to keep its digits
    // while it moves out.
    gui::Window* pWindow = createNumbersWindow();
    if (!pWindow) {
        return;
    }
    addChildComponent(pWindow);
    // Digits are added lowest first, so 120 gives the children 0, 2, 1; the layout and
    // getShownDigits walk them backwards to get 1, 2, 0. The tag carries the digit's value for
    // getShownDigits, and a digit without a picture is left out.
    for (const int digit : digitsOf(m_remaining)) {
        if (gui::Image* pDigit = gui::Image::create(digitPath(digit))) {
            pDigit->setTag(digit);
            pWindow->addChildComponent(pDigit);
        }
    }
    setupLayoutAndScrollIn(*pWindow);
}

void ContinuousBattleCounter::setupLayoutAndScrollIn(gui::Window& window)
{
    if (!m_pPrefix || !m_pSuffix) {
        return;
    }
    // A window other than m_pNumbers is one on its way in: the side pictures glide to their new
    // places and the window starts its scroll. For m_pNumbers itself the parts are placed at once.
    const bool isNew = &window != m_pNumbers.get();
    if (isNew) {
        m_pPrefix->stopAllActions();
        m_pPrefix->runAction(engine::MoveTo::create(kSideMoveSeconds, engine::Vec2(0.0f, 0.0f)));
    } else {
        m_pPrefix->setPosition(0.0f, 0.0f);
    }
    const float prefixWidth = m_pPrefix->getContentSize().width;
    // x is the left edge of the next digit, and a digit is placed by its middle: two digits 30
    // wide land at 15 and 45 and leave x at 60, the width of the whole number.
    float x = 0.0f;
    if (const gui::Component::ComponentList* pDigits = window.getChildComponents()) {
        for (auto it = pDigits->rbegin(); it != pDigits->rend(); ++it) {
            const float width = (*it)->getContentSize().width;
            (*it)->setPosition(x + width / 2.0f, 0.0f);
            x += width;
        }
    }
    window.setContentSize(engine::Size(x, 0.0f));
    window.setPositionX(prefixWidth);
    window.setPositionY(isNew ? m_pNumbers->getPositionY() + kNewNumberDrop : 0.0f);
    const engine::Vec2 suffix(prefixWidth + x, 0.0f);
    if (isNew) {
        m_pSuffix->stopAllActions();
        m_pSuffix->runAction(engine::MoveTo::create(kSideMoveSeconds, suffix));
    } else {
        m_pSuffix->setPosition(suffix);
    }
    if (isNew) {
        startScrollIn(window);
    }
}

void ContinuousBattleCounter::startScrollIn(gui::Window& window)
{
    // The callback holds references to the counter and the new window, so neither can be destroyed
    // while the action still has to call onScrolledIn on them.
    const engine::RefPtr<ContinuousBattleCounter> pSelf(this);
    const engine::RefPtr<gui::Window> pWindow(&window);
    window.setOpacity(0);
    window.stopAllActions();
    window.runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::FadeIn::create(kScrollSeconds),
              engine::Ease::create(
                  engine::EaseKind::InOut,
                  engine::MoveTo::create(kScrollSeconds, engine::Vec2(window.getPositionX(), 0.0f)),
                  kScrollEaseRate)}),
         engine::Call::create([pSelf, pWindow] { pSelf->onScrolledIn(*pWindow); })}));
    // The old number fades out over the same second and sinks to -70, drifting sideways to the x
    // of the new one.
    m_pNumbers->stopAllActions();
    m_pNumbers->runAction(engine::Spawn::create(
        {engine::FadeOut::create(kScrollSeconds),
         engine::MoveTo::create(kScrollSeconds, engine::Vec2(window.getPositionX(), kOldNumberRise))}));
}

void ContinuousBattleCounter::onScrolledIn(gui::Window& window)
{
    // The old window leaves the tree only now that the new one has landed. The comparison keeps a
    // window that is already current from being removed.
    if (&window != m_pNumbers.get()) {
        if (m_pNumbers) {
            m_pNumbers->removeFromParentAndCleanup(true);
        }
        m_pNumbers = &window;
    }
    flare();
    shake();
}

std::vector<int> ContinuousBattleCounter::getShownDigits() const
{
    std::vector<int> digits;
    if (const gui::Component::ComponentList* pDigits =
            m_pNumbers ? m_pNumbers->getChildComponents() : nullptr) {
        for (auto it = pDigits->rbegin(); it != pDigits->rend(); ++it) {
            digits.push_back((*it)->getTag());
        }
    }
    return digits;
}

void ContinuousBattleCounter::interruptScroll(bool hide)
{
    // No action is stopped here, and m_pNumbers and the stored number stay as they are; only the
    // visibility of the children changes.
    if (const gui::Component::ComponentList* pChildren = getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            pChild->setVisible(!hide);
        }
    }
}

void ContinuousBattleCounter::onEnter()
{
    gui::Window::onEnter();
    scheduleUpdate();
}

void ContinuousBattleCounter::onExit()
{
    unscheduleUpdate();
    gui::Window::onExit();
}

void ContinuousBattleCounter::update(float)
{
    if (m_flarePending && m_pPrefix && m_pSuffix && m_pNumbers) {
        // Several flare calls before one update share this flag and so give a single copy.
        m_flarePending = false;
        flareNow();
    }
}

void ContinuousBattleCounter::flare()
{
    m_flarePending = true;
}

void ContinuousBattleCounter::flareNow()
{
    const float width = m_pPrefix->getContentSize().width + m_pSuffix->getContentSize().width +
                        m_pNumbers->getContentSize().width;
    // The parts are centred on height 0, so the picture is shifted up by 35 to bring the range -35
    // to 35 into the sprite's 0 to 70.
    RenderSprite* pCopy = RenderSprite::create(this, engine::Size(width, kFlareHeight),
                                               engine::Mat4::translation(0.0f, kFlareHeight / 2.0f, 0.0f));
    if (!pCopy) {
        return;
    }
    pCopy->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pCopy->setPosition(width / 2.0f, 0.0f);
    // The callback's reference keeps the sprite valid until it is removed, after the 0.6 second
    // fade, the longer of the two parallel actions.
    const engine::RefPtr<RenderSprite> pKeep(pCopy);
    pCopy->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::In,
                                   engine::ScaleTo::create(kFlareScaleSeconds, kFlareScale), kFlareEaseRate),
              engine::FadeOut::create(kFlareFadeSeconds)}),
         engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
    addChild(pCopy);
}

void ContinuousBattleCounter::shake()
{
    // The jolt goes 25 down and 10 back up, which leaves the counter 15 too low, and the last step
    // returns it to the position read here. stopAllActions also ends any fade that the milestone
    // is running on this node.
    const engine::Vec2 home = getPosition();
    stopAllActions();
    runAction(engine::Sequence::create({engine::MoveBy::create(0.025f, engine::Vec2(0.0f, -25.0f)),
                                        engine::MoveBy::create(0.1f, engine::Vec2(0.0f, 10.0f)),
                                        engine::MoveTo::create(0.01f, home)}));
}

} // namespace jqv
