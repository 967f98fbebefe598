/*
 * Shows the gifts chosen for sale with their total price and carries the sale through. A tap on
 * the OK button may lead to two questions, one about rare gifts and one about the money cap,
 * before sendSellProtocol sends the request and puts up the loading overlay. The server's answer,
 * a failed answer or the callback of m_saleAnswer then takes the overlay down and closes the
 * window, at once or after a message. m_loadingShown records this window's own show of the
 * overlay, so that it is hidden once per show, also when the window leaves early.
 */
#include "gift/GiftPageSellWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gift/GiftDetailWindow.h"
#include "gift/GiftItemIcon.h"
#include "gift/GiftPageWindow.h"
#include "gift/GiftPopUpMotion.h"
#include "gift/GiftRecord.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "item/port/EquipmentViewPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/port/FeaturePorts.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "sprite/Sprite.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "protocol/shop_gift_avatar/t_arrGiftAcceptInfoList.h"

#include <algorithm>
#include <cstdint>

namespace jqv {

namespace {

// A capsule of a copy of the value, so a handler can be given an lvalue by its explicit type.
template <class T> CCCapsule<T>* cc_make_capsule(const T& value)
{
    return CCCapsule<T>::create(value);
}

// The icon's touch part through the equipment seam.
struct IconTouch {
    gui::Component& icon;
    gui::Button* getTouchButton() const
    {
        return FeaturePorts::get<EquipmentViewPort>().getTouchButton(icon);
    }
};

constexpr ReceiveEventType kSellEvent = ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response;
constexpr int kCellAnchor = 8;
constexpr int kMoneyLimitCode = 3;
constexpr int kNotForSellingCode = 4;

std::string giftText(const char* key)
{
    return LocalizeText::get(GiftPageSellWindow::kTextTable, key).string_value();
}

void growHeight(gui::Component& component, float extra)
{
    const engine::Size size = component.getContentSize();
    component.setContentSize(engine::Size(size.width, size.height + extra));
}

gui::Group* createRow()
{
    auto* pRow = gui::Group::create();
    pRow->setAlign(static_cast<gui::Group::AlignType>(GiftPageSellWindow::kRowAlign));
    pRow->setGap(GiftPageSellWindow::kRowGap);
    pRow->setContentSize(engine::Size(GiftPageSellWindow::kRowWidth, GiftPageSellWindow::kRowHeight));
    pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    return pRow;
}

} // namespace

GiftPageSellWindow* GiftPageSellWindow::create(const CreateParam& param)
{
    auto* pWindow = new GiftPageSellWindow();
    return engine::finishCreate(pWindow, pWindow->initWithParam(param));
}

void GiftPageSellWindow::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<GiftPageSellWindow> pOpen =
            gui::WindowManager::searchWindow<GiftPageSellWindow>()) {
        // The request on its way was built from the current gifts; swapping them now would make
        // the window show gifts that are not the ones being sold.
        if (pOpen->isSaleInFlight()) {
            log::push(log::Gift, log::Debug, "[GiftPageSellWindow] a sale is on its way, the gifts stay");
            return;
        }
        pOpen->m_gifts = param.gifts;
        pOpen->redraw();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<GiftPageSellWindow>(nullptr, param);
}

bool GiftPageSellWindow::initWithParam(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    m_gifts = param.gifts;
    std::uint32_t bits = getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque);
    bits |= static_cast<std::uint32_t>(gui::kWindowAttribute_MenuContent) |
            static_cast<std::uint32_t>(gui::kWindowAttribute_FeaturePage) |
            static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud);
    setAttributes(bits);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        return false;
    }
    m_pLabelPoro = m_pRoot->findChildComponentByName<gui::Label>("labelPoro");
    m_pScrollItemList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollItemList");
    m_pBtnOk = m_pRoot->findChildComponentByName<gui::Button>("btnOk");
    m_pBtnNo = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pGroupItemList = m_pRoot->findChildComponentByName<gui::Group>("groupItemList");
    m_pGroupMaterial = m_pRoot->findChildComponentByName<gui::Group>("groupMaterial");
    m_pImageBG = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageBG");
    m_pImageMaterialBG = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageMaterialBG");
    // The nine parts are checked together because the later methods use them without a check.
    if (!m_pLabelPoro || !m_pScrollItemList || !m_pBtnOk || !m_pBtnNo || !m_pGroupBase || !m_pGroupItemList ||
        !m_pGroupMaterial || !m_pImageBG || !m_pImageMaterialBG) {
        return false;
    }
    // The list is drawn in the scroll area, so the layout's plain item group stays hidden.
    m_pGroupBase->setVisible(false);
    m_pGroupItemList->setVisible(false);
    m_pScrollItemList->setVisible(true);
    // The two groups and their two backgrounds grow by the same amount, so their heights keep the
    // differences the layout gave them.
    for (gui::Component* pBody : {m_pGroupBase, static_cast<gui::Component*>(m_pImageBG), m_pGroupMaterial,
                                  static_cast<gui::Component*>(m_pImageMaterialBG)}) {
        growHeight(*pBody, kExtraHeight);
    }
    m_pRoot->setVisible(true);
    addChildComponent(m_pRoot);
    redraw();
    return true;
}

void GiftPageSellWindow::redraw()
{
    updatePoro();
    updateItemList();
    gift::popup::playOpen(*m_pGroupBase);
}

std::uint64_t GiftPageSellWindow::getTotalPrice() const
{
    // Summed in 64 bits; an empty list gives 0. The result serves both the price label and the
    // money cap check in executeSell.
    std::uint64_t total = 0;
    for (const GmClProto::t_GiftInfo& gift : m_gifts) {
        total += gift.item.ulNpcShopBuy;
    }
    return total;
}

void GiftPageSellWindow::updatePoro()
{
    m_pLabelPoro->setText(std::to_string(getTotalPrice()));
}

void GiftPageSellWindow::updateItemList()
{
    m_pScrollItemList->clearGroupChildren();
    gui::Group* pRow = nullptr;
    int cell = 0;
    // Hands out the row for the next cell and opens a new row at each multiple of kRowCells. It
    // counts the cell as it does so, which means it must be called exactly once per cell.
    const auto rowFor = [&]() {
        if (cell % kRowCells == 0) {
            pRow = createRow();
            m_pScrollItemList->addChildComponent(pRow);
        }
        ++cell;
        return pRow;
    };
    for (const GmClProto::t_GiftInfo& gift : m_gifts) {
        gui::Group* pTarget = rowFor();
        gui::Component* pIcon = GiftItemIcon::createEquipmentIcon(gift.item);
        if (!pIcon) {
            // The cell has already been counted, so a gift without an icon still uses up its place
            // in the row.
            continue;
        }
        pIcon->setLocalZOrder(0);
        pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pIcon->setAnchor(kCellAnchor);
        if (gui::Button* pButton = FeaturePorts::get<EquipmentViewPort>().getTouchButton(*pIcon)) {
            pButton->setEnabled(true);
            pButton->setTouchEnabled(true);
        }
        const IconTouch touch{*pIcon};
        const IconTouch* icon = &touch; // NOLINT(readability-identifier-naming): the log line names it
        // The capsule carries a copy of the gift, so a hold still shows the right one whatever
        // happens to m_gifts later.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageSellWindow::onHoldIcon, icon->getTouchButton(),
                                        gui::kEvent_TouchHold, cc_make_capsule<GmClProto::t_GiftInfo>(gift));
        pTarget->addChildComponent(pIcon);
    }
    const int giftCells = static_cast<int>(m_gifts.size());
    // Rounds the gifts up to whole rows, but not below kMinimumCells. With rows of 5, for example,
    // 7 gifts give (7 + 4) / 5 * 5 = 10 cells, so three empty ones follow, provided the minimum is
    // not higher.
    const int cells = std::max(kMinimumCells, (giftCells + kRowCells - 1) / kRowCells * kRowCells);
    while (cell < cells) {
        gui::Group* pTarget = rowFor();
        gui::Image* pEmpty = gui::Image::create(Sprite::create(kEmptyCellPath));
        if (!pEmpty) {
            // No endless loop even if the picture never loads, since rowFor has already moved the
            // count on.
            continue;
        }
        pEmpty->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pEmpty->setAnchor(kCellAnchor);
        pTarget->addChildComponent(pEmpty);
    }
}

void GiftPageSellWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(
        GiftPageSellWindow::onTapButtonSubmit, m_pBtnOk, gui::kEvent_TouchUpInside,
        NULL); // NOLINT(modernize-use-nullptr): the line names the macro's argument
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(
        GiftPageSellWindow::onTapButtonCancel, m_pBtnNo, gui::kEvent_TouchUpInside,
        NULL); // NOLINT(modernize-use-nullptr): the line names the macro's argument
    const engine::WeakRef<GiftPageSellWindow> pWeak(this);
    // The first callback gets a readable answer, the second stands for a failed one and passes
    // null on to the same method. Both hold the window weakly, so the listener neither keeps it
    // alive nor calls it once it is gone.
    rpc::listenForAnswer<GiftMultipleAcceptResult_Response>(
        kSellEvent, this,
        [pWeak](GiftMultipleAcceptResult_Response& answer) {
            if (const engine::RefPtr<GiftPageSellWindow> pSelf = pWeak.lock()) {
                pSelf->onRecvSellResult(&answer);
            }
        },
        [pWeak] {
            if (const engine::RefPtr<GiftPageSellWindow> pSelf = pWeak.lock()) {
                pSelf->onRecvSellResult(nullptr);
            }
        });
}

void GiftPageSellWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GiftPageSellWindow::onTapButtonSubmit, m_pBtnOk, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GiftPageSellWindow::onTapButtonCancel, m_pBtnNo, gui::kEvent_TouchUpInside);
    rpc::stopListening(this, {kSellEvent});
    // The callback given to m_saleAnswer in sendSellProtocol captures a bare this, so the wait is
    // cancelled before the window can go away.
    m_saleAnswer.cancel();
    // With the listener and the wait ended, nothing else would take the overlay down if the window
    // leaves in the middle of a sale.
    if (m_loadingShown) {
        m_loadingShown = false;
        loading::LoadingLayer::getInstance()->hide();
    }
    MenuContentWindow::onExit();
}

void GiftPageSellWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Keys do not reach the base class while the overlay of a sale is up, so none of them can act
    // on the window before the sale is settled.
    if (m_loadingShown) {
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void GiftPageSellWindow::setButtonsEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pBtnOk, m_pBtnNo}) {
        pButton->setEnabled(enabled);
        pButton->setTouchEnabled(enabled);
    }
}

void GiftPageSellWindow::askYesNo(const char* key, void (GiftPageSellWindow::*onYes)(),
                                  void (GiftPageSellWindow::*onOther)())
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    parameter.isVisibleBlackBackground = true;
    const engine::WeakRef<GiftPageSellWindow> pWeak(this);
    NotifyWindow::PopUpMessage(
        giftText(key), parameter, [pWeak, onYes, onOther](NotifyWindow::NotifyWindowButtonAction action) {
            // The reply comes later, when the window may be gone; then neither method runs.
            // Whatever action is not Yes counts as the other choice.
            if (const engine::RefPtr<GiftPageSellWindow> pSelf = pWeak.lock()) {
                ((*pSelf).*(action == NotifyWindow::kButtonAction_Yes ? onYes : onOther))();
            }
        });
}

// The refusal of the rarity question. Nothing needs undoing, because the buttons are not disabled
// until executeSell, so the player can submit again or cancel.
void GiftPageSellWindow::ignoreAnswer()
{
}

void GiftPageSellWindow::onTapButtonSubmit(gui::Component*, gui::EventArgs*)
{
    if (isSaleInFlight()) {
        return;
    }
    // One gift above the threshold is enough to ask; a rarity equal to kRarityWarningAbove does
    // not count as rare.
    const bool rare = std::any_of(m_gifts.begin(), m_gifts.end(), [](const GmClProto::t_GiftInfo& gift) {
        return gift.item.iRarity > kRarityWarningAbove;
    });
    if (rare) {
        askYesNo("giftSellText.sellRarityWarning", &GiftPageSellWindow::executeSell,
                 &GiftPageSellWindow::ignoreAnswer);
        return;
    }
    executeSell();
}

void GiftPageSellWindow::executeSell()
{
    // Both buttons stay off from here on, through the question and the wait; the one way back to a
    // usable window is the missing contract in sendSellProtocol.
    setButtonsEnabled(false);
    // The unsigned total is clamped before the cast, so it cannot turn negative. Half of INT64_MAX
    // also leaves headroom: another amount of up to the same size can be added without overflow.
    if (GiftRecord::exceedsMoneyCap(
            static_cast<std::int64_t>(std::min<std::uint64_t>(getTotalPrice(), INT64_MAX / 2)))) {
        // Yes sells in spite of the cap, while the other choice closes the window, unlike the
        // rarity question, which leaves it open.
        askYesNo("giftSellText.confirm", &GiftPageSellWindow::sendSellProtocol,
                 &GiftPageSellWindow::closeAnimated);
        return;
    }
    sendSellProtocol();
}

void GiftPageSellWindow::sendSellProtocol()
{
    // Checked again although the tap handler did so, because this can also be reached later, from
    // the reply to a question.
    if (isSaleInFlight()) {
        log::push(log::Gift, log::Debug, "[GiftPageSellWindow] a sale is on its way, nothing sent");
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Nothing went out, so nothing is awaited: the window stays usable.
        setButtonsEnabled(true);
        return;
    }
    GmClProto::t_arrGiftAcceptInfoList list;
    for (const GmClProto::t_GiftInfo& gift : m_gifts) {
        // A gift is named to the server by its UID together with its receive kind; the price shown
        // in the window is not sent.
        list.add(GmClProto::t_GiftAcceptInfo(gift.giftUID, gift.giftReceiveKind));
    }
    pContract->C_GMCL_GIFT_MULTIPLE_SELL_REQ(list);
    // The wait starts only after the request has gone out, so the early return above leaves
    // nothing armed and no overlay up.
    m_saleAnswer.sent([this] { onSaleAnswerBound(); });
    m_loadingShown = true;
    loading::LoadingLayer::getInstance()->show(loading::LoadingLayer::WindowType::kNormal,
                                               loading::LoadingLayer::MessageType::kGiftSelling);
}

void GiftPageSellWindow::onSaleAnswerBound()
{
    // Reached from m_saleAnswer and not from an answer, so the result of the sale is not known
    // here. The overlay goes first so that the message is not shown beneath a wait that has ended.
    if (m_loadingShown) {
        m_loadingShown = false;
        loading::LoadingLayer::getInstance()->hide();
    }
    // The gift box asks for its page as after an answer, so it shows what the server kept.
    if (const std::shared_ptr<GiftPageWindow> pPage = gui::WindowManager::searchWindow<GiftPageWindow>()) {
        pPage->requestPageAfterSale();
    }
    showResultAndClose(giftText("giftSellText.unknown"));
}

void GiftPageSellWindow::onRecvSellResult(const GiftMultipleAcceptResult_Response* pAnswer)
{
    // Settles the wait before anything else, so that the callback of m_saleAnswer does not report
    // an unknown result on top of this one.
    m_saleAnswer.answered();
    if (m_loadingShown) {
        m_loadingShown = false;
        loading::LoadingLayer::getInstance()->hide();
    }
    // A failed answer carries no result code to explain, so the window closes without a message.
    if (!pAnswer) {
        closeUI(true);
        return;
    }
    switch (pAnswer->iResult.value) {
    case 0:
        closeUI(true);
        break;
    case kMoneyLimitCode:
        showResultAndClose(giftText("giftSellText.moneyFull"));
        break;
    case kNotForSellingCode:
        showResultAndClose(giftText("giftSellText.notSellItem"));
        break;
    default:
        // Codes without a text of their own share the general message, so a result the client does
        // not know still ends in a closed window.
        showResultAndClose(giftText("giftSellText.unknown"));
        break;
    }
}

void GiftPageSellWindow::showResultAndClose(const std::string& text)
{
    const engine::WeakRef<GiftPageSellWindow> pWeak(this);
    // The window stays behind the message and closes once it is answered, whichever button that
    // is. The weak reference covers a window that has gone in the meantime.
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(),
                               [pWeak](NotifyWindow::NotifyWindowButtonAction) {
                                   if (const engine::RefPtr<GiftPageSellWindow> pSelf = pWeak.lock()) {
                                       pSelf->closeUI(true);
                                   }
                               });
}

void GiftPageSellWindow::onTapButtonCancel(gui::Component*, gui::EventArgs*)
{
    // Off before the motion starts, so a second tap cannot start another closing or a sale while
    // it plays.
    setButtonsEnabled(false);
    closeAnimated();
}

void GiftPageSellWindow::closeAnimated()
{
    closeUI(false);
}

void GiftPageSellWindow::closeUI(bool immediate)
{
    // The immediate way is used after a result and skips the motion; cancelling goes through the
    // motion and ends in onCloseWindow.
    if (immediate) {
        gui::WindowManager::closeWindow(cc_make_shared(this));
        return;
    }
    gift::popup::playClose(*m_pGroupBase, engine::weakCallback(this, &GiftPageSellWindow::onCloseWindow));
}

void GiftPageSellWindow::onCloseWindow()
{
    m_pRoot->setVisible(false);
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void GiftPageSellWindow::onHoldIcon(gui::Component*, gui::EventArgs* pArgs)
{
    // The event data is untyped, so the cast checks that it really is a gift capsule; missing
    // arguments or other data end the hold without effect.
    const auto* pGift = pArgs ? dynamic_cast<CCCapsule<GmClProto::t_GiftInfo>*>(pArgs->pData) : nullptr;
    if (!pGift) {
        return;
    }
    GiftDetailWindow::CreateParam param;
    // Uses the front HUD's target rectangle when there is a HUD and otherwise this window's own.
    // It matters only for a new detail window, as an open one keeps its place.
    param.rect =
        DefaultFrontHUD::getInstance() ? DefaultFrontHUD::getInstance()->getTargetRect() : getLayoutRect();
    param.giftInfo = pGift->getValue();
    GiftDetailWindow::createOrOpen(param);
}

} // namespace jqv
