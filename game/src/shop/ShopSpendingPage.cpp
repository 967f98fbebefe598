/*
 * Runs the common life of a page that spends payment points, while a derived page supplies the
 * offer and the server messages. init builds the page and asks for the information, a listener
 * follows the own points between onEnter and onExit, and sendSpending hands a request to the game
 * server and starts the wait for its answer. Two guards work side by side: m_busy stops repeated
 * taps, and m_spendingAnswer knows whether a request is still awaited.
 */
#include "shop/ShopSpendingPage.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPage.h"
#include "system/localize/LocalizeText.h"

#include <utility>

namespace jqv {

ShopSpendingPage::ShopSpendingPage(const Setting& setting)
    : m_setting(setting), m_spendingAnswer(log::Shop, setting.spendingMissed)
{
}

ShopSpendingPage::~ShopSpendingPage() = default;

// The information request goes out only after both layouts and the required parts are found, so a
// page that fails to build asks the server for nothing.
bool ShopSpendingPage::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_rect = rect;
    addAttribute(
        shop::attributeBits({gui::kWindowAttribute_Opaque, gui::kWindowAttribute_MenuContent,
                             gui::kWindowAttribute_FeaturePage, gui::kWindowAttribute_ShowFrontHud}));
    gui::Component* pPage = shop::loadLayout(m_setting.pagePath);
    m_pWindow = shop::loadLayout(m_setting.windowPath);
    if (!pPage || !m_pWindow) {
        log::push(log::Shop, log::Error, std::string(m_setting.pageLoadFailure) + m_setting.pagePath);
        log::push(log::Shop, log::Error, std::string(m_setting.windowLoadFailure) + m_setting.windowPath);
        return false;
    }
    auto* pCenter = pPage->findChildComponentByName<gui::Group>("GroupContentCenter");
    if (!pCenter || !findSharedParts(*pPage) || !findOwnParts(*m_pWindow)) {
        return false;
    }
    requestInfo();
    m_pWindow->setVisible(false);
    m_pWindow->setPosition(0.0f, 0.0f);
    pCenter->addChildComponent(m_pWindow);
    addChildComponent(pPage);
    return true;
}

// m_pWindow must already be loaded: only the back button is looked up in the page layout, the
// other four parts in the offer window. One missing part makes init fail.
bool ShopSpendingPage::findSharedParts(gui::Component& page)
{
    m_pBtnBack = page.findChildComponentByName<gui::Button>("BtnBack");
    m_pBtnBuy = m_pWindow->findChildComponentByName<gui::Button>("BtnBuy");
    m_pBtnCancel = m_pWindow->findChildComponentByName<gui::Button>("BtnCancel");
    m_pLabelCost = m_pWindow->findChildComponentByName<gui::Label>("LabelCost");
    m_pLabelOwnStone = m_pWindow->findChildComponentByName<gui::Label>("LabelOwnStone");
    return m_pBtnBack && m_pBtnBuy && m_pBtnCancel && m_pLabelCost && m_pLabelOwnStone;
}

void ShopSpendingPage::onEnter()
{
    MenuContentWindow::onEnter();
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdatePaymentPoint, this,
            engine::weakCallback(this, &ShopSpendingPage::onPaymentPointChanged));
    }
}

void ShopSpendingPage::onExit()
{
    // The wait ends first, so that its deadline does not act on a page that is being taken down.
    m_spendingAnswer.cancel();
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdatePaymentPoint, this);
    }
    MenuContentWindow::onExit();
}

std::int64_t ShopSpendingPage::ownPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    // Each part is widened before the addition: 2,000,000,000 paid and 2,000,000,000 free points
    // give 4,000,000,000, more than a signed 32-bit sum can hold.
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    return static_cast<std::int64_t>(points.point) + static_cast<std::int64_t>(points.freePoint);
}

std::string ShopSpendingPage::text(const char* key) const
{
    return LocalizeText::get(m_setting.textTable, key).string_value();
}

void ShopSpendingPage::popUp(const std::string& message, void (ShopSpendingPage::*then)())
{
    // The message can outlive the page, so it holds the page weakly. If the page is gone when a
    // button is tapped, the follow-up step is skipped.
    const engine::WeakRef<ShopSpendingPage> pWeak(this);
    NotifyWindow::PopUpMessage(message, NotifyWindow::Parameter(),
                               [pWeak, then](NotifyWindow::NotifyWindowButtonAction) {
                                   if (const engine::RefPtr<ShopSpendingPage> pSelf = pWeak.lock()) {
                                       ((*pSelf).*then)();
                                   }
                               });
}

void ShopSpendingPage::closePage()
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void ShopSpendingPage::requestInfoAgain()
{
    requestInfo();
}

// A caller that gets true owns the busy state and must see that m_busy is cleared if the page is
// to be used again.
bool ShopSpendingPage::takeBusy()
{
    if (m_busy) {
        return false;
    }
    m_busy = true;
    return true;
}

void ShopSpendingPage::sendSpending(const std::function<void(GmClContract&)>& send,
                                    std::function<void()> onMissed)
{
    if (m_spendingAnswer.isOnItsWay()) {
        log::push(log::Shop, log::Debug, "%s", m_setting.spendingOnItsWay);
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Nothing went out, so nothing is awaited: the page stays usable.
        m_busy = false;
        return;
    }
    // The wait starts only after the request was handed to the contract, so the early returns
    // above never leave a deadline running, and their onMissed is dropped uncalled.
    send(*pContract);
    m_spendingAnswer.sent(std::move(onMissed));
}

void ShopSpendingPage::openPointPage()
{
    gui::WindowManager::createWindow<ShopPage>(nullptr, m_rect,
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

// The busy state is kept after the close is asked for, so a second tap on cancel does not close
// the page twice.
void ShopSpendingPage::cancelPage()
{
    if (takeBusy()) {
        closePage();
    }
}

} // namespace jqv
