/*
 * Shows one gender's figure: a front and a back picture in an inner window that floats up and
 * down, and a symbol beside it. init builds them at opacity 0, and onEnter starts a short wait,
 * after which startFloating fades them in and begins the endless float, in which two handlers
 * start each other in turn. switchGender fades the front picture and the symbol and leaves the
 * back picture alone.
 */
#include "entrance/character_make/CharacterGenderSelection.h"

#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <cstdio>

namespace jqv {

namespace {

// The parts of the gender unit's picture paths.
const char* const s_pathHead = "gui/characreate/charaselect_0";
const char* const s_pathMiddle = "_0";
const char* const s_pathTail = ".png";

constexpr int kFrontOrder = 10;
constexpr int kSymbolOrder = 20;
constexpr float kActivateWait = 0.5f;
constexpr float kFadeIn = 0.2f;
constexpr float kFloatDistance = 25.0f;
constexpr float kFloatDuration = 3.5f;
constexpr float kSwitchFade = 0.25f;
constexpr float kSymbolMove = 0.125f;

} // namespace

CharacterGenderSelection* CharacterGenderSelection::create(int gender)
{
    auto* pSelection = new CharacterGenderSelection();
    return engine::finishCreate(pSelection, pSelection->init(gender));
}

int CharacterGenderSelection::getGenderNumber(int gender)
{
    return gender == kGenderMale ? 1 : 2;
}

std::string CharacterGenderSelection::getImagePath(int gender, int image)
{
    char path[128];
    // Gender 1 with image 3 gives "gui/characreate/charaselect_02_03.png". The longest possible
    // result is 47 characters, so the buffer has room to spare.
    std::snprintf(path, sizeof path, "%s%d%s%d%s", s_pathHead, getGenderNumber(gender), s_pathMiddle, image,
                  s_pathTail);
    return path;
}

bool CharacterGenderSelection::init(int gender)
{
    if (!gui::Window::init()) {
        return false;
    }
    initSprites(gender);
    initSymbol(gender);
    return true;
}

void CharacterGenderSelection::initSprites(int gender)
{
    m_pSpriteWindow = gui::Window::create();
    m_pFrontImage = gui::Image::create(getImagePath(gender, kImageFront));
    m_pBackImage = gui::Image::create(getImagePath(gender, kImageBack));
    if (m_pFrontImage) {
        // Front at 10 covers back at 0. Sharing one window lets a single move and fade drive both,
        // while switchGender can still fade the front alone.
        m_pSpriteWindow->addChildComponent(m_pFrontImage.get(), kFrontOrder);
    }
    if (m_pBackImage) {
        m_pSpriteWindow->addChildComponent(m_pBackImage.get(), 0);
    }
    // Needed for the window's own opacity to reach the two pictures.
    m_pSpriteWindow->setCascadeOpacityEnabled(true);
    m_pSpriteWindow->setOpacity(0);
    addChildComponent(m_pSpriteWindow.get(), 0);
}

void CharacterGenderSelection::initSymbol(int gender)
{
    m_pSymbol = gui::Image::create(getImagePath(gender, kImageSymbol));
    if (!m_pSymbol) {
        return;
    }
    m_pSymbol->setOpacity(0);
    // Male starts at x -100 and female at 100; switchGender later reads the side back from this
    // sign. As a child of the outer window, the symbol does not float.
    m_pSymbol->setPosition(gender == kGenderMale ? -kSymbolX : kSymbolX, kSymbolY);
    addChildComponent(m_pSymbol.get(), kSymbolOrder);
}

void CharacterGenderSelection::onEnter()
{
    gui::Window::onEnter();
    startActivatWait();
}

void CharacterGenderSelection::startActivatWait()
{
    runAction(engine::Sequence::create(
        {engine::Delay::create(kActivateWait),
         engine::Call::create(engine::weakCallback(this, &CharacterGenderSelection::startFloating))}));
}

void CharacterGenderSelection::startFloating()
{
    // Must come before the fade, because it stops all actions on the sprite window and would end a
    // fade started earlier.
    onFloatDownEnd();
    m_pSpriteWindow->runAction(engine::FadeTo::create(kFadeIn, 255));
    if (m_pSymbol) {
        m_pSymbol->runAction(engine::FadeTo::create(kFadeIn, 255));
    }
}

void CharacterGenderSelection::onFloatDownEnd()
{
    m_pSpriteWindow->stopAllActions();
    // Up 25 in 3.5 s, then onFloatUpEnd takes the same 25 back, so a round lasts 7 s and the
    // figure does not drift.
    m_pSpriteWindow->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::SineInOut,
                              engine::MoveBy::create(kFloatDuration, engine::Vec2(0.0f, kFloatDistance))),
         engine::Call::create(engine::weakCallback(this, &CharacterGenderSelection::onFloatUpEnd))}));
}

void CharacterGenderSelection::onFloatUpEnd()
{
    m_pSpriteWindow->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::SineInOut,
                              engine::MoveBy::create(kFloatDuration, engine::Vec2(0.0f, -kFloatDistance))),
         engine::Call::create(engine::weakCallback(this, &CharacterGenderSelection::onFloatDownEnd))}));
}

void CharacterGenderSelection::switchGender(bool on)
{
    if (!m_pFrontImage || !m_pSymbol) {
        return;
    }
    const std::uint8_t opacity = on ? 255 : 0;
    m_pFrontImage->stopAllActions();
    m_pSymbol->stopAllActions();
    m_pFrontImage->runAction(engine::FadeTo::create(kSwitchFade, opacity));
    const float sign = m_pSymbol->getPositionX() < 0.0f ? -1.0f : 1.0f;
    // Out to 300 and back to 100 takes 2 * 0.125 s, the same 0.25 s as the fade. A symbol caught
    // midway keeps its side, since both targets share its sign.
    m_pSymbol->runAction(engine::Spawn::create(
        {engine::FadeTo::create(kSwitchFade, opacity),
         engine::Sequence::create(
             {engine::MoveTo::create(kSymbolMove, engine::Vec2(sign * kSymbolOutX, kSymbolY)),
              engine::MoveTo::create(kSymbolMove, engine::Vec2(sign * kSymbolX, kSymbolY))})}));
}

} // namespace jqv
