/*
 * Re-rolls the options of one item against payment points, and lets the player keep the old or
 * take the new result. The action button starts a chain: estimate, fusion, result view, choice,
 * then write-back or abandon, where each answer triggers the next step. The steps share one
 * request number and one timer, so only one request is under way at a time: beginRequest sets both
 * and takeAnswer clears both. The rolled item waits in m_pendingItem until the choice is answered,
 * and only then is the item in m_param overwritten. A result left over in the inventory enters the
 * same chain at the result view, through refresh.
 */
#include "item_option/EquipmentPrefixRetry.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/NumberConversion.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemBoxType.h"
#include "item/ItemPaths.h"
#include "item/ItemPrefixName.h"
#include "item/ItemSrcOne.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/port/FusionBonusParamPort.h"
#include "item/port/ItemNoticePort.h"
#include "item_fusion/FusionResultErrorWindow.h"
#include "item_gui/ItemPopUp.h"
#include "item_option/EquipmentPreficRetryResultSelect.h"
#include "item_option/EquipmentPrefixList.h"
#include "item_option/port/PrefixRetryExtendResultPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/FusionAbandonResult_Response.h"
#include "network/fusion/FusionEstimate_Response.h"
#include "network/fusion/FusionWriteback_Response.h"
#include "network/fusion/Fusion_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "shop/ShopPage.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {
namespace {

// One key serves all four requests, which works because they never overlap; starting one replaces
// the timer of the one before.
constexpr const char* kBoundKey = "EquipmentPrefixRetry.answer";

// The answers that stopListening unsubscribes. The list must match the subscriptions in listen: an
// event missing here would keep calling into the window after it left the stack.
const ReceiveEventType kAnswerEvents[] = {C_GMCL_ESTIMATE_FUSION_RESULT_Response, C_GMCL_FUSION_Response,
                                          C_GMCL_WRITEBACK_FUSION_RESULT_Response,
                                          C_GMCL_ABANDON_FUSION_RESULT_Response};

// The fusion type sent with all four requests of this window.
GmClProto::fusion_type lotcore()
{
    return GmClProto::fusion_type(GmClProto::fusion_type::LOTCORE);
}

// Gives null both when the layout has no part of that name and when the part is of another type,
// so the caller needs just one test.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

} // namespace

// The boxes in which the original of a pending result is looked up. The vector is built on the
// first call and then shared, so the returned reference stays valid.
const std::vector<e_ItemBoxType>& EquipmentPrefixRetry::pendingOwnerBoxTypes()
{
    static const std::vector<e_ItemBoxType> kTypes = {
        ITEM_BOX_TYPE_INVENTORY,          ITEM_BOX_TYPE_SHAPE,     ITEM_BOX_TYPE_WEAPON,
        ITEM_BOX_TYPE_PROTECTOR,          ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
        ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
    return kTypes;
}

// An open window takes the new parameter before it is raised. Opening also refreshes it, so a
// pending result is looked for again.
void EquipmentPrefixRetry::createOrOpen(const Parameter& param)
{
    if (const std::shared_ptr<EquipmentPrefixRetry> pOpen =
            gui::WindowManager::searchWindow<EquipmentPrefixRetry>()) {
        pOpen->openUI(param);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<EquipmentPrefixRetry>(nullptr, param);
}

EquipmentPrefixRetry* EquipmentPrefixRetry::create(const Parameter& param)
{
    auto* pWindow = new EquipmentPrefixRetry();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

// stopListening does nothing if onExit has already run. The timer is removed apart from it,
// because onExit leaves the timer running and its lambda holds a raw this.
EquipmentPrefixRetry::~EquipmentPrefixRetry()
{
    stopListening();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

bool EquipmentPrefixRetry::init(const Parameter& param)
{
    // An item is a precondition for the whole window: refresh and the senders dereference
    // m_param.item without testing it. This test covers creation only; openUI takes its parameter
    // as given.
    if (!param.item) {
        log::push(log::Item, log::Error, "EquipmentPrefixRetry without an item");
        return false;
    }
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The tests run left to right, so fetchParts can dereference the root.
    if (!m_pRoot || !fetchParts()) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPrefixRetry. %s", kLayoutFile);
        return false;
    }
    m_pIcon->setLocked(false);
    addChildComponent(m_pRoot.get());
    openUI(param);
    return true;
}

// Looks up each part by name and fails if a single one is missing, so the other methods use the
// pointers without tests. The icon comes last, as it is created inside its frame and not read from
// the layout.
bool EquipmentPrefixRetry::fetchParts()
{
    const gui::Component& root = *m_pRoot;
    m_pItemCategoryIcon = partOf<gui::Image>(root, "ItemCategoryIcon");
    m_pWindow = partOf<gui::Image9Slice>(root, "Window");
    m_pItemName = partOf<gui::Label>(root, "ItemName");
    m_pPrefixName = partOf<gui::Label>(root, "PrefixName");
    m_pPaymentPoint = partOf<gui::Label>(root, "PaymentPoint");
    m_pRetryCount = partOf<gui::Label>(root, "labelRetryCount");
    m_pUsedRetryCount = partOf<gui::Label>(root, "labelUsedRetryCount");
    m_pPaymentPointFrame = partOf<gui::Group>(root, "PaymentPointFrame");
    m_pRetryCountFrame = partOf<gui::Group>(root, "RetryCountFrame");
    m_pBackground = partOf<gui::Button>(root, "Background");
    m_pCloseButton = partOf<gui::Button>(root, "CloseButton");
    m_pActionButton = partOf<gui::Button>(root, "ActionButton");
    m_pPaymentButton = partOf<gui::Button>(root, "PaymentButton");
    m_pListButton = partOf<gui::Button>(root, "ListButton");
    if (!m_pItemCategoryIcon || !m_pWindow || !m_pItemName || !m_pPrefixName || !m_pPaymentPoint ||
        !m_pRetryCount || !m_pUsedRetryCount || !m_pPaymentPointFrame || !m_pRetryCountFrame ||
        !m_pBackground || !m_pCloseButton || !m_pActionButton || !m_pPaymentButton || !m_pListButton) {
        return false;
    }
    gui::Component* pIconFrame = root.findChildComponentByName("IconFrame");
    EquipmentIcon* pIcon = pIconFrame ? EquipmentIcon::create(pIconFrame) : nullptr;
    if (pIcon == nullptr) {
        return false;
    }
    // The icon is held by a shared pointer, unlike the layout's parts, which are raw pointers into
    // the tree that m_pRoot keeps alive.
    m_pIcon = cc_make_shared(pIcon);
    return true;
}

gui::Component* EquipmentPrefixRetry::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

// The single table of buttons and their methods. onEnter and onExit both walk it, so a button
// added here is connected and disconnected in step.
std::vector<std::pair<gui::Button*, gui::Component::EventAction>> EquipmentPrefixRetry::handlers() const
{
    return {{m_pCloseButton, static_cast<EventAction>(&EquipmentPrefixRetry::onCloseButton)},
            {m_pActionButton, static_cast<EventAction>(&EquipmentPrefixRetry::onActionButton)},
            {m_pListButton, static_cast<EventAction>(&EquipmentPrefixRetry::onPrefixListButton)},
            {m_pPaymentButton, static_cast<EventAction>(&EquipmentPrefixRetry::onPaymentButton)}};
}

void EquipmentPrefixRetry::onEnter()
{
    MenuContentWindow::onEnter();
    for (const auto& handler : handlers()) {
        handler.first->addEventHandler(this, handler.second, gui::kEvent_TouchUpInside, nullptr);
    }
    listen();
}

// Answers are cut off first, so none can start a next step while the window is leaving. The name
// list and the result choice were opened from here and are closed along with it.
void EquipmentPrefixRetry::onExit()
{
    stopListening();
    for (const auto& handler : handlers()) {
        handler.first->removeEventHandler(this, handler.second, gui::kEvent_TouchUpInside);
    }
    gui::WindowManager::executeCloseWindow<EquipmentPrefixList>();
    gui::WindowManager::executeCloseWindow<EquipmentPreficRetryResultSelect>();
    MenuContentWindow::onExit();
}

void EquipmentPrefixRetry::listen()
{
    // Guards against subscribing twice, which would run the handlers twice for one answer.
    if (m_isListening) {
        return;
    }
    m_isListening = true;
    // The payment points belong to the own character's manager, which may not exist yet; the
    // window then works without updates of the points. stopListening makes the same test before it
    // unsubscribes.
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.addEventListener(OwnManager::UpdatePaymentPoint, this,
                                                          [this](engine::Ref*) { onApplyPaymentPoint(); });
    }
    rpc::listenForAnswer<FusionEstimate_Response>(
        C_GMCL_ESTIMATE_FUSION_RESULT_Response, this,
        [this](FusionEstimate_Response& answer) { recvEstimateFusionResult(answer); });
    rpc::listenForAnswer<Fusion_Response>(C_GMCL_FUSION_Response, this,
                                          [this](Fusion_Response& answer) { recvFusion(answer); });
    rpc::listenForAnswer<FusionWriteback_Response>(
        C_GMCL_WRITEBACK_FUSION_RESULT_Response, this,
        [this](FusionWriteback_Response& answer) { recvWritebackFusionResult(answer); });
    rpc::listenForAnswer<FusionAbandonResult_Response>(
        C_GMCL_ABANDON_FUSION_RESULT_Response, this,
        [this](FusionAbandonResult_Response& answer) { recvAbandonFusionResult(answer); });
}

// May be called repeatedly: onExit and the destructor both do so, and the second call returns at
// once.
void EquipmentPrefixRetry::stopListening()
{
    if (!m_isListening) {
        return;
    }
    m_isListening = false;
    for (const ReceiveEventType type : kAnswerEvents) {
        NetworkManager::event[type].removeEventListener(this);
    }
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdatePaymentPoint, this);
    }
}

void EquipmentPrefixRetry::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void EquipmentPrefixRetry::openUI(const Parameter& param)
{
    // Stored first, because refresh reads everything it shows from m_param.
    m_param = param;
    // Only the fade depends on runOpen. The contents are refreshed in either case, so a window
    // that is already open shows the new item too.
    if (item::popup::runOpen(*m_pWindow)) {
        item::popup::fadeIn(*m_pBackground, item::popup::kOpenSeconds);
    }
    refresh();
}

// Redraws the window from m_param.item. The check for a pending result comes first and may open
// the result view, but its return value is not used: the window behind is filled all the same.
void EquipmentPrefixRetry::refresh()
{
    checkLotcoreTargetItem();
    const ItemOne& item = *m_param.item;
    m_pItemName->setText(item.src ? item.src->name : std::string());
    // An item without src counts as category 0. When no path results, the sprite is set to null,
    // so a reused window does not keep the last item's category icon.
    const std::string categoryPath = item::generatePathFromItemCategory(item.src ? item.src->category : 0);
    m_pItemCategoryIcon->setSprite(categoryPath.empty() ? nullptr : Sprite::create(categoryPath));
    m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, item);
    m_pIcon->setEnabledLevel(true);
    m_pPrefixName->setText(item::createPrefixName(item.getCoreDetails(), {}));
    onApplyPaymentPoint();
    const std::uint32_t left = item.getAvailableLotcoreCount();
    m_pRetryCount->setText(std::to_string(left));
    // Shows the count that will be left after one more retry: 3 left gives 2, and 1 left gives 0.
    // The value is unsigned, so 0 is handled apart; 0 - 1 would wrap to 4294967295.
    m_pUsedRetryCount->setText(std::to_string(left == 0 ? 0 : left - 1));
    // Aligned after both texts are set, so that the frame is laid out with the new numbers.
    m_pRetryCountFrame->setupAlign();
}

// The balance is the sum of both kinds of points, each widened to 64 bits before adding so that
// the sum cannot overflow a narrower type. Without an own character it is 0.
std::int64_t EquipmentPrefixRetry::getPaymentPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    return std::int64_t{points.point} + std::int64_t{points.freePoint};
}

// The price is not a constant of the code but a number read from the localized text table, looked
// up anew on each call.
std::int64_t EquipmentPrefixRetry::getPrice()
{
    return saturatingCast<std::int64_t>(LocalizeText::get(kTextTable, kPriceKey).number_value(), 0);
}

// Runs from refresh and on each update of the payment points, so the buttons switch by themselves
// when points are bought while the window is open.
void EquipmentPrefixRetry::onApplyPaymentPoint()
{
    const std::int64_t points = getPaymentPoints();
    m_pPaymentPoint->setText(std::to_string(points));
    m_pPaymentPointFrame->setupAlign();
    // An exact balance is enough. With a price of 500, 500 points show the action button, while
    // 499 give -1 and show the payment button instead. Exactly one of the two is visible.
    const bool canPay = points - getPrice() >= 0;
    m_pActionButton->setVisible(canPay);
    m_pPaymentButton->setVisible(!canPay);
    // The parent is aligned again because one button has replaced the other; a parent that is not
    // a group is left alone.
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_pPaymentButton->getParentComponent())) {
        pGroup->setupAlign();
    }
}

// Looks for a rolled result that still awaits a choice. A result counts only if an item with the
// same UID is found in one of the owner boxes; the first match is taken and its view opened.
// Without an inventory, a result box or a match it returns false and changes nothing.
bool EquipmentPrefixRetry::checkLotcoreTargetItem()
{
    if (!m_param.inventory) {
        return false;
    }
    const std::shared_ptr<WorkingItemBox> pPending =
        m_param.inventory->getWorkingItemBox(ITEM_BOX_TYPE_OPTION_RETRY_RESULT);
    if (!pPending) {
        return false;
    }
    for (const std::shared_ptr<ShallowItemInfo>& pInfo : pPending->getInfos()) {
        const std::shared_ptr<ItemOne> pResult = pInfo ? pInfo->getItemOne() : nullptr;
        if (!pResult) {
            continue;
        }
        const std::shared_ptr<ShallowItemInfo> pOwner =
            m_param.inventory->findItemInfo(pendingOwnerBoxTypes(), pResult->getItemUID());
        if (pOwner && pOwner->getItemOne()) {
            // A copy is taken, so the choice that follows does not depend on the entry staying in
            // the result box.
            m_pendingItem = *pResult;
            openPreficRetryResult();
            return true;
        }
    }
    return false;
}

// Locks or unlocks the four buttons together while the server is asked. Back key handling does not
// pass through here, so closeUI can still be reached that way.
void EquipmentPrefixRetry::setButtonsEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pCloseButton, m_pActionButton, m_pPaymentButton, m_pListButton}) {
        pButton->setEnabled(enabled);
        pButton->setTouchEnabled(enabled);
    }
}

// Prepares a request but does not send it. On true the caller must send at once with the new
// m_requestId; on false there is no connection, and neither number nor timer was touched. Callers
// check beforehand that no request is under way, since this method would replace it.
bool EquipmentPrefixRetry::beginRequest()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    m_requestId.reset();
    auto& scheduler = engine::Director::getInstance().getScheduler();
    // Removes a timer left under the same key, so that the new request gets its full 15 seconds.
    scheduler.unschedule(kBoundKey, this);
    scheduler.scheduleOnce([this](float) { onAnswerBound(); }, this, kAnswerBoundSeconds, kBoundKey);
    return true;
}

// Decides whether an answer belongs to the request under way, and if so ends that request. Late
// answers, those to other requests and those arriving when the number is 0 give false, and the
// receivers then return without any change.
bool EquipmentPrefixRetry::takeAnswer(std::uint32_t requestId)
{
    if (m_requestId.getValue() == 0 || requestId != m_requestId.getValue()) {
        return false;
    }
    // Cleared before the receiver goes on. recvEstimateFusionResult calls sendFusion right away,
    // and that returns without sending as long as a number is set.
    m_requestId = ItemRequestID();
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
    return true;
}

void EquipmentPrefixRetry::failRequest(const GmClProto::fusion_result_subject& subject,
                                       const GmClProto::fusion_result_detail& detail)
{
    FusionResultErrorWindow::open(subject, detail);
    setButtonsEnabled(true);
}

// Ends a request that got no answer. As the number is cleared, an answer that comes later is
// ignored. The refresh looks into the inventory again, so if a result has meanwhile been put
// there, its view opens.
void EquipmentPrefixRetry::onAnswerBound()
{
    log::push(log::Item, log::Warning, "[EquipmentPrefixRetry] no answer in %.0f s, taken as failed",
              static_cast<double>(kAnswerBoundSeconds));
    m_requestId = ItemRequestID();
    setButtonsEnabled(true);
    refresh();
}

void EquipmentPrefixRetry::onActionButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    sendEstimateFusionResult();
}

// First step of the chain. It stops silently while a request is under way, and with a message when
// no retry is left, before anything is sent.
void EquipmentPrefixRetry::sendEstimateFusionResult()
{
    if (m_requestId.getValue() != 0) {
        return;
    }
    if (m_param.item->getAvailableLotcoreCount() == 0) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(item::getLocalizedText(kTextTable, kNoRetryLeftKey));
        return;
    }
    if (!beginRequest()) {
        return;
    }
    // Locked only after beginRequest succeeded; locking earlier would leave the buttons dead when
    // there is no connection, as no answer or timer would unlock them.
    setButtonsEnabled(false);
    GmClProto::item_list targets;
    targets.add(toProtocolItemUID(m_param.item->getItemUID()));
    NetworkManager::getGmCl()->C_GMCL_ESTIMATE_FUSION_RESULT(m_requestId.getValue(), lotcore(), targets,
                                                             GmClProto::item_list());
}

// Keeps the estimate and goes straight on to the fusion, without asking the player again. A
// refused estimate ends the chain with the error window and unlocked buttons.
void EquipmentPrefixRetry::recvEstimateFusionResult(const FusionEstimate_Response& answer)
{
    if (!takeAnswer(answer.requestId)) {
        return;
    }
    if (answer.status.value != GmClProto::fusion_result::OK) {
        failRequest(answer.statusSubject, answer.statusDetail);
        return;
    }
    // Emptied first, since the entries of an earlier roll would otherwise be sent along with the
    // next fusion.
    m_estimations.clear();
    for (const GmClProto::fusion_estimation& record : answer.estimations.get()) {
        m_estimations.emplace_back(record);
    }
    sendFusion();
}

// Second step. It sends the estimations just received back to the server as part of the request,
// so it must follow a successful estimate. The buttons are still locked from the first step.
void EquipmentPrefixRetry::sendFusion()
{
    if (m_requestId.getValue() != 0 || !beginRequest()) {
        return;
    }
    GmClProto::item_list targets;
    targets.add(toProtocolItemUID(m_param.item->getItemUID()));
    GmClProto::fusion_estimation_list detail;
    for (const FusionEstimation& estimation : m_estimations) {
        detail.add(estimation.toProtocol());
    }
    // The number of gems is read from the port at the moment of sending, so the request carries
    // the current setting.
    const std::uint32_t gems = FeaturePorts::get<FusionBonusParamPort>().getGemsRequiredToLotcore();
    NetworkManager::getGmCl()->C_GMCL_FUSION(m_requestId.getValue(), lotcore(), targets,
                                             GmClProto::item_list(), 0, gems, detail);
}

// Stores the rolled item and opens its view. On success the buttons stay locked; the answer to the
// player's choice unlocks them in recvFusionResult.
void EquipmentPrefixRetry::recvFusion(const Fusion_Response& answer)
{
    if (!takeAnswer(answer.requestId)) {
        return;
    }
    if (answer.status.value != GmClProto::fusion_result::OK) {
        failRequest(answer.statusSubject, answer.statusDetail);
        return;
    }
    // An OK status does not prove that an item came with it, and calling front on an empty list
    // would be undefined. The chain ends here, and the refresh shows the item as it was.
    if (answer.items.get().empty()) {
        log::push(log::Item, log::Error, "[EquipmentPrefixRetry] fusion answered without an item");
        setButtonsEnabled(true);
        refresh();
        return;
    }
    m_pendingItem = item::NetworkClient::toItemOne(answer.items.get().front());
    openPreficRetryResult();
}

// Shows the old item beside the rolled one. Both callers, recvFusion and checkLotcoreTargetItem,
// set m_pendingItem first. The view reports back to onTapResultOk through a weak callback, which
// does nothing once this window is gone.
void EquipmentPrefixRetry::openPreficRetryResult()
{
    FeaturePorts::get<PrefixRetryExtendResultPort>().open(
        item::popup::getTargetRect(), *m_param.item, m_pendingItem,
        engine::weakCallback(this, &EquipmentPrefixRetry::onTapResultOk), true);
}

// Follows the result view with the actual choice. The window gets the current item and its own
// copy of the pending one; its two callbacks lead to the write-back or the abandon request.
void EquipmentPrefixRetry::onTapResultOk()
{
    EquipmentPreficRetryResultSelect::createOrOpen(EquipmentPreficRetryResultSelect::Parameter(
        m_param.item, std::make_shared<ItemOne>(m_pendingItem), m_param.calculator,
        engine::weakCallback(this, &EquipmentPrefixRetry::sendWritebackFusionResult),
        engine::weakCallback(this, &EquipmentPrefixRetry::sendAbandonFusionResult)));
}

// Asks the server to put the new options in force. The request names no item, only the number and
// the fusion type, so the server has to know the pending result by itself.
void EquipmentPrefixRetry::sendWritebackFusionResult()
{
    if (m_requestId.getValue() != 0 || !beginRequest()) {
        return;
    }
    NetworkManager::getGmCl()->C_GMCL_WRITEBACK_FUSION_RESULT(m_requestId.getValue(), lotcore());
}

// The counterpart to the write-back: drops the rolled options, under the same rule of one request
// at a time.
void EquipmentPrefixRetry::sendAbandonFusionResult()
{
    if (m_requestId.getValue() != 0 || !beginRequest()) {
        return;
    }
    NetworkManager::getGmCl()->C_GMCL_ABANDON_FUSION_RESULT(m_requestId.getValue(), lotcore());
}

// The item to adopt is the pending one kept since the roll, not one from the answer, which serves
// only for its number and status.
void EquipmentPrefixRetry::recvWritebackFusionResult(const FusionWriteback_Response& answer)
{
    recvFusionResult(answer.requestId, m_pendingItem, answer.status, answer.statusSubject,
                     answer.statusDetail);
}

// Here the item comes from the answer, as the first of the affected items, because the pending one
// has just been given up.
void EquipmentPrefixRetry::recvAbandonFusionResult(const FusionAbandonResult_Response& answer)
{
    const auto& affected = answer.affectedItems.get();
    const ItemOne item = affected.empty() ? ItemOne() : item::NetworkClient::toItemOne(affected.front());
    recvFusionResult(answer.requestId, item, answer.status, answer.statusSubject, answer.statusDetail);
}

// Common end of both choices. The item passed in is adopted only if the answer matches the request
// and its status is OK; after a failure m_param.item keeps its old value and the error window
// opens. The buttons are unlocked in both cases.
void EquipmentPrefixRetry::recvFusionResult(std::uint32_t requestId, const ItemOne& item,
                                            const GmClProto::fusion_result& status,
                                            const GmClProto::fusion_result_subject& subject,
                                            const GmClProto::fusion_result_detail& detail)
{
    if (!takeAnswer(requestId)) {
        return;
    }
    setButtonsEnabled(true);
    if (status.value != GmClProto::fusion_result::OK) {
        FusionResultErrorWindow::open(subject, detail);
        return;
    }
    *m_param.item = item;
    // Called after the item was overwritten through its pointer, so the caller receives the new
    // state. The refresh comes last and draws from that same item.
    if (m_param.callback) {
        m_param.callback(*m_param.item);
    }
    refresh();
}

void EquipmentPrefixRetry::onPrefixListButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    EquipmentPrefixList::Parameter param;
    // The list wants the value of the master id, not the UID of this one item; an item without src
    // gives 0.
    param.itemId = m_param.item->src ? m_param.item->src->id.getValue() : 0;
    EquipmentPrefixList::createOrOpen(param);
}

void EquipmentPrefixRetry::onPaymentButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::createWindow<ShopPage>(nullptr, item::popup::getTargetRect(),
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

void EquipmentPrefixRetry::onCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void EquipmentPrefixRetry::closeUI()
{
    // The background fades out only if runClose returns true. The weak callback allows the window
    // to be destroyed before the close run ends.
    if (item::popup::runClose(*m_pWindow, engine::weakCallback(this, &EquipmentPrefixRetry::onClosed))) {
        item::popup::fadeOut(*m_pBackground, item::popup::kCloseSeconds);
    }
}

void EquipmentPrefixRetry::onClosed()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
