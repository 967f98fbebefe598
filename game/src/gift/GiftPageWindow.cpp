/*
 * Shows the gift box one page at a time and lets the player take gifts or pick them for sale. A
 * page request goes out from init and again after paging, sorting, an accept or a sale; its answer
 * rebuilds the rows, the m_records behind them, the free slots and the buttons. Tapping a row
 * changes the selection, from which buttons, masks and select images are worked out again. Taking
 * gifts locks input until the next page answer, which also brings up the stored result message.
 * Selling hands the chosen items to GiftPageSellWindow.
 */
#include "gift/GiftPageWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "billing/DecimalText.h"
#include "character/OwnManager.h"
#include "gift/GiftDetailWindow.h"
#include "gift/GiftItemIcon.h"
#include "gift/GiftLabelShortener.h"
#include "gift/GiftLocalTime.h"
#include "gift/GiftPageSellWindow.h"
#include "gift/PagerCount.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "item/port/EquipmentViewPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/port/FeaturePorts.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/GiftAcceptResult_Response.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "network/shop/GiftPage_Response.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "quest/port/ItemModelPort.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <algorithm>
#include <limits>

namespace jqv {

namespace {

// Names the hold timer for schedule and unschedule, so a new hold, a release and leaving the
// window drop the same timer.
constexpr const char* kPagerHoldKey = "GiftPageWindow.pagerHold";
constexpr int kInputUnlockActionTag = 0x6160;
constexpr int kPagerMaskActionTag = 0x6161;
constexpr std::uint8_t kMaskAlpha = 128;
constexpr int kAnchorCentre = 48;
// Keys of the two settings kept under kAccountGiftSort. setupSortControl reads them and
// saveSortSettings writes them, so both have to use the same names.
constexpr const char* kSortKey = "sort";
constexpr const char* kOptionKey = "autoselect_option";

// A capsule of a copy of the value, so a handler can be given an lvalue by its explicit type.
template <class T> CCCapsule<T>* cc_make_capsule(const T& value)
{
    return CCCapsule<T>::create(value);
}

// The icon's touch part through the equipment seam.
struct IconTouch {
    // Held by reference, so an IconTouch must not outlive its icon; setupGiftIcon uses it within
    // one call.
    gui::Component& icon;
    gui::Button* getTouchButton() const
    {
        return FeaturePorts::get<EquipmentViewPort>().getTouchButton(icon);
    }
};

// A stored sort id that is not a page order kind cannot be sent: it reads as the insert-time order.
int validSortId(int sortId)
{
    // Expiration order passes through; any other value, such as a corrupt or outdated stored
    // number, comes out as insert-time order.
    return sortId == GmClProto::e_GmClGiftPageOrderKind::E_GMCL_GIFT_PAGE_ORDER_BY_EXPIRATION
               ? sortId
               : static_cast<int>(GmClProto::e_GmClGiftPageOrderKind::E_GMCL_GIFT_PAGE_ORDER_BY_INSERT_TIME);
}

// Narrows without wrapping: 3000000000 becomes 2147483647 instead of a negative number.
int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Moves both flags together, because updateButtonState reads isEnabled() alone to decide whether
// an error overlay belongs over the button.
void enable(gui::Button* pButton, bool enabled)
{
    pButton->setEnabled(enabled);
    pButton->setTouchEnabled(enabled);
}

} // namespace

GiftPageWindow* GiftPageWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new GiftPageWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool GiftPageWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(static_cast<std::uint32_t>(gui::kWindowAttribute_MenuContent) |
                 static_cast<std::uint32_t>(gui::kWindowAttribute_FeaturePage) |
                 static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud));
    // The layout below and the gift rows later are loaded through the factory's instance, so it
    // has to exist before the first load.
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pLayout) {
        log::push(log::Gift, log::Error, "Failed to load [gift page window] file. %s", kLayoutPath);
        return false;
    }
    // findParts goes first: the setup methods use the part pointers without checking them.
    if (!findParts() || !setupTitleBar() || !setupGroups()) {
        return false;
    }
    // A touch-enabled button without a handler, as large as the layout and added before it, so it
    // lies beneath the layout's own parts and takes the touches they leave.
    auto* pTouchGuard = gui::Button::create();
    pTouchGuard->setContentSize(m_pLayout->getContentSize());
    pTouchGuard->setAnchorPoint(m_pLayout->getAnchorPoint());
    pTouchGuard->setPosition(m_pLayout->getPosition());
    pTouchGuard->setTouchEnabled(true);
    addChildComponent(pTouchGuard);
    addChildComponent(m_pLayout);
    m_currentPageNo = 1;
    // Loaded before the first request, because a request that cannot go out reports its failure at
    // once and needs the text from this table.
    loadMessageTable();
    showLoading();
    startPageRequest();
    return true;
}

// Looks up the named parts and fails if one is missing. Once init has succeeded the other methods
// rely on these pointers being non-null, so a part added here belongs in the check at the end too.
bool GiftPageWindow::findParts()
{
    const gui::Component& layout = *m_pLayout;
    m_pButtonBack = layout.findChildComponentByName<gui::Button>("ButtonBack");
    m_pBmLabelTotalGift = layout.findChildComponentByName<gui::BMFontLabelNumber>("BmLabelTotalGift");
    m_pGroupNothing = layout.findChildComponentByName<gui::Group>("GroupNothing");
    m_pGroupGetGift = layout.findChildComponentByName<gui::Group>("GroupGetGift");
    m_pGiftScrollArea = layout.findChildComponentByName<gui::ScrollArea>("giftScrollArea");
    m_pGiftPager = layout.findChildComponentByName<gui::Component>("giftPager");
    m_pCurrentPage = layout.findChildComponentByName<gui::Label>("CurrentPage");
    m_pMaxPages = layout.findChildComponentByName<gui::Label>("MaxPages");
    m_pBtnNext = layout.findChildComponentByName<gui::Button>("BtnNext");
    m_pBtnPrev = layout.findChildComponentByName<gui::Button>("BtnPrev");
    m_pBtnSort = layout.findChildComponentByName<gui::Button>("BtnSort");
    m_pGiftControl = layout.findChildComponentByName<gui::Component>("giftControl");
    m_pBtnGetGifts = layout.findChildComponentByName<gui::Button>("BtnGetGifts");
    m_pBtnGetSelects = layout.findChildComponentByName<gui::Button>("BtnGetSelects");
    m_pBtnSellGifts = layout.findChildComponentByName<gui::Button>("BtnSellGifts");
    m_pBtnSellSelects = layout.findChildComponentByName<gui::Button>("BtnSellSelects");
    m_pBtnGetError = layout.findChildComponentByName<gui::Component>("BtnGetError");
    m_pBtnGetSelectsError = layout.findChildComponentByName<gui::Component>("BtnGetSelectsError");
    m_pBtnSellSelectsError = layout.findChildComponentByName<gui::Component>("BtnSellSelectsError");
    m_pBtnSellError = layout.findChildComponentByName<gui::Button>("BtnSellError");
    m_pItemBoxCount = layout.findChildComponentByName<gui::Component>("item_box_count");
    m_pItemBoxCountLabel =
        m_pItemBoxCount ? m_pItemBoxCount->findChildComponentByName<gui::Label>("text") : nullptr;
    // The count label may be a child called "text" inside item_box_count or a part with the joined
    // name; the second form is tried when the first finds nothing.
    if (!m_pItemBoxCountLabel) {
        m_pItemBoxCountLabel = layout.findChildComponentByName<gui::Label>("item_box_count.text");
    }
    return m_pButtonBack && m_pBmLabelTotalGift && m_pGroupNothing && m_pGroupGetGift && m_pGiftScrollArea &&
           m_pGiftPager && m_pCurrentPage && m_pMaxPages && m_pBtnNext && m_pBtnPrev && m_pBtnSort &&
           m_pGiftControl && m_pBtnGetGifts && m_pBtnGetSelects && m_pBtnSellGifts && m_pBtnSellSelects &&
           m_pBtnGetError && m_pBtnGetSelectsError && m_pBtnSellSelectsError && m_pBtnSellError &&
           m_pItemBoxCount && m_pItemBoxCountLabel;
}

bool GiftPageWindow::setupTitleBar()
{
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectButtonBack, m_pButtonBack, gui::kEvent_TouchUpInside);
    return true;
}

bool GiftPageWindow::setupGroups()
{
    // Both groups stay hidden until the first page answer, when updateUI_Total shows the one that
    // fits the gift count.
    m_pGroupNothing->setVisible(false);
    m_pGroupGetGift->setVisible(false);
    setupSortControl();
    setupPager();
    setupActionButtons();
    return true;
}

void GiftPageWindow::setupSortControl()
{
    // A setting that was never stored leaves the member at its default. The sort id is also
    // checked here, so the table lookup below gets an order that can be sent.
    std::string stored;
    if (LocalStorageUserAccessor::get(kAccountGiftSort, {kSortKey}, stored)) {
        m_sortId = validSortId(billing::DecimalText::toInt(stored));
    }
    if (LocalStorageUserAccessor::get(kAccountGiftSort, {kOptionKey}, stored)) {
        m_optionBits = billing::DecimalText::toInt(stored);
    }
    m_pSortTable = GiftSortTable::create();
    // Without a matching row the button keeps the text from its layout.
    if (const GiftSortTable::GiftSortRecord* pRow = m_pSortTable->findBySortTypeID(m_sortId)) {
        m_pBtnSort->setNormalLabelText(pRow->selectedName);
    }
    m_pBtnSort->setScale(1.0f);
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectButtonSort, m_pBtnSort, gui::kEvent_TouchUpInside);
}

void GiftPageWindow::setupPager()
{
    m_pBtnNext->setScale(1.5f);
    m_pBtnPrev->setScale(1.5f);
    // The pager listens for the touch down, not the tap, because onHoldPagerBtn then watches the
    // button to tell a short press from a hold. The capsule carries the direction, +1 or -1, and
    // onSelectPager casts it back to exactly CCCapsule<PagerCount>; another type would be ignored.
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageWindow::onSelectPager, m_pBtnNext, gui::kEvent_TouchDown,
                                    cc_make_capsule(PagerCount{+1}));
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageWindow::onSelectPager, m_pBtnPrev, gui::kEvent_TouchDown,
                                    cc_make_capsule(PagerCount{-1}));
    const engine::Size content = m_pGiftScrollArea->getContentSize();
    // The dark cover over the list while pages change or gifts are being taken. It is a child of
    // m_pGroupGetGift, so it is not seen when that group is hidden. It also runs the delayed page
    // request, see startPagerMask.
    m_pMask = gui::SolidColorRectangle::create(0, 0, 0, kMaskAlpha,
                                               engine::Size(content.width * 2.0f, content.height));
    m_pMask->setAnchorPoint(m_pGiftScrollArea->getAnchorPoint());
    m_pMask->setPosition(m_pGiftScrollArea->getPosition());
    m_pMask->setVisible(false);
    m_pGroupGetGift->addChildComponent(m_pMask);
}

void GiftPageWindow::setupActionButtons()
{
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectGetGifts, m_pBtnGetGifts, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectGetSelects, m_pBtnGetSelects,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectSellGifts, m_pBtnSellGifts, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onSelectSellSelects, m_pBtnSellSelects,
                               gui::kEvent_TouchUpInside);
    // Holding opens the sale options from the sell button and also from the error overlay shown in
    // its place. Otherwise a player whose options match no gift could not change them to make the
    // button usable again.
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onHoldSellGifts, m_pBtnSellGifts, gui::kEvent_TouchHold);
    JQV_GUI_ADD_EVENT_HANDLERS(GiftPageWindow::onHoldSellGifts, m_pBtnSellError, gui::kEvent_TouchHold);
}

void GiftPageWindow::loadMessageTable()
{
    // The position in this array becomes the message key, so the order has to follow the
    // kGiftMessage_ values; a new text inserted in the middle shifts those after it.
    static constexpr const char* kKeys[] = {
        "giftText.gift",      "giftText.success",        "giftText.multiFull", "giftText.gemFull",
        "giftText.moneyFull", "giftText.guildPointFull", "giftText.itemFull",  "giftText.unknown",
        "giftText.unit",      "giftText.noPageInfo"};
    int key = 0;
    for (const char* pKey : kKeys) {
        m_messages[key++] = LocalizeText::get(kTextTable, pKey).string_value();
    }
}

std::string GiftPageWindow::message(int key) const
{
    // An unknown key gives an empty string, and find leaves the table unchanged where operator[]
    // would add an entry.
    const auto found = m_messages.find(key);
    return found == m_messages.end() ? std::string() : found->second;
}

// m_loadingShown pairs one show with one hide on the shared loading layer. Repeated calls do
// nothing, and this window never hides a layer that it did not show itself. startGiftMask uses the
// same flag.
void GiftPageWindow::showLoading()
{
    if (!m_loadingShown) {
        m_loadingShown = true;
        loading::LoadingLayer::getInstance()->show();
    }
}

void GiftPageWindow::hideLoading()
{
    if (m_loadingShown) {
        m_loadingShown = false;
        loading::LoadingLayer::getInstance()->hide();
    }
}

void GiftPageWindow::onEnter()
{
    MenuContentWindow::onEnter();
    // The callbacks hold the window weakly, so an answer arriving after it is gone does nothing.
    // Both kinds of accept answer name onAcceptAnswered as their second callback, so that path
    // also ends the wait and reloads the page, just without a result message.
    rpc::listenForAnswer<GiftPage_Response>(
        ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response, this,
        engine::weakCallback(this, &GiftPageWindow::recv_responseGiftPageInfo),
        engine::weakCallback(this, &GiftPageWindow::failedGetGiftPageInfo));
    rpc::listenForAnswer<GiftAcceptResult_Response>(
        ReceiveEventType::C_GMCL_GIFT_ACCEPT_REQ_Response, this,
        engine::weakCallback(this, &GiftPageWindow::recv_reponseGiftInfo),
        engine::weakCallback(this, &GiftPageWindow::onAcceptAnswered));
    rpc::listenForAnswer<GiftMultipleAcceptResult_Response>(
        ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, this,
        engine::weakCallback(this, &GiftPageWindow::recv_reponseMultiGiftInfo),
        engine::weakCallback(this, &GiftPageWindow::onAcceptAnswered));
    // Whatever the sale's answer says, the page is asked for again.
    const engine::WeakRef<GiftPageWindow> pWeak(this);
    rpc::eventOf(ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response)
        .addEventListener(this, [pWeak](NetworkObject*) {
            if (const engine::RefPtr<GiftPageWindow> pSelf = pWeak.lock()) {
                pSelf->recv_responseSellResult();
            }
        });
}

void GiftPageWindow::onExit()
{
    // Has to list the same four events that onEnter listens to; an event added there must be added
    // here.
    rpc::stopListening(this, {ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response,
                              ReceiveEventType::C_GMCL_GIFT_ACCEPT_REQ_Response,
                              ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response,
                              ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response});
    unschedule(kPagerHoldKey);
    // The wait-limit callbacks capture a plain this, so both waits are cancelled before the window
    // goes away.
    m_pageAnswer.cancel();
    m_acceptAnswer.cancel();
    // The sort order and the sale options are written to storage here and not at each change, so a
    // new choice lasts beyond this window once it is left.
    saveSortSettings();
    // The page answer that would hide the loading layer is no longer listened for, so the layer is
    // taken down here if it is still up.
    hideLoading();
    FeaturePorts::get<EquipmentViewPort>().closeAutoSelectOptionWindow();
    MenuContentWindow::onExit();
}

void GiftPageWindow::saveSortSettings()
{
    LocalStorageUserAccessor::set(kAccountGiftSort, {kSortKey}, std::to_string(m_sortId));
    LocalStorageUserAccessor::set(kAccountGiftSort, {kOptionKey}, std::to_string(m_optionBits));
    LocalStorageUserAccessor::save();
}

void GiftPageWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key takes the same path as the back button and so obeys m_inputEnabled: while gifts
    // are being taken it does nothing. The null arguments are fine because that handler ignores
    // both. The base class does not see the key.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onSelectButtonBack(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Sends m_currentPageNo and the sort order as they stand, so callers set them first. Returns false
// when there is no connection object and nothing was sent.
bool GiftPageWindow::requestCurrentPageInfo()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_GIFT_PAGE_REQ(m_currentPageNo,
                                    GmClProto::e_GmClGiftPageOrderKind(validSortId(m_sortId)));
    return true;
}

void GiftPageWindow::startPageRequest()
{
    if (!requestCurrentPageInfo()) {
        // Nothing went out, so no answer comes: the page is taken as unreadable.
        failedGetGiftPageInfo();
        return;
    }
    // If the wait limit passes without an answer, the failure path runs just as for an unreadable
    // page.
    m_pageAnswer.sent([this] { failedGetGiftPageInfo(); });
}

void GiftPageWindow::failedGetGiftPageInfo()
{
    // Ends the wait first, so that its limit cannot report the same failure a second time.
    m_pageAnswer.cancel();
    const engine::WeakRef<GiftPageWindow> pWeak(this);
    // The window closes once the message is answered. The weak reference covers the case that the
    // window has gone by then.
    NotifyWindow::PopUpMessage(message(kGiftMessage_NoPageInfo), NotifyWindow::Parameter(),
                               [pWeak](NotifyWindow::NotifyWindowButtonAction) {
                                   if (const engine::RefPtr<GiftPageWindow> pSelf = pWeak.lock()) {
                                       pSelf->callback_failedGetGiftPageInfo();
                                   }
                               });
}

void GiftPageWindow::callback_failedGetGiftPageInfo()
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void GiftPageWindow::recv_responseGiftPageInfo(const GiftPage_Response& answer)
{
    if (answer.getTypeCode() != kGiftPageTypeCode) {
        failedGetGiftPageInfo();
        return;
    }
    const GmClProto::t_GiftPageInfo& page = answer.giftPageInfo;
    // An answer counts if the box is empty, if it is for the page now wanted, or if the page count
    // has shrunk. With page 3 wanted and 5 pages known, page 2 of 5 is a late answer to an earlier
    // request and is dropped, while page 2 of 2 is taken, since page 3 no longer exists.
    const bool taken =
        page.iPageNoMax < 1 || page.iPageNo == m_currentPageNo || page.iPageNoMax < m_pageInfo.iPageNoMax;
    if (!taken) {
        return;
    }
    // Reached for an accepted answer alone; a dropped one leaves the wait running for the page
    // that is still wanted.
    m_pageAnswer.answered();
    m_pagerEnabled = false;
    // The result of an accept was stored by showGetGiftMessage and appears now, together with the
    // page that reflects it. The flag is cleared first, so it is shown once.
    if (m_hasPendingMessage) {
        m_hasPendingMessage = false;
        NotifyWindow::Parameter parameter;
        parameter.buttonType = NotifyWindow::kButtonType_OK;
        NotifyWindow::PopUpMessage(m_pendingMessage, parameter, nullptr);
    }
    m_pageInfo = page;
    updateUI_Total();
    // Takes over the page number from the answer, which differs from the wanted one when the box
    // has shrunk, before the label is written.
    m_currentPageNo = page.iPageNo;
    updateUI_CurrentPage();
    updateUI_PageCount();
    // The order matters from here: the rows and m_records are rebuilt first, then the masks and
    // the free slots are worked out from them, and updateButtonState last reads the records and
    // m_freeSlots.
    updateUI_ScrollArea();
    updateUI_GiftMask();
    updateUI_ItemInventory();
    m_pMask->stopAllActions();
    m_pMask->setVisible(false);
    hideLoading();
    setButtonEnable(true);
    updateButtonState();
    // A countdown left from an earlier answer is dropped, or it would unlock the input and the
    // pager too early for this page.
    stopActionByTag(kInputUnlockActionTag);
    auto* pUnlock =
        engine::Sequence::create({engine::Delay::create(kInputUnlockDelay), engine::Call::create([this] {
                                      m_inputEnabled = true;
                                      m_pagerEnabled = true;
                                  })});
    // Without an action nothing would ever unlock the window, so it is unlocked at once.
    if (!pUnlock) {
        m_inputEnabled = true;
        m_pagerEnabled = true;
        return;
    }
    pUnlock->setTag(kInputUnlockActionTag);
    runAction(pUnlock);
}

void GiftPageWindow::updateUI_Total()
{
    m_pBmLabelTotalGift->setNumber(m_pageInfo.iGiftNum, true);
    if (OwnManager::isInitialized()) {
        // Passes the new totals on to the player's own data, so the count kept there follows what
        // this page shows.
        OwnManager::getInstance()->receiveGiftUpdateInfo(
            GiftUpdateInfo(m_pageInfo.iGiftNum, m_pageInfo.iCharacterGiftNum));
    }
    m_pGroupNothing->setVisible(m_pageInfo.iGiftNum < 1);
    m_pGroupGetGift->setVisible(m_pageInfo.iGiftNum > 0);
}

void GiftPageWindow::updateUI_CurrentPage()
{
    m_pCurrentPage->setText(std::to_string(m_currentPageNo));
}

void GiftPageWindow::updateUI_PageCount()
{
    m_pMaxPages->setText(std::to_string(m_pageInfo.iPageNoMax));
    const bool several = m_pageInfo.iPageNoMax > 1;
    m_pBtnNext->setTouchEnabled(several);
    m_pBtnPrev->setTouchEnabled(several);
}

void GiftPageWindow::updateUI_ScrollArea()
{
    // The records hold pointers to parts of the rows, so they are cleared before the rows are
    // removed. The selection goes with them: each page taken starts with nothing selected.
    m_records.clear();
    m_pGiftScrollArea->clearGroupChildren();
    for (const GmClProto::t_GiftInfo& giftInfo : m_pageInfo.arrGiftInfoList.get()) {
        // A row that cannot be built is left out and has no record, so m_records covers just the
        // gifts the player can see.
        if (gui::Component* pObject = createGiftObject(giftInfo)) {
            pObject->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            m_pGiftScrollArea->addChildComponent(pObject);
        }
    }
}

gui::Component* GiftPageWindow::createGiftObject(const GmClProto::t_GiftInfo& giftInfo)
{
    gui::Component* pObject = gui::WindowFactory::getInstance()->createWindowFromFile(kGiftObjectPath);
    if (!pObject) {
        log::push(log::Gift, log::Error, "Failed to load [gift Object] file. %s", kGiftObjectPath);
        return nullptr;
    }
    auto* pBlackMask = pObject->findChildComponentByName<gui::SolidColorRectangle>("BlackMask");
    auto* pTouchButton = pObject->findChildComponentByName<gui::Button>("TouchButton");
    auto* pTextFrame = pObject->findChildComponentByName<gui::Group>("giftTextFrame");
    auto* pDate = pObject->findChildComponentByName<gui::Label>("giftDate");
    auto* pTime = pObject->findChildComponentByName<gui::Label>("giftTime");
    auto* pMsg = pObject->findChildComponentByName<gui::Label>("giftMsg");
    auto* pTitle = pObject->findChildComponentByName<gui::Label>("giftTitle");
    auto* pSpriteFrame = pObject->findChildComponentByName<gui::Component>("SpriteIconFrame");
    auto* pItemFrame = pObject->findChildComponentByName<gui::Component>("ItemIconFrame");
    auto* pCategoryFrame = pObject->findChildComponentByName<gui::Component>("categoryIconFrame");
    auto* pSelect = pObject->findChildComponentByName<gui::Component>("giftSelectImage");
    auto* pGetOnly = pObject->findChildComponentByName<gui::Component>("giftSelectGetOnlyImage");
    auto* pSellOnly = pObject->findChildComponentByName<gui::Component>("giftSelectSellOnlyImage");
    if (!pBlackMask || !pTouchButton || !pTextFrame || !pDate || !pTime || !pMsg || !pTitle ||
        !pSpriteFrame || !pItemFrame || !pCategoryFrame || !pSelect || !pGetOnly || !pSellOnly) {
        // Returning before the record is added keeps a broken row out of the totals and out of the
        // accept list.
        return nullptr;
    }
    // The record shares its select images through a shared_ptr, so copies of the record act on the
    // same images.
    m_records.emplace_back(giftInfo,
                           std::make_shared<GiftRecord::GiftRecordSelectImage>(pSelect, pGetOnly, pSellOnly),
                           pBlackMask);
    // The handler gets a copy of the record, not a pointer into m_records, because adding later
    // rows may move the vector's elements. A tap still reaches the shown row through the shared
    // select images.
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageWindow::onSelectGiftRecord, pTouchButton,
                                    gui::kEvent_TouchUpInside, cc_make_capsule(GiftRecord(m_records.back())));
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageWindow::onSelectInfoWindow, pTouchButton, gui::kEvent_TouchHold,
                                    cc_make_capsule(GmClProto::t_GiftInfo(giftInfo)));

    pDate->setText(gift::formatLocalTime(giftInfo.iExpireReceiveTime, "%m/%d"));
    pTime->setText(gift::formatLocalTime(giftInfo.iExpireReceiveTime, "%H:%M"));
    // The game timer counts in milliseconds and the expiry in seconds, hence the division. The
    // difference is taken in 64 bits and may be negative: an expiry of 1000 at time 1500 gives
    // -500 and is shown in red too.
    const std::int64_t now = GameTimer::getTime() / 1000;
    if (static_cast<std::int64_t>(giftInfo.iExpireReceiveTime) - now < kOneDayWarning) {
        const engine::Color3B red = JQVColor::getColor("RED");
        pDate->setColor(red);
        pTime->setColor(red);
    }
    const float titleLimit = pTextFrame->getContentSize().width;
    float messageLimit = titleLimit;
    // Has to run before the message is shortened, because a category picture takes some of the
    // message's width and lowers messageLimit.
    setupGiftIcon(giftInfo, *pObject, messageLimit);
    pTitle->setText(giftInfo.strTitle.c_str());
    GiftLabelShortener::shorten(*pTitle, titleLimit);
    pMsg->setText(giftInfo.strMessage.c_str());
    GiftLabelShortener::shorten(*pMsg, messageLimit);
    return pObject;
}

// Fills the icon by the first kind that fits: money or gems get a picture, a sixth-sense item its
// own icon, anything else an equipment icon with an optional category picture. That last case
// alone moves the message and lowers messageLimit.
void GiftPageWindow::setupGiftIcon(const GmClProto::t_GiftInfo& giftInfo, gui::Component& object,
                                   float& messageLimit)
{
    auto* pSpriteFrame = object.findChildComponentByName<gui::Component>("SpriteIconFrame");
    auto* pItemFrame = object.findChildComponentByName<gui::Component>("ItemIconFrame");
    auto* pCategoryFrame = object.findChildComponentByName<gui::Component>("categoryIconFrame");
    auto* pMsg = object.findChildComponentByName<gui::Label>("giftMsg");
    if (giftInfo.iMoney != 0 || giftInfo.iGem != 0) {
        // The number is written for money; a gift of gems alone leaves the value label as the
        // layout has it.
        if (giftInfo.iMoney != 0) {
            if (auto* pValue = object.findChildComponentByName<gui::BMFontLabelNumber>("bmlabelporoValue")) {
                pValue->setNumber(giftInfo.iMoney, true);
                pValue->setVisible(true);
            }
        }
        if (Sprite* pSprite =
                Sprite::create(GiftItemIcon::giftIconPath(giftInfo.giftIconID), this,
                               static_cast<Sprite::LoadCallback>(&GiftPageWindow::onLoadGiftIcon))) {
            pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pSprite->setPosition(0.0f, 0.0f);
            pSpriteFrame->addChild(pSprite);
        }
        return;
    }
    if (giftInfo.item.iCategory == GiftRecord::kSixthSenseCategory) {
        if (gui::Component* pIcon = GiftItemIcon::createSixthSenseIcon(giftInfo.item)) {
            pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pIcon->setAnchor(kAnchorCentre);
            pItemFrame->addChildComponent(pIcon);
        }
        return;
    }
    gui::Component* pIcon = GiftItemIcon::createEquipmentIcon(giftInfo.item);
    if (pIcon) {
        auto* pGroup = gui::Group::create();
        pGroup->setAnchor(kAnchorCentre);
        pGroup->setGap(0.0f);
        pGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pIcon->setAnchor(kAnchorCentre);
        pGroup->addChildComponent(pIcon);
        // The icon has a touch button of its own, which is enabled and given the same hold handler
        // as the row, so that holding the icon opens the gift's details as well.
        gui::Button* pButton = FeaturePorts::get<EquipmentViewPort>().getTouchButton(*pIcon);
        if (pButton) {
            pButton->setEnabled(true);
            pButton->setTouchEnabled(true);
        }
        pItemFrame->addChildComponent(pGroup);
        const IconTouch touch{*pIcon};
        const IconTouch* pIconTouch = &touch;
        {
            const IconTouch* pIcon =
                pIconTouch; // NOLINT(readability-identifier-naming): the log line names it
            JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftPageWindow::onSelectInfoWindow, pIcon->getTouchButton(),
                                            gui::kEvent_TouchHold,
                                            cc_make_capsule<GmClProto::t_GiftInfo>(giftInfo));
        }
    }
    const std::string categoryPath = GiftItemIcon::categoryPicturePath(giftInfo.item);
    if (categoryPath.empty()) {
        return;
    }
    if (Sprite* pCategory = Sprite::create(categoryPath)) {
        pCategory->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pCategoryFrame->addChild(pCategory);
        // The message starts to the right of the picture and loses that width: in a frame 300 wide
        // with a picture 40 wide it starts at 40 and is shortened to 260.
        const float width = pCategory->getContentSize().width;
        pMsg->setPositionX(width);
        messageLimit -= width;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the loader's callback type takes it by value
void GiftPageWindow::onLoadGiftIcon(Sprite* pSprite, std::shared_ptr<Resource>)
{
    if (pSprite) {
        // Sets the same anchor and position as at creation once more, now that the picture has
        // been loaded.
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pSprite->setPosition(0.0f, 0.0f);
    }
}

// Counts the selected gifts that need an inventory slot; selected money and gems do not add to it.
std::uint32_t GiftPageWindow::getSelectedInventoryItemCount() const
{
    return static_cast<std::uint32_t>(
        std::count_if(m_records.begin(), m_records.end(), [](const GiftRecord& record) {
            return record.isSelect() && record.isInventoryItem();
        }));
}

bool GiftPageWindow::isNoSelect() const
{
    return std::none_of(m_records.begin(), m_records.end(),
                        [](const GiftRecord& record) { return record.isSelect(); });
}

// Tells whether at least one gift on the page can be taken: an item while there are free slots,
// gems or a sixth-sense item in any case, or money that fits under the cap by itself. A page
// holding nothing but items gives false when the inventory is full.
bool GiftPageWindow::isGiftGet() const
{
    if (m_freeSlots != 0 && getSelectedInventoryItemCount() <= m_freeSlots &&
        std::any_of(m_records.begin(), m_records.end(),
                    [](const GiftRecord& record) { return record.isInventoryItem(); })) {
        return true;
    }
    if (std::any_of(m_records.begin(), m_records.end(), [](const GiftRecord& record) {
            return record.getGiftInfo().iGem != 0 || record.isSixthSenseItem();
        })) {
        return true;
    }
    return std::any_of(m_records.begin(), m_records.end(), [](const GiftRecord& record) {
        const int money = record.getGiftInfo().iMoney;
        return money > 0 && !GiftRecord::exceedsMoneyCap(money);
    });
}

// Tells whether the whole selection can be taken at once. The money cap is tested first, then the
// slots: with 2 free slots, 2 selected items pass and 3 fail.
bool GiftPageWindow::isGiftSelectGet() const
{
    if (GiftRecord::exceedsMoneyCap(GiftRecord::calcSelectGiftTotalMoney(m_records))) {
        return false;
    }
    const std::uint32_t selectedItems = getSelectedInventoryItemCount();
    if (m_freeSlots != 0 && selectedItems <= m_freeSlots) {
        return true;
    }
    if (selectedItems > m_freeSlots) {
        return false;
    }
    // Reached with no free slot and no item selected. A selection of gems alone can still be
    // taken, while an empty selection cannot.
    return !isNoSelect();
}

// Holds when the selection has nothing but inventory items. An empty selection passes too, which
// lets a first item be picked for sale when the inventory is full.
bool GiftPageWindow::isGiftSelectSell() const
{
    return std::none_of(m_records.begin(), m_records.end(), [](const GiftRecord& record) {
        return record.isSelect() && !record.isInventoryItem();
    });
}

// The rule for automatic selection, not for selling by hand: an inventory item up to
// kSellAllRarityLimit, and fusion materials only when the option bit includes them. An item above
// that rarity can still be tapped one by one.
bool GiftPageWindow::isSelectableForSale(const GiftRecord& record) const
{
    if (!record.isInventoryItem() || record.getGiftInfo().item.iRarity > kSellAllRarityLimit) {
        return false;
    }
    return (m_optionBits & kOptionIncludeMaterials) != 0 ||
           !FeaturePorts::get<ItemModelPort>().isFusionMaterialGrow(record.getGiftInfo().item.iCategory);
}

bool GiftPageWindow::isGiftSell() const
{
    return std::any_of(m_records.begin(), m_records.end(),
                       [this](const GiftRecord& record) { return isSelectableForSale(record); });
}

// Combines both tests into the mark for selected rows. With 2 free slots, 3 selected items give
// SellOnly; adding a gem gift to them rules out the sale as well and gives None.
int GiftPageWindow::getGiftRecordSelectImageType() const
{
    const bool get = isGiftSelectGet();
    const bool sell = isGiftSelectSell();
    if (get && sell) {
        return kGiftRecordSelectImageType_GetAndSell;
    }
    if (get) {
        return kGiftRecordSelectImageType_GetOnly;
    }
    return sell ? kGiftRecordSelectImageType_SellOnly : kGiftRecordSelectImageType_None;
}

void GiftPageWindow::updateUI_ItemInventory()
{
    const InventoryCount count = FeaturePorts::get<ItemModelPort>().countInventory();
    // An inventory at or over its capacity counts as no free slots instead of going below zero: 95
    // of 100 leaves 5, and 103 of 100 leaves 0.
    m_freeSlots = count.count < count.capacity ? count.capacity - count.count : 0;
    FeaturePorts::get<EquipmentViewPort>().refreshItemBoxCount(*m_pItemBoxCount, *m_pItemBoxCountLabel,
                                                               count.count, count.capacity);
    // Writes to the same label as the refresh above, so it has to come after it; the label ends up
    // showing selected items against free slots.
    updateUI_SelectedItems();
}

void GiftPageWindow::updateUI_SelectedItems()
{
    m_pItemBoxCountLabel->setText(std::to_string(getSelectedInventoryItemCount()) + " / " +
                                  std::to_string(m_freeSlots));
}

void GiftPageWindow::updateUI_GiftMask()
{
    const std::int64_t selected = GiftRecord::calcSelectGiftTotalMoney(m_records);
    for (const GiftRecord& record : m_records) {
        const int money = record.getGiftInfo().iMoney;
        // Selected money is already part of the sum and is passed over. With room for 100 more and
        // 80 selected, an unselected gift of 30 is masked, as 110 is too much, and one of 10 stays
        // clear. onSelectGetGifts leaves masked gifts out.
        if (money > 0 && !record.isSelect()) {
            record.getBlackMask()->setVisible(GiftRecord::exceedsMoneyCap(selected + money));
        }
    }
}

// With nothing selected the pair for the whole page is shown, otherwise the pair for the
// selection. Run it after a change to the records, the selection, m_freeSlots or the option bits,
// since the four tests read them.
void GiftPageWindow::updateButtonState()
{
    const bool nothing = isNoSelect();
    m_pBtnGetGifts->setVisible(nothing);
    m_pBtnSellGifts->setVisible(nothing);
    m_pBtnGetSelects->setVisible(!nothing);
    m_pBtnSellSelects->setVisible(!nothing);
    enable(m_pBtnGetGifts, isGiftGet());
    enable(m_pBtnSellGifts, isGiftSell());
    enable(m_pBtnGetSelects, isGiftSelectGet());
    enable(m_pBtnSellSelects, isGiftSelectSell());
    // An overlay appears over a button that is visible but disabled, so the visible and enabled
    // states above have to be set first. A hidden button never gets one.
    const auto errorOf = [](gui::Button* pButton) { return pButton->isVisible() && !pButton->isEnabled(); };
    m_pBtnGetError->setVisible(errorOf(m_pBtnGetGifts));
    m_pBtnGetSelectsError->setVisible(errorOf(m_pBtnGetSelects));
    m_pBtnSellError->setVisible(errorOf(m_pBtnSellGifts));
    // The overlay takes touches for its hold handler, but only while it is shown; otherwise it
    // could get in the way of the sell button.
    m_pBtnSellError->setTouchEnabled(m_pBtnSellError->isVisible());
    m_pBtnSellSelectsError->setVisible(errorOf(m_pBtnSellSelects));
}

void GiftPageWindow::setButtonEnable(bool on)
{
    for (gui::Button* pButton : {m_pBtnGetGifts, m_pBtnGetSelects, m_pBtnSellGifts, m_pBtnSellSelects}) {
        enable(pButton, on);
    }
}

void GiftPageWindow::onSelectButtonBack(gui::Component*, gui::EventArgs*)
{
    if (m_inputEnabled) {
        gui::WindowManager::closeWindow(cc_make_shared(this));
    }
}

void GiftPageWindow::onSelectGiftRecord(gui::Component*, gui::EventArgs* pArgs)
{
    const auto* pRecord = pArgs ? dynamic_cast<CCCapsule<GiftRecord>*>(pArgs->pData) : nullptr;
    if (m_inputEnabled && pRecord) {
        selectGiftRecord(pRecord->getValue());
    }
}

void GiftPageWindow::selectGiftRecord(const GiftRecord& record)
{
    // Taken before the change, because it decides whether another gift may be added and which mark
    // the tapped row gets first.
    const int typeBefore = getGiftRecordSelectImageType();
    if (!record.isSelect()) {
        // The present selection can neither be taken nor sold as a whole, so nothing more may be
        // added. Deselecting skips this test, which gives the player a way out.
        if (typeBefore == kGiftRecordSelectImageType_None) {
            NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, "giftText.sellSelected").string_value(),
                                       NotifyWindow::Parameter(), nullptr);
            return;
        }
        const int money = record.getGiftInfo().iMoney;
        // Money that would pass the cap together with the selected money is refused without a
        // message; updateUI_GiftMask has already darkened such a row.
        if (money > 0 &&
            GiftRecord::exceedsMoneyCap(GiftRecord::calcSelectGiftTotalMoney(m_records) + money)) {
            return;
        }
    }
    // Turns the selection around: a selected row is cleared and an unselected one is marked.
    record.getSelectImage().setVisible(typeBefore, !record.isSelect());
    updateUI_SelectedItems();
    updateButtonState();
    const int typeAfter = getGiftRecordSelectImageType();
    // The change may alter what the whole selection allows, so each selected row is marked anew.
    // With one free slot, a second item turns both marks from GetAndSell to SellOnly. For None the
    // marks stay as they were.
    if (typeAfter != kGiftRecordSelectImageType_None) {
        for (const GiftRecord& shown : m_records) {
            if (shown.isSelect()) {
                shown.getSelectImage().setVisible(typeAfter, true);
            }
        }
    }
    updateUI_GiftMask();
}

void GiftPageWindow::onSelectInfoWindow(gui::Component*, gui::EventArgs* pArgs)
{
    const auto* pGift = pArgs ? dynamic_cast<CCCapsule<GmClProto::t_GiftInfo>*>(pArgs->pData) : nullptr;
    if (!pGift) {
        return;
    }
    GiftDetailWindow::CreateParam param;
    param.rect =
        DefaultFrontHUD::getInstance() ? DefaultFrontHUD::getInstance()->getTargetRect() : getLayoutRect();
    param.giftInfo = pGift->getValue();
    GiftDetailWindow::createOrOpen(param);
}

// Tells whether a page exists in that direction. At page 1 going back fails, at the last page
// going forward fails, and a direction of 0 gives false.
bool GiftPageWindow::isPageMove(int direction) const
{
    if (direction < 0) {
        return m_currentPageNo > 1;
    }
    return direction > 0 && m_currentPageNo < m_pageInfo.iPageNoMax;
}

void GiftPageWindow::onSelectPager(gui::Component* pComponent, gui::EventArgs* pArgs)
{
    const auto* pCount = pArgs ? dynamic_cast<CCCapsule<PagerCount>*>(pArgs->pData) : nullptr;
    if (!m_pagerEnabled || !pCount || !isPageMove(pCount->getValue().count)) {
        return;
    }
    m_inputEnabled = false;
    // Drops a page request still waiting from an earlier press, so several quick presses lead to
    // one request, for the page reached last.
    m_pMask->stopAllActions();
    m_pMask->setVisible(true);
    setButtonEnable(false);
    cleanHoldButton();
    m_direction = pCount->getValue().count;
    m_pHeldButton = dynamic_cast<gui::Button*>(pComponent);
    // The page number does not change yet: onHoldPagerBtn does that, either while the button is
    // held or when it is let go.
    schedule([this](float dt) { onHoldPagerBtn(dt); }, kPagerHoldKey);
}

void GiftPageWindow::cleanHoldButton()
{
    unschedule(kPagerHoldKey);
    m_pHeldButton = nullptr;
    m_heldTime = 0.0f;
    m_repeatDone = false;
}

// While the button is down, the page moves by kRepeatPages each time the held time passes
// kRepeatDelay, and the count starts again. On release a press too short for a repeat moves one
// page, and the page is then requested. No request goes out during the hold; just the page label
// changes.
void GiftPageWindow::onHoldPagerBtn(float dt)
{
    if (m_pHeldButton && m_pHeldButton->isPressing()) {
        m_heldTime += dt;
        if (m_heldTime > kRepeatDelay) {
            changeCurrentPageNo(static_cast<std::int64_t>(m_currentPageNo) +
                                static_cast<std::int64_t>(kRepeatPages) * m_direction);
            m_heldTime = 0.0f;
            m_repeatDone = true;
        }
        return;
    }
    // After a repeat the release adds no further step, or the page would end up one beyond the
    // number shown.
    if (!m_repeatDone) {
        changeCurrentPageNo(static_cast<std::int64_t>(m_currentPageNo) + m_direction);
    }
    cleanHoldButton();
    startPagerMask();
}

void GiftPageWindow::changeCurrentPageNo(std::int64_t pageNo)
{
    // The upper limit is applied before the lower one, so a page count of 0 still gives page 1.
    // The sums come in as 64 bits, so a large step cannot overflow before it is limited.
    pageNo = std::min<std::int64_t>(pageNo, m_pageInfo.iPageNoMax);
    pageNo = std::max<std::int64_t>(pageNo, 1);
    m_currentPageNo = clampToInt(pageNo);
    updateUI_CurrentPage();
}

void GiftPageWindow::startPagerMask()
{
    m_pMask->stopAllActions();
    m_pMask->setVisible(true);
    setButtonEnable(false);
    const engine::WeakRef<GiftPageWindow> pWeak(this);
    // The request waits a moment in case another press follows. It runs as an action of m_pMask,
    // which is why stopping the mask's actions, in onSelectPager or when a page is taken, also
    // cancels it.
    auto* pDelayed =
        engine::Sequence::create({engine::Delay::create(kPageRequestDelay), engine::Call::create([pWeak] {
                                      if (const engine::RefPtr<GiftPageWindow> pSelf = pWeak.lock()) {
                                          pSelf->showLoading();
                                          pSelf->startPageRequest();
                                      }
                                  })});
    if (!pDelayed) {
        showLoading();
        startPageRequest();
        return;
    }
    pDelayed->setTag(kPagerMaskActionTag);
    m_pMask->runAction(pDelayed);
}

void GiftPageWindow::startGiftMask()
{
    m_pMask->setVisible(true);
    m_pagerEnabled = false;
    // Shows the loading layer with its own message under the same flag as showLoading, so
    // hideLoading takes it down as well. If the layer is already up, its message stays.
    if (!m_loadingShown) {
        m_loadingShown = true;
        loading::LoadingLayer::getInstance()->show(loading::LoadingLayer::WindowType::kNormal,
                                                   loading::LoadingLayer::MessageType::kGiftGetting);
    }
}

void GiftPageWindow::onSelectButtonSort(gui::Component*, gui::EventArgs*)
{
    // The list is built at the first use and kept for later openings.
    if (!m_pDropDownList) {
        m_pDropDownList = gui::DropDownList::create(kDropDownListPath);
        if (!m_pDropDownList) {
            return;
        }
        addChildComponent(m_pDropDownList);
    }
    // The rows of the previous opening are removed, or each opening would add them again.
    m_pDropDownList->resetTextAll();
    // The list is this window's child and goes with it, so its rows hold the window without owning it.
    for (const GiftSortTable::GiftSortRecord& row : m_pSortTable->getTable()) {
        m_pDropDownList->addTextBack(row.lineName, "",
                                     [this](const std::string& text) { onSelectDropDownListSort(text); });
    }
    const GiftSortTable::GiftSortRecord* pCurrent = m_pSortTable->findBySortTypeID(m_sortId);
    m_pDropDownList->open(pCurrent ? pCurrent->lineName : std::string());
}

void GiftPageWindow::onSelectDropDownListSort(const std::string& text)
{
    // A text that matches no row keeps the present order; the first page is loaded again either
    // way.
    if (const GiftSortTable::GiftSortRecord* pRow = m_pSortTable->findByLineName(text)) {
        m_sortId = validSortId(pRow->sortTypeID);
        m_pBtnSort->setNormalLabelText(pRow->selectedName);
    }
    showLoading();
    // Set before the request, because the number is both sent and compared with the answer.
    m_currentPageNo = 1;
    startPageRequest();
}

// Sends one accept at a time and returns false when nothing went out. It does not release the
// locks its callers set, so they test the same conditions before locking.
bool GiftPageWindow::sendAccept(const GmClProto::t_arrGiftAcceptInfoList& list)
{
    if (m_acceptAnswer.isOnItsWay()) {
        log::push(log::Gift, log::Debug, "[GiftPageWindow] an accept is on its way, nothing sent");
        return false;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ(
        list, queldaWrapper::GetOpenID().c_str(),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        queldaWrapper::GetAccessToken().c_str());
    // If no answer comes in time, the page is loaded anew without a result message: it shows what
    // was really taken, and its answer unlocks the window.
    m_acceptAnswer.sent([this] { startPageRequest(); });
    return true;
}

void GiftPageWindow::onSelectGetGifts(gui::Component*, gui::EventArgs*)
{
    if (!m_inputEnabled || m_acceptAnswer.isOnItsWay()) {
        return;
    }
    GmClProto::t_arrGiftAcceptInfoList list;
    std::int64_t collected = 0;
    for (const GiftRecord& record : m_records) {
        if (record.isMasked()) {
            continue;
        }
        const GmClProto::t_GiftInfo& gift = record.getGiftInfo();
        if (gift.iMoney > 0) {
            // Adds money gifts in page order as long as the sum fits, and passes over one that
            // does not. With room for 100, gifts of 60, 50 and 30 give 60 and 30: 50 would make
            // 110, but 30 still fits.
            if (GiftRecord::exceedsMoneyCap(collected + gift.iMoney)) {
                continue;
            }
            collected += gift.iMoney;
        }
        list.add(GmClProto::t_GiftAcceptInfo(gift.giftUID, gift.giftReceiveKind));
    }
    log::push(log::Network, log::Debug, "C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ calling");
    // Tested before anything is locked. Without a connection no answer would come to undo the
    // lock.
    if (!NetworkManager::getGmCl()) {
        return;
    }
    m_inputEnabled = false;
    setButtonEnable(false);
    startGiftMask();
    sendAccept(list);
}

void GiftPageWindow::onSelectGetSelects(gui::Component*, gui::EventArgs*)
{
    // The slots and the money cap are not tested again here; updateButtonState enables this button
    // only while isGiftSelectGet holds.
    if (!m_inputEnabled || isNoSelect() || m_acceptAnswer.isOnItsWay() || !NetworkManager::getGmCl()) {
        return;
    }
    GmClProto::t_arrGiftAcceptInfoList list;
    for (const GiftRecord& record : m_records) {
        if (record.isSelect()) {
            list.add(GmClProto::t_GiftAcceptInfo(record.getGiftInfo().giftUID,
                                                 record.getGiftInfo().giftReceiveKind));
        }
    }
    m_inputEnabled = false;
    setButtonEnable(false);
    startGiftMask();
    sendAccept(list);
}

void GiftPageWindow::onAcceptAnswered()
{
    // The wait ends first, so that its limit does not load the page a second time. The loading
    // layer stays up from startGiftMask until that page is taken.
    m_acceptAnswer.answered();
    startPageRequest();
}

void GiftPageWindow::recv_reponseMultiGiftInfo(const GiftMultipleAcceptResult_Response& answer)
{
    onAcceptAnswered();
    // The count in the message is the size of the list in the answer, not the number of gifts
    // asked for.
    showGetGiftMessage(answer.iResult.value, std::to_string(answer.arrGiftAcceptInfoList.get().size()),
                       nullptr);
}

void GiftPageWindow::recv_reponseGiftInfo(const GiftAcceptResult_Response& answer)
{
    onAcceptAnswered();
    showGetGiftMessage(answer.iResult.value, "1", &answer.giftUID);
}

// Turns a result code into the text that the next page answer will show. pSingleUID is null for an
// accept of several gifts and otherwise names the one gift, whose kind decides which limit is
// reported.
void GiftPageWindow::showGetGiftMessage(int code, const std::string& count,
                                        const GmClProto::t_GiftUID* pSingleUID)
{
    std::string text;
    switch (code) {
    case 0:
        // Code 0 puts the count between two texts, so an answer with 3 gifts reads as the gift
        // text, "3" and the success text.
        text = message(kGiftMessage_Gift) + count + message(kGiftMessage_Success);
        break;
    case 1:
        if (!pSingleUID) {
            text = message(kGiftMessage_MultiFull);
            break;
        }
        // Searches the page still on display, which works because m_pageInfo is not replaced
        // before the next page answer is taken. Both halves of the UID have to match.
        for (const GmClProto::t_GiftInfo& gift : m_pageInfo.arrGiftInfoList.get()) {
            if (gift.giftUID.high != pSingleUID->high || gift.giftUID.low != pSingleUID->low) {
                continue;
            }
            if (gift.iGem > 0) {
                text = message(kGiftMessage_GemFull);
            } else if (gift.iMoney > 0) {
                text = message(kGiftMessage_MoneyFull);
            } else if (gift.item.itemID != 0) {
                text = message(kGiftMessage_ItemFull);
            } else if (gift.iGuildPoint > 0) {
                text = message(kGiftMessage_GuildPointFull);
            }
            break;
        }
        break;
    case 5:
        text = message(kGiftMessage_Unknown);
        break;
    default:
        break;
    }
    m_pendingMessage = text;
    m_hasPendingMessage = true;
}

void GiftPageWindow::onSelectSellGifts(gui::Component*, gui::EventArgs*)
{
    // selectGiftRecord turns a selection around, so this relies on the button being shown only
    // when nothing is selected. The copied records share their select images with the shown rows.
    // As only inventory items are picked, the selection can always be sold and the None refusal
    // does not come up.
    for (const GiftRecord& record : std::vector<GiftRecord>(m_records)) {
        if (isSelectableForSale(record)) {
            selectGiftRecord(record);
        }
    }
}

void GiftPageWindow::onSelectSellSelects(gui::Component*, gui::EventArgs*)
{
    GiftPageSellWindow::CreateParam param;
    for (const GiftRecord& record : m_records) {
        // The sale window is given copies of the gift data, so its list does not depend on
        // m_records, which the next page answer replaces.
        if (record.isSelect() && record.isInventoryItem()) {
            param.gifts.push_back(record.getGiftInfo());
        }
    }
    if (param.gifts.empty()) {
        return;
    }
    param.rect =
        DefaultFrontHUD::getInstance() ? DefaultFrontHUD::getInstance()->getTargetRect() : getLayoutRect();
    GiftPageSellWindow::createOrOpen(param);
}

void GiftPageWindow::recv_responseSellResult()
{
    requestPageAfterSale();
}

// Asks for the same page number again. If the sale emptied the last page, an answer with fewer
// pages is still taken and m_currentPageNo follows it.
void GiftPageWindow::requestPageAfterSale()
{
    showLoading();
    startPageRequest();
}

void GiftPageWindow::onHoldSellGifts(gui::Component*, gui::EventArgs*)
{
    AutoSelectOptionRequest request;
    request.windowType = 0;
    request.optionBits = m_optionBits;
    // Offers the materials option besides the present bits; isSelectableForSale tests that same
    // bit.
    request.otherOptions = {kOptionIncludeMaterials};
    request.onClose = engine::weakCallback(this, &GiftPageWindow::onCloseItemAutoSelectOptionWindow);
    FeaturePorts::get<EquipmentViewPort>().openAutoSelectOptionWindow(request);
}

void GiftPageWindow::onCloseItemAutoSelectOptionWindow(int optionBits)
{
    // The bits affect the automatic sale selection, so the buttons are worked out again when they
    // change. Gifts already selected stay selected, and the new bits are stored on leaving the
    // window.
    if (optionBits != m_optionBits) {
        m_optionBits = optionBits;
        updateButtonState();
    }
}

} // namespace jqv
