#include "shop/ShopExtendInventory.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/shop/InventoryExtendInfo.h"
#include "network/shop/InventoryExtendResult.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPage.h"
#include "system/localize/LocalizeText.h"

#include "engine/math/Color3B.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr const char* kExtensionBoundKey = "ShopExtendInventory.extensionBound";
constexpr auto kInfoEvent =
    static_cast<std::size_t>(ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response);
constexpr auto kExtensionEvent =
    static_cast<std::size_t>(ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response);
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kBlue{0, 0, 255};

std::int64_t ownPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    return static_cast<std::int64_t>(points.point) + static_cast<std::int64_t>(points.freePoint);
}

} // namespace

ShopExtendInventory* ShopExtendInventory::create(const engine::Rect& rect)
{
    auto* pPage = new ShopExtendInventory();
    return engine::finishCreate(pPage, pPage->init(rect));
}

std::shared_ptr<ShopExtendInventory> ShopExtendInventory::keepSelf()
{
    return cc_make_shared(this);
}

std::string ShopExtendInventory::text(const char* key)
{
    return LocalizeText::get(kTextTable, key).string_value();
}

bool ShopExtendInventory::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_rect = rect;
    addAttribute(
        shop::attributeBits({gui::kWindowAttribute_Opaque, gui::kWindowAttribute_MenuContent,
                             gui::kWindowAttribute_FeaturePage, gui::kWindowAttribute_ShowFrontHud}));
    gui::Component* pPage = shop::loadLayout(kPagePath);
    m_pWindow = shop::loadLayout(kWindowPath);
    if (!pPage || !m_pWindow) {
        if (!pPage) {
            log::push(log::Shop, log::Error, "Failed to load [inventory extend page window] file. %s",
                      kPagePath);
        }
        if (!m_pWindow) {
            log::push(log::Shop, log::Error, "Failed to load [inventory extend window] file. %s",
                      kWindowPath);
        }
        return false;
    }
    auto* pCenter = pPage->findChildComponentByName<gui::Group>("GroupContentCenter");
    m_pBtnBack = pPage->findChildComponentByName<gui::Button>("BtnBack");
    m_pBtnExtend = m_pWindow->findChildComponentByName<gui::Button>("BtnExtend");
    m_pBtnBuy = m_pWindow->findChildComponentByName<gui::Button>("BtnBuy");
    m_pBtnCancel = m_pWindow->findChildComponentByName<gui::Button>("BtnCancel");
    m_pLabelInventoryValue = m_pWindow->findChildComponentByName<gui::Label>("LabelInventoryValue");
    m_pLabelCost = m_pWindow->findChildComponentByName<gui::Label>("LabelCost");
    m_pLabelOwnStone = m_pWindow->findChildComponentByName<gui::Label>("LabelOwnStone");
    m_pLabelCurrentInventory = m_pWindow->findChildComponentByName<gui::Label>("LabelCurrentInventory");
    m_pLabelNextInventory = m_pWindow->findChildComponentByName<gui::Label>("LabelNextInventory");
    m_pLabelExtendableInventory = m_pWindow->findChildComponentByName<gui::Label>("LabelExtendableInventory");
    if (!pCenter || !m_pBtnBack || !m_pBtnExtend || !m_pBtnBuy || !m_pBtnCancel || !m_pLabelInventoryValue ||
        !m_pLabelCost || !m_pLabelOwnStone || !m_pLabelCurrentInventory || !m_pLabelNextInventory ||
        !m_pLabelExtendableInventory) {
        return false;
    }
    request_InventoryInfo();
    m_pWindow->setVisible(false);
    m_pWindow->setPosition(0.0f, 0.0f);
    pCenter->addChildComponent(m_pWindow);
    addChildComponent(pPage);
    return true;
}

void ShopExtendInventory::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Extend, m_pBtnExtend,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_BuyStone, m_pBtnBuy,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnCancel,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnBack,
                               gui::kEvent_TouchUpInside);
    const std::shared_ptr<ShopExtendInventory> pSelf = keepSelf();
    NetworkManager::event[kInfoEvent].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receive_GetInventoryInfo(pObject); });
    NetworkManager::event[kExtensionEvent].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receive_ExtendInventoryResult(pObject); });
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdatePaymentPoint, this, [pSelf](engine::Ref*) { pSelf->request_InventoryInfo(); });
    }
}

void ShopExtendInventory::onExit()
{
    unschedule(kExtensionBoundKey);
    m_extensionInFlight = false;
    NetworkManager::event[kInfoEvent].removeEventListener(this);
    NetworkManager::event[kExtensionEvent].removeEventListener(this);
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdatePaymentPoint, this);
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Extend, m_pBtnExtend,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_BuyStone, m_pBtnBuy,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnCancel,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnBack,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

bool ShopExtendInventory::request_InventoryInfo()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ();
    return true;
}

void ShopExtendInventory::popUp(const std::string& message, void (ShopExtendInventory::*then)())
{
    const std::shared_ptr<ShopExtendInventory> pSelf = keepSelf();
    NotifyWindow::PopUpMessage(message, NotifyWindow::Parameter(),
                               [pSelf, then](NotifyWindow::NotifyWindowButtonAction) { ((*pSelf).*then)(); });
}

void ShopExtendInventory::closePage()
{
    gui::WindowManager::closeWindow(keepSelf());
}

void ShopExtendInventory::requestInfoAgain()
{
    request_InventoryInfo();
}

void ShopExtendInventory::receive_GetInventoryInfo(NetworkObject* pObject)
{
    auto* pInfo = dynamic_cast<InventoryExtendInfo*>(pObject);
    if (!pInfo || pInfo->result == 2) {
        popUp(text("inventoryText.inventory_getinfo_failed"), &ShopExtendInventory::closePage);
        return;
    }
    m_pLabelCost->setText(std::to_string(pInfo->price));
    m_pLabelInventoryValue->setText(std::to_string(pInfo->expand_num));
    m_pLabelCurrentInventory->setText(std::to_string(pInfo->now_capacity));
    m_pLabelExtendableInventory->setText(std::to_string(pInfo->expandable_capacity));
    m_nowCapacity = pInfo->now_capacity;
    const bool extendable = pInfo->expandable_capacity > 0;
    if (extendable) {
        m_pLabelExtendableInventory->setColor(kBlack);
        m_pLabelNextInventory->setColor(kRed);
        const std::int64_t next =
            static_cast<std::int64_t>(pInfo->now_capacity) + static_cast<std::int64_t>(pInfo->expand_num);
        m_pLabelNextInventory->setText(std::to_string(next));
    } else {
        m_pLabelExtendableInventory->setColor(kRed);
        m_pLabelNextInventory->setColor(kBlack);
        m_pLabelNextInventory->setText(std::to_string(pInfo->now_capacity));
    }
    const std::int64_t points = ownPoints();
    const bool pointsShort = points < static_cast<std::int64_t>(pInfo->price);
    m_pLabelOwnStone->setText(std::to_string(points));
    m_pLabelOwnStone->setColor(pointsShort ? kRed : kBlue);
    m_pBtnBuy->setVisible(extendable && pointsShort);
    m_pBtnExtend->setVisible(!(extendable && pointsShort));
    m_busy = false;
    m_pWindow->setVisible(true);
}

void ShopExtendInventory::receive_ExtendInventoryResult(NetworkObject* pObject)
{
    unschedule(kExtensionBoundKey);
    m_extensionInFlight = false;
    auto* pResult = dynamic_cast<InventoryExtendResult*>(pObject);
    if (!pResult || pResult->result == 2) {
        popUp(text("inventoryText.inventory_extend_failed"), &ShopExtendInventory::requestInfoAgain);
        return;
    }
    switch (pResult->result) {
    case 0:
        popUp(text("inventoryText.inventory_extend_succeed01") + std::to_string(pResult->expand_num) +
                  text("inventoryText.inventory_extend_succeed02"),
              &ShopExtendInventory::requestInfoAgain);
        break;
    case 1:
        popUp(text("inventoryText.inventory_extend_max"), &ShopExtendInventory::closePage);
        break;
    default:
        popUp(std::string(), &ShopExtendInventory::requestInfoAgain);
        break;
    }
}

void ShopExtendInventory::touchExtendInventory_Extend(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_Extend");
    if (m_busy) {
        return;
    }
    m_busy = true;
    if (m_extensionInFlight) {
        log::push(log::Shop, log::Debug,
                  "ShopExtendInventory: an extension is on its way, the tap sends nothing");
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Nothing went out, so nothing is awaited: the page stays usable.
        m_busy = false;
        return;
    }
    pContract->C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ(
        m_nowCapacity, queldaWrapper::GetOpenID().c_str(),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        queldaWrapper::GetAccessToken().c_str());
    m_extensionInFlight = true;
    scheduleOnce(
        [this](float) {
            log::push(log::Shop, log::Warning, "ShopExtendInventory: no extension answer after %.0f s",
                      kAnswerWaitLimit);
            m_extensionInFlight = false;
            popUp(text("inventoryText.inventory_extend_failed"), &ShopExtendInventory::requestInfoAgain);
        },
        kAnswerWaitLimit, kExtensionBoundKey);
}

void ShopExtendInventory::touchExtendInventory_BuyStone(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_BuyStone");
    gui::WindowManager::createWindow<ShopPage>(nullptr, m_rect,
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

void ShopExtendInventory::touchExtendInventory_Cancel(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_Cancel");
    if (m_busy) {
        return;
    }
    m_busy = true;
    closePage();
}

} // namespace jqv
