/*
 * Runs the screen of one box gacha and guards its draw so that only one is in flight. A tap sends
 * the request under a new ticket, disables the controls and starts a timer. The matching answer
 * opens the production window, whose end opens the result window, and closing that one restores
 * the controls and refreshes the costs and counts. A failed answer or an expired timer goes
 * straight to the same restoring step, onCloseGachaResult, so each of these paths ends alike.
 */
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaRpcOperation.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FlashAnimation.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/ShopPage.h"
#include "sprite/Sprite.h"

#include "engine/actions/FadeIn.h"

namespace jqv {
namespace {

// The key names the timeout of the pending draw, so that an answer or leaving the screen can
// cancel it.
constexpr const char* kDrawBoundKey = "BoxGachaDetailWindow.drawBound";

// An empty path or a sprite that cannot be created leaves the image as the layout made it.
void setSprite(gui::Image* pImage, const std::string& path)
{
    if (Sprite* pSprite = path.empty() ? nullptr : Sprite::create(path)) {
        pImage->setSprite(pSprite);
    }
}

// Visibility is separate from being enabled so that a button can stay on screen but refuse taps,
// as the draw button does when money is short.
void showButton(gui::Button& button, bool visible, bool enabled)
{
    button.setVisible(visible);
    button.setEnabled(enabled);
    button.setTouchEnabled(enabled);
}

} // namespace

BoxGachaDetailWindow* BoxGachaDetailWindow::create(const engine::Rect& rect,
                                                   std::shared_ptr<GachaInfoOne> pGacha,
                                                   CloseCallback onClose)
{
    auto* pWindow = new BoxGachaDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, std::move(pGacha), std::move(onClose)));
}

BoxGachaDetailWindow::~BoxGachaDetailWindow() = default;

// Fails on a null gacha, a missing layout or part, or a content view that cannot be made. The
// close callback is stored only after the parts are found.
bool BoxGachaDetailWindow::init(const engine::Rect& rect, std::shared_ptr<GachaInfoOne> pGacha,
                                CloseCallback onClose)
{
    if (!pGacha || !MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                 gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [box gacha detail window] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout);
    if (!findParts()) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha detail window].");
        return false;
    }
    m_onClose = std::move(onClose);
    m_pGacha = std::move(pGacha);
    // Runs before the content view exists, which is why updateView checks that pointer. The group
    // list is not there yet either, so the draw buttons start hidden.
    updateView();
    m_pContentView = BoxGachaContentView::create(m_pGacha);
    if (m_pContentView == nullptr) {
        return false;
    }
    m_pGroupContent->addChildComponent(m_pContentView);
    // The content view makes its own request for the same gacha; this one gives the window the
    // list it needs to decide on the draw buttons.
    if (BoxGachaItemGroupListTable* pTable = BoxGachaItemGroupListTable::getInstance()) {
        const engine::RefPtr<BoxGachaDetailWindow> pSelf(this);
        pTable->requestList(m_pGacha->getGachaID(),
                            [pSelf](const std::shared_ptr<BoxGachaItemGroupList>& pList) {
                                pSelf->receiveBoxGachaItemGroupList(pList);
                            });
    }
    return true;
}

// All sixteen parts are required; the other methods use these pointers without checking them.
bool BoxGachaDetailWindow::findParts()
{
    gui::Component& layout = *m_pLayout;
    m_pImageBackground = layout.findChildComponentByName<gui::Image>("imageBackground");
    m_pImageTitle = layout.findChildComponentByName<gui::Image>("imageTitle");
    m_pImageTitleName = layout.findChildComponentByName<gui::Image>("imageTitleName");
    m_pImageBanner = layout.findChildComponentByName<gui::Image>("imageBanner");
    m_pImageSalesPeriod = layout.findChildComponentByName<gui::Image>("imageSalesPeriod");
    m_pImageAllItemAcquired = layout.findChildComponentByName<gui::Image>("imageAllItemAcquired");
    m_pButtonBack = layout.findChildComponentByName<gui::Button>("buttonBack");
    m_pLabelSalesPeriod = layout.findChildComponentByName<gui::LabelTTF>("labelSalesPeriod");
    m_pContentEffect = layout.findChildComponentByName<gui::FlashAnimation>("flashContentEffect");
    m_pGroupContent = layout.findChildComponentByName<gui::Group>("groupContent");
    m_pGroupCostPaymentPoint = layout.findChildComponentByName<gui::Group>("groupCostPaymentPoint");
    m_pGroupCostPoro = layout.findChildComponentByName<gui::Group>("groupCostPoro");
    m_pGroupDrawButton = layout.findChildComponentByName<gui::Group>("groupDrawButton");
    m_pButtonDraw = layout.findChildComponentByName<gui::Button>("buttonDraw");
    m_pButtonDrawMulti = layout.findChildComponentByName<gui::Button>("buttonDrawMulti");
    m_pButtonBuyPaymentPoint = layout.findChildComponentByName<gui::Button>("buttonBuyPaymentPoint");
    return m_pImageBackground && m_pImageTitle && m_pImageTitleName && m_pImageBanner &&
           m_pImageSalesPeriod && m_pImageAllItemAcquired && m_pButtonBack && m_pLabelSalesPeriod &&
           m_pContentEffect && m_pGroupContent && m_pGroupCostPaymentPoint && m_pGroupCostPoro &&
           m_pGroupDrawButton && m_pButtonDraw && m_pButtonDrawMulti && m_pButtonBuyPaymentPoint;
}

void BoxGachaDetailWindow::updateView()
{
    setSprite(m_pImageBackground, gacha::boxgacha::getBackgroundImagePath(m_pGacha->getBackground()));
    setSprite(m_pImageTitleName, gacha::getTitleNameImagePath(m_pGacha->getPointType()));
    setSprite(m_pImageBanner, gacha::getBannerImagePath(m_pGacha->getGachaImageName()));
    // An end time of 0 means there is no sales period to show.
    if (m_pGacha->getSaleEndTime() != 0) {
        m_pImageSalesPeriod->setVisible(true);
        m_pLabelSalesPeriod->setText(gacha::getSalesPeriodString(m_pGacha->getSaleEndTime()));
    } else {
        m_pImageSalesPeriod->setVisible(false);
    }
    const std::string effect = gacha::boxgacha::getEffectPath(m_pGacha->getEffect());
    // With no effect path the flash component is left without a setup.
    if (!effect.empty()) {
        m_pContentEffect->setupFlash(effect);
    }
    updateDrawGachaButton();
    updateCostView();
    if (m_pContentView != nullptr) {
        m_pContentView->updateView();
    }
}

// The balance in the currency this gacha takes, used both for the cost display and to decide
// whether a draw is affordable.
std::int64_t BoxGachaDetailWindow::owned() const
{
    return m_pGacha->isPaymentGacha() ? gacha::ownedPaymentPoints() : gacha::ownedMoney();
}

void BoxGachaDetailWindow::updateCostView()
{
    const bool payment = m_pGacha->isPaymentGacha();
    m_pGroupCostPaymentPoint->setVisible(payment);
    m_pGroupCostPoro->setVisible(!payment);
    // Both groups contain labels with the same names, so the search must start from the shown
    // group to reach the right pair.
    gui::Group& shown = payment ? *m_pGroupCostPaymentPoint : *m_pGroupCostPoro;
    if (auto* pCost = shown.findChildComponentByName<gui::LabelTTF>("labelCost")) {
        pCost->setText(std::to_string(m_pGacha->getUsePoint()));
    }
    if (auto* pHave = shown.findChildComponentByName<gui::LabelTTF>("labelHaveCost")) {
        pHave->setText(std::to_string(owned()));
    }
}

// Shows the draw group only when the list is known and something is left in the box. It must run
// again whenever the list or the balance changes.
void BoxGachaDetailWindow::updateDrawGachaButton()
{
    if (!m_pList || m_pList->isAllAcquired()) {
        // A missing list hides the buttons without claiming that everything is acquired; the mark
        // appears only for a list that is really empty.
        m_pImageAllItemAcquired->setVisible(m_pList != nullptr);
        m_pGroupDrawButton->setVisible(false);
        return;
    }
    m_pImageAllItemAcquired->setVisible(false);
    m_pGroupDrawButton->setVisible(true);
    const bool payment = m_pGacha->isPaymentGacha();
    const bool canDraw =
        gacha::affordableDraws(owned(), m_pGacha->getUsePoint(), m_pGacha->getMaxLotCount()) > 0;
    // Draw and buy exclude each other for payment gachas: enough points show draw, too few show
    // buy instead. For other gachas draw stays visible and is only disabled when the balance is
    // short.
    showButton(*m_pButtonDraw, !payment || canDraw, canDraw);
    showButton(*m_pButtonBuyPaymentPoint, payment && !canDraw, payment && !canDraw);
    showButton(*m_pButtonDrawMulti, false, false);
    m_pGroupDrawButton->setupAlign();
}

// Sends one draw request and locks the screen until it is settled. A tap while a draw is pending
// is dropped, so quick double taps do not send two requests.
void BoxGachaDetailWindow::onSelectButtonDraw(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    GachaRpcOperation* pOperation = GachaRpcOperation::getInstance();
    if (isDrawPending() || pOperation == nullptr) {
        log::push(log::Gacha, log::Debug, "[box gacha detail window] a draw is in flight: tap ignored");
        return;
    }
    // Each attempt gets its own number, which the callback carries along so that a late answer can
    // be told apart from the current draw.
    const std::uint32_t ticket = ++m_lastTicket;
    const engine::RefPtr<BoxGachaDetailWindow> pSelf(this);
    const bool sent = pOperation->requestDraw(
        m_pGacha->getGachaID(), 1, queldaWrapper::GetOpenID(), GmClProto::e_VarnisaClientType::QLD_CT_ANDROID,
        queldaWrapper::GetAccessToken(), [pSelf, ticket](Gacha2LotResult_Response* pResult) {
            pSelf->receiveGachaLotResult(pResult, ticket);
        });
    // Nothing has been locked yet at this point, so a request that was not sent leaves the screen
    // usable for another tap.
    if (!sent) {
        return;
    }
    m_pendingTicket = ticket;
    setOperationEnabled(false);
    // Limits the wait: without this timer a lost answer would leave the controls disabled for as
    // long as the screen is open.
    scheduleOnce([this](float) { onDrawAnswerBound(); }, kDrawAnswerBoundSeconds, kDrawBoundKey);
}

void BoxGachaDetailWindow::onDrawAnswerBound()
{
    if (!isDrawPending()) {
        return;
    }
    log::push(log::Gacha, log::Warning,
              "[box gacha detail window] no draw answer after %.0f s: draw %u dropped",
              static_cast<double>(kDrawAnswerBoundSeconds), m_pendingTicket);
    // Cleared before the screen is unlocked. If draw 3 timed out, its late answer compares 3 with
    // 0 and is ignored.
    m_pendingTicket = 0;
    onCloseGachaResult();
}

// Locks or unlocks back, buy, draw and the whole content view together. Unlocking takes no account
// of the balance, so updateDrawGachaButton has to follow it.
void BoxGachaDetailWindow::setOperationEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pButtonBack, m_pButtonBuyPaymentPoint, m_pButtonDraw}) {
        pButton->setEnabled(enabled);
        pButton->setTouchEnabled(enabled);
    }
    if (m_pContentView != nullptr) {
        m_pContentView->setEnabled(enabled);
        m_pContentView->setTouchEnabledForChildlen(enabled);
    }
}

// Accepts only the answer of the pending draw and settles it. A null answer changes nothing: the
// ticket stays pending and the timer ends the wait.
void BoxGachaDetailWindow::receiveGachaLotResult(Gacha2LotResult_Response* pResult, std::uint32_t ticket)
{
    if (pResult == nullptr) {
        return;
    }
    if (ticket != m_pendingTicket) {
        log::push(log::Gacha, log::Warning,
                  "[box gacha detail window] answer of draw %u ignored: not the pending one", ticket);
        return;
    }
    // From here on the draw counts as answered, so the timer must go too, or it would still be
    // waiting when a later draw is pending.
    m_pendingTicket = 0;
    unschedule(kDrawBoundKey);
    // Drops the result of the previous draw, so that after a failure onEndProduction has nothing
    // to show.
    m_pResult.reset();
    if (pResult->result_code.value == GmClProto::e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_FAILURE) {
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
        parameter.buttonType = NotifyWindow::kButtonType_OK;
        NotifyWindow::PopUpMessage(pResult->error_msg, parameter, nullptr);
        // A failed draw opens no further window whose closing would unlock the controls, so it is
        // done here.
        onCloseGachaResult();
        return;
    }
    // Kept in a member because the result is needed again when the production ends. The controls
    // stay locked while the production and result windows are up.
    m_pResult = pResult;
    gui::WindowManager::createWindow<GachaProductionWindow>(
        nullptr, m_pGacha, static_cast<const Gacha2LotResult_Response*>(m_pResult.get()),
        engine::weakCallback(this, &BoxGachaDetailWindow::onEndProduction));
}

void BoxGachaDetailWindow::onEndProduction()
{
    if (!m_pResult) {
        return;
    }
    gui::WindowManager::createWindow<GachaResultWindow>(
        nullptr, m_pResult.get(), engine::weakCallback(this, &BoxGachaDetailWindow::onCloseGachaResult));
}

// Common end of a draw, whether the result window was closed, the draw failed or the answer never
// came.
void BoxGachaDetailWindow::onCloseGachaResult()
{
    // The order matters: this enables draw and buy regardless of the balance, and the next call
    // then disables whichever does not apply.
    setOperationEnabled(true);
    updateDrawGachaButton();
    updateCostView();
    if (m_pContentView != nullptr) {
        m_pContentView->updateView();
    }
}

// The first moment the draw buttons can appear, since without a list updateDrawGachaButton hides
// them.
void BoxGachaDetailWindow::receiveBoxGachaItemGroupList(std::shared_ptr<BoxGachaItemGroupList> pList)
{
    m_pList = std::move(pList);
    updateDrawGachaButton();
}

void BoxGachaDetailWindow::onSelectButtonBuyPaymentPoint(gui::Component* /*pSender*/,
                                                         gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::createWindow<ShopPage>(nullptr, gacha::targetRect(),
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

void BoxGachaDetailWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void BoxGachaDetailWindow::startAnimation()
{
    m_pImageTitle->setOpacity(0);
    m_pImageBanner->setOpacity(0);
    startAnimationTitle();
    startAnimationBanner();
}

void BoxGachaDetailWindow::startAnimationTitle()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    if (engine::FiniteTimeAction* pSlide =
            pSpawner ? pSpawner->createAction(kTitleSlideSeconds, nullptr) : nullptr) {
        m_pImageTitle->runAction(pSlide);
    }
}

void BoxGachaDetailWindow::startAnimationBanner()
{
    // startAnimation has set the opacity to 0 beforehand, and this fade brings the banner back.
    m_pImageBanner->runAction(engine::FadeIn::create(kBannerFadeSeconds));
}

// Handlers are added on entry and removed in onExit, so entering again does not register them
// twice. The opening animation also starts over on each entry.
void BoxGachaDetailWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonBack, m_pButtonBack,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonBuyPaymentPoint, m_pButtonBuyPaymentPoint,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonDraw, m_pButtonDraw,
                               gui::kEvent_TouchUpInside);
    startAnimation();
}

void BoxGachaDetailWindow::onExit()
{
    // A draw answered after the screen has gone shows nothing.
    m_pendingTicket = 0;
    // The timer's lambda holds a plain this pointer, so it must not remain scheduled once the
    // window is on its way out.
    unschedule(kDrawBoundKey);
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonBack, m_pButtonBack,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonBuyPaymentPoint,
                                  m_pButtonBuyPaymentPoint, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaDetailWindow::onSelectButtonDraw, m_pButtonDraw,
                                  gui::kEvent_TouchUpInside);
    // Called from here rather than from the back button, so the opener is told however the window
    // is closed.
    if (m_onClose) {
        m_onClose();
    }
    MenuContentWindow::onExit();
}

} // namespace jqv
