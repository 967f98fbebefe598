/*
 * Builds the escape confirmation, animates it in and out, and passes one answer back to the button
 * that opened it. init lays out the parts, onEnter fades them in, and the end of the confirm
 * button's animation calls startOperating, before which answers are ignored. The confirm button,
 * the cancel area and the back key all lead to answer, which starts the fade-out and calls the
 * button. When the backdrop has faded the window is closed, and onExit gives touch back to the
 * button and lets go of it.
 */
#include "battle/ui/EscapeConfirmMenu.h"

#include "base/object/CCMakeShared.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

namespace jqv {

// Shared by the window, the backdrop and the cancel area, so that all three cover the same area.
const engine::Size EscapeConfirmMenu::s_visibleSize(720.0f, 1280.0f);

namespace {

constexpr int kMenuAnchor = 52;
constexpr int kCentreAnchor = 48;
constexpr float kHintLift = -100.0f;
constexpr float kConfirmDrop = 125.0f;
constexpr float kHintShift = 200.0f;

// Gives an empty string when localisation is not initialised or the entry is not a string, so the
// menu still opens, just without its hint.
std::string hintText()
{
    if (!LocalizeText::isInitialized()) {
        return {};
    }
    const json11::Json& value =
        LocalizeText::get(EscapeConfirmMenu::kTextTable, std::string(EscapeConfirmMenu::kHintKey));
    return value.is_string() ? value.string_value() : std::string();
}

} // namespace

EscapeConfirmMenu* EscapeConfirmMenu::create(const engine::RefPtr<EscapeButton>& pButton)
{
    auto* pMenu = new EscapeConfirmMenu();
    return engine::finishCreate(pMenu, pMenu->init(pButton));
}

bool EscapeConfirmMenu::init(const engine::RefPtr<EscapeButton>& pButton)
{
    if (!gui::Window::init()) {
        return false;
    }
    // A counted reference, so the button outlives the question even if it is removed from the HUD
    // meanwhile.
    m_pButton = pButton;
    setContentSize(s_visibleSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setAnchor(kMenuAnchor);
    m_pBackdrop = gui::SolidColorRectangle::create(0, 0, 0, kBackdropAlpha, s_visibleSize);
    m_pPanel = ItemSelectorIcon::createPicture(kPanelPath);
    m_pCancel = gui::Button::create();
    m_pHint = gui::LabelTTF::create(hintText(), "Arial", 42.0f);
    m_pConfirm = gui::Button::create(kConfirmPath, kConfirmPath);
    // Without its picture the confirm button becomes an empty one, so that init can still succeed.
    if (!m_pConfirm) {
        m_pConfirm = gui::Button::create();
    }
    if (!m_pBackdrop || !m_pPanel || !m_pCancel || !m_pHint || !m_pConfirm) {
        return false;
    }
    m_pBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBackdrop->setAnchor(kCentreAnchor);
    m_pBackdrop->setTouchEnabled(true);
    addChildComponent(m_pBackdrop);
    m_pPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pPanel->setAnchor(kCentreAnchor);
    // The panel lies above the cancel area and has touch enabled with no handler of its own, so it
    // gives no answer itself.
    m_pPanel->setTouchEnabled(true);
    addChildComponent(m_pPanel, kPanelZOrder);
    // The cancel button has no picture and spans the whole window, between the backdrop and the
    // panel.
    m_pCancel->setContentSize(s_visibleSize);
    m_pCancel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pCancel->setAnchor(kCentreAnchor);
    m_pCancel->addEventHandler(this,
                               static_cast<gui::Component::EventAction>(&EscapeConfirmMenu::callbackCancel),
                               gui::kEvent_TouchUpInside, nullptr);
    m_pCancel->setTouchEnabled(true);
    addChildComponent(m_pCancel, kCancelZOrder);
    m_pHint->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_pHint->setAnchor(kCentreAnchor);
    m_pHint->setScale(0.85f);
    m_pHint->setColor(75, 25, 50);
    m_pHint->setAnchorRect(gui::Rect(kHintLift, 0.0f, 0.0f, 0.0f));
    m_pPanel->addChildComponent(m_pHint);
    if (gui::Component* pPressed = m_pConfirm->getHighlightedComponent()) {
        pPressed->setColor(175, 175, 175);
    }
    m_pConfirm->setAnchor(kCentreAnchor);
    m_pConfirm->setAnchorRect(gui::Rect(kConfirmDrop, 0.0f, 0.0f, 0.0f));
    m_pConfirm->addEventHandler(this,
                                static_cast<gui::Component::EventAction>(&EscapeConfirmMenu::callbackConfirm),
                                gui::kEvent_TouchUpInside, nullptr);
    // Stays off until startOperating, so the button can't be pressed while it is still fading in.
    m_pConfirm->setTouchEnabled(false);
    m_pPanel->addChildComponent(m_pConfirm);
    return true;
}

void EscapeConfirmMenu::onEnter()
{
    gui::Window::onEnter();
    m_pBackdrop->setOpacity(std::uint8_t{0});
    m_pBackdrop->runAction(engine::FadeTo::create(0.25f, kBackdropAlpha));
    m_pPanel->setOpacity(std::uint8_t{0});
    m_pPanel->setScale(0.75f);
    m_pPanel->runAction(
        engine::Spawn::create({engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
    m_pHint->setOpacity(std::uint8_t{0});
    // Starts 200 to the left, and the move below adds the same 200 back, so the hint ends exactly
    // where the layout put it. Both must use the same constant.
    m_pHint->setPositionX(m_pHint->getPositionX() - kHintShift);
    m_pHint->runAction(engine::Sequence::create(
        {engine::Delay::create(0.15f),
         engine::Spawn::create(
             {engine::FadeIn::create(0.1f), engine::MoveBy::create(0.1f, engine::Vec2(kHintShift, 0.0f))})}));
    m_pConfirm->setOpacity(std::uint8_t{0});
    // Operation starts after 0.15 + 0.2 = 0.35 seconds, when the other parts have finished their
    // animations. The weak callback does nothing to prolong the menu's life if it is closed
    // earlier.
    m_pConfirm->runAction(engine::Sequence::create(
        {engine::Delay::create(0.15f), engine::FadeIn::create(0.2f),
         engine::Call::create(engine::weakCallback(this, &EscapeConfirmMenu::startOperating))}));
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pBackdrop), static_cast<gui::Component*>(m_pPanel),
          static_cast<gui::Component*>(m_pCancel), static_cast<gui::Component*>(m_pHint),
          static_cast<gui::Component*>(m_pConfirm)}) {
        pPart->setVisible(true);
    }
    // Cancel accepts touches from the start, but answer drops them until m_operating is set.
    m_pCancel->setTouchEnabled(true);
    m_pPanel->setTouchEnabled(true);
    m_pBackdrop->setTouchEnabled(true);
}

void EscapeConfirmMenu::onExit()
{
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pBackdrop), static_cast<gui::Component*>(m_pPanel),
          static_cast<gui::Component*>(m_pHint), static_cast<gui::Component*>(m_pConfirm)}) {
        // Also cancels a startOperating call that is still waiting. The cancel area is left out
        // because it runs no actions.
        pPart->stopAllActions();
    }
    // Covers a window closed without an answer too: the button disabled its own touch when it
    // opened the menu. Clearing the reference makes later answers do nothing.
    if (m_pButton) {
        m_pButton->setTouchEnabled(true);
        m_pButton = nullptr;
    }
    gui::Window::onExit();
}

void EscapeConfirmMenu::startOperating()
{
    m_operating = true;
    m_pConfirm->setTouchEnabled(true);
}

void EscapeConfirmMenu::callbackConfirm(gui::Component*, gui::EventArgs*)
{
    answer(true);
}

void EscapeConfirmMenu::callbackCancel(gui::Component*, gui::EventArgs*)
{
    answer(false);
}

void EscapeConfirmMenu::answer(bool confirmed)
{
    // Lets a single answer through. A second tap during the 0.15 second fade-out finds m_operating
    // false and returns.
    if (!m_operating || !m_pButton) {
        return;
    }
    // The window closes only when the fade ends, so m_pButton is still set for the calls below.
    startFadeOut();
    if (confirmed) {
        m_pButton->callbackConfirmEscape();
    } else {
        m_pButton->callbackCancelEscape();
    }
    m_operating = false;
}

void EscapeConfirmMenu::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key counts as cancel and is not passed to the base class, even when it comes too
    // early to be accepted.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        answer(false);
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

void EscapeConfirmMenu::startFadeOut()
{
    // The closing call holds the menu weakly, because a strong reference inside the menu's own
    // child action would form a cycle. If the menu is gone by then, lock gives null and nothing is
    // closed.
    const engine::WeakRef<EscapeConfirmMenu> pWeak(this);
    m_pBackdrop->stopAllActions();
    m_pBackdrop->runAction(engine::Sequence::create(
        {engine::FadeTo::create(0.15f, std::uint8_t{0}), engine::Call::create([pWeak] {
             if (const engine::RefPtr<EscapeConfirmMenu> pSelf = pWeak.lock()) {
                 gui::WindowManager::closeWindow(cc_make_shared(pSelf.get()));
             }
         })}));
    // These fade in 0.05 seconds against the backdrop's 0.15, so they are gone before the window
    // closes.
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pPanel), static_cast<gui::Component*>(m_pHint),
          static_cast<gui::Component*>(m_pConfirm)}) {
        pPart->stopAllActions();
        pPart->runAction(engine::FadeOut::create(0.05f));
    }
}

} // namespace jqv
