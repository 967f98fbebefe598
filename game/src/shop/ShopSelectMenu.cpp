/*
 * Shows the shop's pop-up menu and opens the page the player picks. init loads the layout and
 * wires the buttons, onEnter plays the pop-up, and onClose holds the shutdown back until the
 * pop-down ends in callbackClose. The two animations work on the background and the panel, which
 * init therefore requires. The first tap on buy, refill, inventory or close takes m_busy, and
 * nothing in these methods gives it back, so later taps on those buttons do nothing.
 */
#include "shop/ShopSelectMenu.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/NativeBrowser.h"
#include "base/platform/WebUrlRule.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/ShopExtendInventory.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/monthly_card/MonthlyCardPage.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <string>

namespace jqv {

namespace {

constexpr auto kFeaturePagesMode = static_cast<gui::WindowManager::CloseAllMode>(10);

enum Page : int { kPage_Shop, kPage_RecoverEP, kPage_ExtendInventory, kPage_MonthlyCard };

} // namespace

ShopSelectMenu* ShopSelectMenu::create(const engine::Rect& rect)
{
    auto* pMenu = new ShopSelectMenu();
    return engine::finishCreate(pMenu, pMenu->init(rect));
}

bool ShopSelectMenu::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Starts from the attributes the base init left, so it has to come after it. The mask removes
    // only the opaque bit, the next step adds four bits, and the rest stay as they were.
    std::uint32_t bits = getAttributes() & ~shop::attributeBits({gui::kWindowAttribute_Opaque});
    bits |= shop::attributeBits({gui::kWindowAttribute_ShowFrontHud, gui::kWindowAttribute_MenuContent,
                                 gui::kWindowAttribute_FeaturePage, gui::kWindowAttribute_MainMenuPage});
    setAttributes(bits);
    m_pPopWindow = shop::loadLayout(kLayoutPath);
    if (!m_pPopWindow) {
        log::push(log::Shop, log::Error, "Failed to load [shop pop menu window] file. %s", kLayoutPath);
        return false;
    }
    auto* pBtnBuyStone = m_pPopWindow->findChildComponentByName<gui::Button>("btnBuyStone");
    auto* pBtnRecoverEP = m_pPopWindow->findChildComponentByName<gui::Button>("btnRecoverEP");
    auto* pBtnClosePopMenu = m_pPopWindow->findChildComponentByName<gui::Button>("btnClosePopMenu");
    auto* pBtnExtendInventory = m_pPopWindow->findChildComponentByName<gui::Button>("btnExtendInventory");
    m_pBackground = m_pPopWindow->findChildComponentByName<gui::Button>("Background");
    m_pImage9BG = m_pPopWindow->findChildComponentByName<gui::Image9Slice>("image9BG");
    // The background and the panel are checked with the buttons because the animations use both
    // pointers without a test.
    if (!pBtnBuyStone || !pBtnRecoverEP || !pBtnClosePopMenu || !pBtnExtendInventory || !m_pBackground ||
        !m_pImage9BG) {
        return false;
    }
    // Handlers are added in init and not in onEnter, so entering the menu again does not register
    // them twice.
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_BuyStone, pBtnBuyStone, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_RecoverEP, pBtnRecoverEP,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_Close, pBtnClosePopMenu,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_ExtendInventory, pBtnExtendInventory,
                               gui::kEvent_TouchUpInside);
    auto* pBtnOpenMonthlyCard = m_pPopWindow->findChildComponentByName<gui::Button>("btnOpenMonthlyCard");
    if (!pBtnOpenMonthlyCard) {
        log::push(log::Shop, log::Error, "btnOpenMonthlyCard is null [shop pop menu window] file. %s",
                  kLayoutPath);
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_OpenMonthlyCard, pBtnOpenMonthlyCard,
                               gui::kEvent_TouchUpInside);
    // The web shop parts are looked up only on this payment channel. There a missing part fails
    // the whole menu; on other channels it goes unnoticed.
    if (queldaWrapper::GetPaymentChannel() == kWebShopPaymentChannel && !setUpWebShop()) {
        return false;
    }
    // Attached last, so an init that fails leaves no half-wired layout among the children.
    addChildComponent(m_pPopWindow);
    return true;
}

bool ShopSelectMenu::setUpWebShop()
{
    auto* pGroup = m_pPopWindow->findChildComponentByName<gui::Group>("btnGroup");
    auto* pBtnOpenMShop = m_pPopWindow->findChildComponentByName<gui::Button>("btnOpenMShop");
    if (!pGroup || !pBtnOpenMShop) {
        log::push(log::Shop, log::Error, "btnGroup btnOpenMShop is null [shop pop menu window] file. %s",
                  kLayoutPath);
        return false;
    }
    // The panel grows by one group gap to make room for the extra button: height 400 with a gap of
    // 90 becomes 490, the width stays.
    const engine::Size size = m_pImage9BG->getScaledSize();
    m_pImage9BG->set9SliceScaleSize(engine::Size(size.width, size.height + pGroup->getGap()));
    // Made visible before setupAlign, so that the group is aligned with the button already
    // showing.
    pBtnOpenMShop->setVisible(true);
    pGroup->setupAlign();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopSelectMenu::touchButton_OpenMShop, pBtnOpenMShop,
                               gui::kEvent_TouchUpInside);
    return true;
}

void ShopSelectMenu::onEnter()
{
    MenuContentWindow::onEnter();
    popUpAnimation();
}

void ShopSelectMenu::onExit()
{
    MenuContentWindow::onExit();
}

void ShopSelectMenu::popUpAnimation()
{
    // The actions are created before anything is moved, because MoveTo takes the panel's present
    // position as its target. With the panel laid out at y 300, the target is 300; the reset to 0
    // below then makes it rise from 0 to 300. Created after the reset, the target would be 0 and
    // the panel would stay there. If creation fails, the menu simply stands as laid out.
    auto* pFade = engine::FadeIn::create(kPopUpSeconds);
    auto* pSpawn = engine::Spawn::create({engine::ScaleTo::create(kPopUpSeconds, 1.0f),
                                          engine::MoveTo::create(kPopUpSeconds, m_pImage9BG->getPosition()),
                                          engine::FadeIn::create(kPopUpSeconds)});
    if (!pFade || !pSpawn) {
        return;
    }
    // Shifts the menu by the layout's anchor share of its width: 1280 wide with anchor 0.5 gives x
    // 640.
    setPositionX(m_pPopWindow->getContentSize().width * m_pPopWindow->getAnchorPoint().x);
    m_pBackground->stopAllActions();
    m_pImage9BG->stopAllActions();
    m_pBackground->setOpacity(0);
    m_pImage9BG->setOpacity(0);
    m_pImage9BG->setScale(0.0f);
    m_pImage9BG->setPositionY(0.0f);
    m_pBackground->runAction(pFade);
    m_pImage9BG->runAction(pSpawn);
}

void ShopSelectMenu::onClose()
{
    MenuContentWindow::onClose();
    // The window manager waits for the pop-down, which lifts the deferral at its end.
    setShutdownStatus(kShutdownBusy);
    // Must follow the busy status. When the actions cannot be created, popDownAnimation calls
    // callbackClose at once, and setting busy afterwards would overwrite the ready status and hold
    // the window back.
    popDownAnimation();
}

void ShopSelectMenu::popDownAnimation()
{
    auto* pFade = engine::FadeOut::create(kPopDownSeconds);
    // Shrinks and fades the panel while it moves to y 0 at its present x, the reverse of the
    // pop-up.
    auto* pSpawn = engine::Spawn::create(
        {engine::ScaleTo::create(kPopDownSeconds, 0.0f),
         engine::MoveTo::create(kPopDownSeconds, engine::Vec2(m_pImage9BG->getPositionX(), 0.0f)),
         engine::FadeOut::create(kPopDownSeconds)});
    auto* pClose = engine::Call::create(engine::weakCallback(this, &ShopSelectMenu::callbackClose));
    // The close call comes second in the sequence, so it runs only after the whole spawn has
    // finished.
    auto* pSequence = pSpawn ? engine::Sequence::create({pSpawn, pClose}) : nullptr;
    // Without the animation nothing would lift the deferral, so the close happens directly.
    if (!pFade || !pSequence) {
        callbackClose();
        return;
    }
    m_pBackground->stopAllActions();
    m_pImage9BG->stopAllActions();
    // Both fades start from full opacity, even if the pop-up was cut short at, say, 120. Scale and
    // position are not reset, so the panel shrinks from wherever it was.
    m_pBackground->setOpacity(255);
    m_pImage9BG->setOpacity(255);
    m_pBackground->runAction(pFade);
    m_pImage9BG->runAction(pSequence);
}

void ShopSelectMenu::callbackClose()
{
    // Ready has to be set before the close request, or the window would still count as busy.
    setShutdownStatus(kShutdownReady);
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

// Tests and takes the flag in one step: the first caller gets true, the following ones false.
bool ShopSelectMenu::takeBusy()
{
    if (m_busy) {
        return false;
    }
    m_busy = true;
    return true;
}

void ShopSelectMenu::openPage(int page)
{
    // Closing comes before creating, so the new page is not among the windows this call closes.
    gui::WindowManager::closeWindow(kFeaturePagesMode);
    const engine::Rect rect = shop::targetRect();
    switch (page) {
    case kPage_Shop:
        // The origin is cast so that ShopPage::create receives the plain int it declares.
        gui::WindowManager::createWindow<ShopPage>(nullptr, rect,
                                                   static_cast<int>(ShopPage::kCallShopPageFrom_Menu));
        break;
    case kPage_RecoverEP:
        gui::WindowManager::createWindow<ShopRecoverEP>(nullptr, rect);
        break;
    case kPage_ExtendInventory:
        gui::WindowManager::createWindow<ShopExtendInventory>(nullptr, rect);
        break;
    // kPage_MonthlyCard is handled here, as would be any value without a case of its own.
    default:
        gui::WindowManager::createWindow<MonthlyCardPage>(nullptr, rect);
        break;
    }
}

void ShopSelectMenu::touchButton_BuyStone(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_BuyStone");
    if (takeBusy()) {
        openPage(kPage_Shop);
    }
}

void ShopSelectMenu::touchButton_RecoverEP(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_RecoverEP");
    if (takeBusy()) {
        openPage(kPage_RecoverEP);
    }
}

void ShopSelectMenu::touchButton_ExtendInventory(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_ExtendInventory");
    if (takeBusy()) {
        openPage(kPage_ExtendInventory);
    }
}

void ShopSelectMenu::touchButton_OpenMonthlyCard(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_OpenMonthlyCard");
    openPage(kPage_MonthlyCard);
}

void ShopSelectMenu::touchButton_Close(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_Close");
    if (!takeBusy()) {
        return;
    }
    callbackClose();
    // A ShopPage goes together with the menu; the other page types are not addressed here.
    gui::WindowManager::executeCloseWindow<ShopPage>();
}

void ShopSelectMenu::touchButton_OpenMShop(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopSelectMenu::touchButton_OpenMShop");
    const std::string url = LocalizeText::get(kTextTable, "mShopUrl").string_value();
    // The address comes from a downloaded text table: only a web page with a host leaves the game.
    if (!nativebrowser::IsOpenableWebUrl(url)) {
        log::push(log::Shop, log::Error, "ShopSelectMenu: refused web shop address \"%s\"", url.c_str());
        return;
    }
    // Neither opening nor refusing the address closes the menu or takes m_busy, so the button can
    // be tapped again.
    nativebrowser::Open(url);
}

} // namespace jqv
