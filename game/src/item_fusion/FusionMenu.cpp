/*
 * Shows a pop-up with the fusion buttons and hands over to the base selection of the tapped kind.
 * create() runs init(), which loads the layout and looks up its parts; onEnter() then sets the
 * extend button's state, plays the opening animation and hooks up the taps, which onExit()
 * unhooks. Closing takes two passes: onClose() starts the shrinking animation under a busy
 * shutdown status, and the animation's last step sets the status to ready and requests the close
 * again.
 */
#include "item_fusion/FusionMenu.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/OnOpenMainMenu.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "item_gui/ItemPopUp.h"
#include "quest/tutorial/TutorialManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;

// Without an OwnManager instance a flag counts as not standing, so the extend button stays
// disabled and the grow hint does not start.
bool isOwnFlagStanding(int flag)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn != nullptr && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

} // namespace

FusionMenu* FusionMenu::create(const engine::Rect& rect)
{
    auto* pMenu = new FusionMenu();
    return engine::finishCreate(pMenu, pMenu->init(rect));
}

bool FusionMenu::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and adds four others to what the base init left, so this has to come
    // after MenuContentWindow::init().
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage | gui::kWindowAttribute_MainMenuPage);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The null test has to come first, since initComponent() dereferences the layout.
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionMenu: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    return true;
}

// The raw pointers refer to parts of the tree that m_pLayout holds. One missing name fails the
// whole init, which is why the other methods use the parts without null checks.
bool FusionMenu::initComponent()
{
    const gui::Component& l = *m_pLayout;
    m_pBtnGrow = l.findChildComponentByName<gui::Button>("btnGrow");
    m_pBtnExtend = l.findChildComponentByName<gui::Button>("btnExtend");
    m_pBtnEvolve = l.findChildComponentByName<gui::Button>("btnEvolve");
    m_pBtnDerive = l.findChildComponentByName<gui::Button>("btnDerive");
    m_pBtnReturn = l.findChildComponentByName<gui::Button>("btnReturn");
    m_pImageBG = l.findChildComponentByName<gui::Image9Slice>("imageBG");
    m_pBackground = l.findChildComponentByName<gui::Button>("Background");
    return m_pBtnGrow && m_pBtnExtend && m_pBtnEvolve && m_pBtnDerive && m_pBtnReturn && m_pImageBG &&
           m_pBackground;
}

void FusionMenu::onEnter()
{
    MenuContentWindow::onEnter();
    checkSeal();
    popUp();
    m_pBtnGrow->addEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapGrow),
                                gui::kEvent_TouchUpInside, nullptr);
    m_pBtnDerive->addEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapDerive),
                                  gui::kEvent_TouchUpInside, nullptr);
    m_pBtnExtend->addEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapExtend),
                                  gui::kEvent_TouchUpInside, nullptr);
    m_pBtnReturn->addEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapReturn),
                                  gui::kEvent_TouchUpInside, nullptr);
}

// Each removal repeats the target, method and event of its registration in onEnter(), so a handler
// added there needs its counterpart here.
void FusionMenu::onExit()
{
    m_pBtnGrow->removeEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapGrow),
                                   gui::kEvent_TouchUpInside);
    m_pBtnDerive->removeEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapDerive),
                                     gui::kEvent_TouchUpInside);
    m_pBtnExtend->removeEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapExtend),
                                     gui::kEvent_TouchUpInside);
    m_pBtnReturn->removeEventHandler(this, static_cast<EventAction>(&FusionMenu::onTapReturn),
                                     gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void FusionMenu::checkSeal()
{
    m_pBtnExtend->setEnabled(isOwnFlagStanding(kExtendFlag));
}

void FusionMenu::popUp()
{
    // Puts the window's x at the layout's anchor: a width of 640 with an anchor of 0.5 gives 320.
    setPositionX(m_pLayout->getContentSize().width * m_pLayout->getAnchorPoint().x);
    m_pBackground->stopAllActions();
    m_pImageBG->stopAllActions();
    m_pBackground->setOpacity(0);
    m_pImageBG->setOpacity(0);
    // The layout's position has to be read before setPositionY() below; read afterwards, it would
    // make MoveTo end at y = 0 instead of the panel's place.
    m_panelPosition = m_pImageBG->getPosition();
    m_pImageBG->setScale(0.0F);
    m_pImageBG->setPositionY(0.0F);
    m_pBackground->runAction(engine::FadeIn::create(kPopSeconds));
    m_pImageBG->runAction(engine::Spawn::create({engine::ScaleTo::create(kPopSeconds, 1.0F),
                                                 engine::MoveTo::create(kPopSeconds, m_panelPosition),
                                                 engine::FadeIn::create(kPopSeconds)}));
}

void FusionMenu::onClose()
{
    MenuContentWindow::onClose();
    popDown();
}

void FusionMenu::popDown()
{
    // onPopDownEnd() requests the close again, and a repeated onClose() must neither restart the
    // animation nor set the status back to busy.
    if (m_poppingDown) {
        return;
    }
    m_poppingDown = true;
    // The window manager keeps the menu until the pop-down has played.
    setShutdownStatus(kShutdownBusy);
    m_pBackground->stopAllActions();
    m_pImageBG->stopAllActions();
    // An opening that was cut short can leave the parts half faded, so the fade-out is given full
    // opacity to start from.
    m_pBackground->setOpacity(kOpaque);
    m_pImageBG->setOpacity(kOpaque);
    m_pBackground->runAction(engine::FadeOut::create(kPopSeconds));
    // The shrink, move and fade run together for 0.2 s, and the sequence calls onPopDownEnd() only
    // after them. The panel keeps its x and returns to y = 0, where popUp() started it.
    m_pImageBG->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(kPopSeconds, 0.0F),
              engine::MoveTo::create(kPopSeconds, engine::Vec2(m_pImageBG->getPositionX(), 0.0F)),
              engine::FadeOut::create(kPopSeconds)}),
         engine::Call::create(engine::weakCallback(this, &FusionMenu::onPopDownEnd))}));
}

void FusionMenu::onPopDownEnd()
{
    // The status has to be ready before the close is requested, or the manager would still find
    // the menu busy.
    setShutdownStatus(kShutdownReady);
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void FusionMenu::open(FusionType type)
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    // The feature pages are closed before the selection is created, so that the new window is not
    // caught up in the same sweep.
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    const engine::Rect rect = item::popup::getTargetRect();
    switch (type) {
    case kFusionTypeGrow:
        gui::WindowManager::createWindow<FusionGrowBaseSelect>(nullptr, rect);
        break;
    case kFusionTypeExtend:
        gui::WindowManager::createWindow<FusionExtendBaseSelect>(nullptr, rect);
        break;
    case kFusionTypeDerive:
        break;
    }
}

void FusionMenu::onTapGrow(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The hint needs flag 64 standing and flag 65 not; with both standing, the tap goes straight
    // to open().
    if (isOwnFlagStanding(kGrowHintFlag) && !isOwnFlagStanding(kGrowHintDoneFlag)) {
        TutorialManager::startFusionChooseBaseEquipHint();
    }
    open(kFusionTypeGrow);
}

void FusionMenu::onTapDerive(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    open(kFusionTypeDerive);
}

void FusionMenu::onTapExtend(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    open(kFusionTypeExtend);
}

void FusionMenu::onTapReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
