/*
 * Runs a two-figure carousel for choosing a gender. onEnter schedules update and a short wait that
 * ends in startActive, which shows the arrow buttons and makes the first switch itself. A tap on
 * either button flips the current gender and starts fades; the turning comes from update, which
 * moves angle, scales and window position a fixed share towards targets picked by the gender and
 * the confirmed flag. Confirming changes those targets, takes touch from the buttons and fades the
 * other figure.
 */
#include "entrance/character_make/CharacterGenderWindow.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

#include <cmath>

namespace jqv {

namespace {

constexpr float kWidth = 720.0f;
constexpr float kHeight = 1280.0f;
constexpr int kFrontOrder = 50;
constexpr float kButtonHeightRatio = 0.85f;
constexpr float kButtonBottomRatio = 0.15f;
constexpr float kArrowInset = 200.0f;
constexpr float kArrowRaise = 250.0f;
constexpr float kActiveWait = 0.5f;
constexpr float kButtonFade = 0.1f;
constexpr float kConfirmFade = 0.25f;
constexpr float kRadiusX = 250.0f;
constexpr float kRadiusY = 75.0f;
constexpr float kCentreY = 0.4f;
constexpr float kOffsetX = 50.0f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// angle is in degrees and feeds the carousel; offset shifts the whole window sideways, before the
// window's scale is applied.
struct Target {
    float angle;
    float offset;
};

// The carousel's resting place by the gender and whether it is confirmed.
Target targetOf(int gender, bool confirmed)
{
    // A choice rests 30 degrees off the middle, and confirming turns it to the middle. For the
    // male figure -150 gives 250 * sin(-150) = -125 from the centre, and -180 gives 0.
    if (gender == kGenderMale) {
        return confirmed ? Target{-180.0f, -kOffsetX} : Target{-150.0f, kOffsetX};
    }
    return confirmed ? Target{0.0f, kOffsetX} : Target{-30.0f, -kOffsetX};
}

} // namespace

CharacterGenderWindow* CharacterGenderWindow::create()
{
    auto* pWindow = new CharacterGenderWindow();
    return engine::finishCreate(pWindow, pWindow->init());
}

bool CharacterGenderWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    initGenders();
    initButton(true);
    initButton(false);
    return true;
}

void CharacterGenderWindow::initGenders()
{
    m_pSelections[kGenderMale] = CharacterGenderSelection::create(kGenderMale);
    m_pSelections[kGenderFemale] = CharacterGenderSelection::create(kGenderFemale);
    if (m_pSelections[kGenderMale]) {
        addChildComponent(m_pSelections[kGenderMale].get(), kFrontOrder);
    }
    if (m_pSelections[kGenderFemale]) {
        addChildComponent(m_pSelections[kGenderFemale].get(), 0);
    }
}

void CharacterGenderWindow::initButton(bool left)
{
    const engine::Size size = getContentSize();
    gui::Button* pButton = gui::Button::create();
    if (!pButton) {
        return;
    }
    pButton->setEnabledContentSize(true);
    // In a 720 x 1280 window each button is 720 x 1088 and starts at y 192. The left one ends at x
    // 360 and the right one begins there, so each covers its half and runs past the window's edge.
    pButton->setContentSize(engine::Size(size.width, kButtonHeightRatio * size.height));
    pButton->setAnchorPoint(engine::Vec2(left ? 1.0f : 0.0f, 0.0f));
    pButton->setPosition(size.width / 2, kButtonBottomRatio * size.height);
    pButton->addEventHandler(this,
                             static_cast<gui::Component::EventAction>(&CharacterGenderWindow::callbackBtn),
                             gui::kEvent_TouchDown, nullptr);
    const char* pArrow =
        left ? "gui/characreate/charaselect_change02.png" : "gui/characreate/charaselect_change01.png";
    if (gui::Image* pImage = gui::Image::create(pArrow)) {
        pImage->setTouchEnabled(false);
        const float buttonWidth = pButton->getContentSize().width;
        // Positions are inside the button: the left arrow at 720 - 200 = 520 lands at window x
        // 160, and the right one at 200 lands at 560.
        pImage->setPosition(left ? buttonWidth - kArrowInset : kArrowInset,
                            0.5f * size.height - pButton->getPositionY() + kArrowRaise);
        pButton->addChildComponent(pImage);
    }
    pButton->setCascadeOpacityEnabled(true);
    pButton->setOpacity(0);
    pButton->setVisible(false);
    addChildComponent(pButton, kFrontOrder, left ? kLeftButtonTag : kRightButtonTag);
}

CharacterGenderSelection* CharacterGenderWindow::getSelection(int gender) const
{
    return gender == kGenderMale || gender == kGenderFemale ? m_pSelections[gender].get() : nullptr;
}

gui::Button* CharacterGenderWindow::getButton(bool left) const
{
    return findChildComponentByTag<gui::Button>(left ? kLeftButtonTag : kRightButtonTag);
}

void CharacterGenderWindow::onEnter()
{
    gui::Window::onEnter();
    m_origin = engine::Vec2(getPositionX() * getScaleX(), getPositionY() * getScaleY());
    scheduleUpdate();
    startWaitActive();
}

void CharacterGenderWindow::onExit()
{
    unscheduleUpdate();
    gui::Window::onExit();
}

void CharacterGenderWindow::startWaitActive()
{
    runAction(engine::Sequence::create(
        {engine::Delay::create(kActiveWait),
         engine::Call::create(engine::weakCallback(this, &CharacterGenderWindow::startActive))}));
}

void CharacterGenderWindow::startActive()
{
    for (bool left : {true, false}) {
        if (gui::Button* pButton = getButton(left)) {
            pButton->setVisible(true);
        }
    }
    // m_currentGender starts as female, so this first switch brings up the male figure and the
    // right arrow.
    callbackBtn(nullptr, nullptr);
}

void CharacterGenderWindow::callbackBtn(gui::Component*, gui::EventArgs*)
{
    // switchDisplay must go first: it reads the gender that switchGender is about to change.
    switchDisplay();
    switchGender();
}

void CharacterGenderWindow::switchDisplay()
{
    gui::Button* pLeft = getButton(true);
    gui::Button* pRight = getButton(false);
    // The old gender is still set here: male means female comes next, and she goes with the left
    // arrow. Only opacity changes, so both buttons stay visible components.
    const bool leftShown = m_currentGender == kGenderMale;
    if (pLeft) {
        pLeft->runAction(engine::FadeTo::create(kButtonFade, leftShown ? 255 : 0));
    }
    if (pRight) {
        pRight->runAction(engine::FadeTo::create(kButtonFade, leftShown ? 0 : 255));
    }
}

void CharacterGenderWindow::switchGender()
{
    const bool toFemale = m_currentGender == kGenderMale;
    if (m_pSelections[kGenderMale]) {
        m_pSelections[kGenderMale]->switchGender(!toFemale);
    }
    if (m_pSelections[kGenderFemale]) {
        m_pSelections[kGenderFemale]->switchGender(toFemale);
    }
    m_currentGender = toFemale ? kGenderFemale : kGenderMale;
}

void CharacterGenderWindow::onConfirmGenderSelection()
{
    // switchGender does not look at this flag; the choice holds because the buttons lose their
    // touch below. The flag selects the confirmed target in updateSelectionTransform.
    m_confirmed = true;
    for (bool left : {true, false}) {
        if (gui::Button* pButton = getButton(left)) {
            pButton->setTouchEnabled(false);
            pButton->runAction(engine::FadeTo::create(kConfirmFade, 0));
        }
    }
    const int other = m_currentGender == kGenderMale ? kGenderFemale : kGenderMale;
    if (m_pSelections[other]) {
        m_pSelections[other]->runAction(engine::FadeTo::create(kConfirmFade, 0));
    }
}

void CharacterGenderWindow::update(float dt)
{
    gui::Window::update(dt);
    updateSelectionTransform();
}

void CharacterGenderWindow::updateSelectionTransform()
{
    CharacterGenderSelection* pMale = m_pSelections[kGenderMale].get();
    CharacterGenderSelection* pFemale = m_pSelections[kGenderFemale].get();
    if (!pMale || !pFemale) {
        return;
    }
    const Target target = targetOf(m_currentGender, m_confirmed);
    CharacterGenderSelection* pChosen = m_currentGender == kGenderMale ? pMale : pFemale;
    CharacterGenderSelection* pOther = pChosen == pMale ? pFemale : pMale;
    // Each update closes 17.5 percent of the remaining gap, whatever dt is. From angle 0 towards
    // -150 the first steps give -26.25 and about -47.9, fast at first and then slower.
    pChosen->setScale(pChosen->getScaleX() + (kChosenScale - pChosen->getScaleX()) * kStep);
    pOther->setScale(pOther->getScaleX() + (kOtherScale - pOther->getScaleX()) * kStep);
    m_angle += (target.angle - m_angle) * kStep;

    const engine::Size size = getContentSize();
    const float scale = getScaleX();
    const float centreX = size.width * 0.5f * scale;
    const float centreY = size.height * kCentreY * scale;
    pMale->setPosition(centreX + kRadiusX * std::sin(m_angle * kDegrees),
                       centreY - kRadiusY * std::cos(m_angle * kDegrees));
    // The female figure sits half a turn from the male one on the ellipse. At angle -150 and scale
    // 1 in a 720 x 1280 window, male is at about (235, 577) and female at (485, 447).
    const float opposite = (m_angle - 180.0f) * kDegrees;
    pFemale->setPosition(centreX + kRadiusX * std::sin(opposite), centreY - kRadiusY * std::cos(opposite));

    CharacterGenderSelection* pLarger = pMale->getScaleX() >= pFemale->getScaleX() ? pMale : pFemale;
    CharacterGenderSelection* pSmaller = pLarger == pMale ? pFemale : pMale;
    // The order changes only when the larger figure is not already in front. After a switch from
    // settled scales the chosen one overtakes on the fourth update, about 0.84 against 0.81, so
    // the swap comes during the turn.
    if (pLarger->getLocalZOrder() <= pSmaller->getLocalZOrder()) {
        pLarger->setLocalZOrder(kFrontOrder);
        pSmaller->setLocalZOrder(0);
    }
    setPositionX(getPositionX() + (m_origin.x + target.offset * scale - getPositionX()) * kStep);
}

} // namespace jqv
