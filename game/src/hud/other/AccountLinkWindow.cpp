/*
 * Runs the account link page, a popped-up panel whose buttons lead to the notice page, to a
 * confirmed end of the game, or back to the caller through a close handler. The page is reopened
 * if it exists and built otherwise, and init refuses a layout that lacks a needed part. Button
 * handlers live from onEnter to onExit, both driven by one table. The results of a link arrive
 * through onSuccess and onFailure, which first take down the loading layer this window may have
 * put up.
 */
#include "hud/other/AccountLinkWindow.h"

#include "base/logging/Log.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/other/AccountLinkNoticeWindow.h"
#include "hud/other/OtherNotice.h"
#include "hud/other/PopUpPanel.h"
#include "network/port/GameSessionPort.h"
#include "system/layer/LoadingLayer.h"

#include <memory>
#include <utility>

namespace jqv {

namespace {

constexpr std::uint32_t kLinkAttributes = gui::kWindowAttribute_MenuContent |
                                          gui::kWindowAttribute_FeaturePage |
                                          gui::kWindowAttribute_ShowFrontHud;

void endGame()
{
    FeaturePorts::get<GameSessionPort>().endGame();
}

} // namespace

void AccountLinkWindow::createOrOpen(const engine::Rect& rect, const std::function<void()>& onTapClose)
{
    if (const std::shared_ptr<AccountLinkWindow> pOpen =
            gui::WindowManager::searchWindow<AccountLinkWindow>()) {
        // The handler is replaced before the page is shown again, so a tap on close reaches the
        // latest caller. An empty handler passed here also drops the earlier one.
        pOpen->setOnTapCloseHandler(onTapClose);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<AccountLinkWindow>(nullptr, rect, onTapClose);
}

AccountLinkWindow* AccountLinkWindow::create(const engine::Rect& rect,
                                             const std::function<void()>& onTapClose)
{
    auto* pWindow = new AccountLinkWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, onTapClose));
}

bool AccountLinkWindow::init(const engine::Rect& rect, const std::function<void()>& onTapClose)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Removes Opaque and adds the link bits in one assignment; the remaining bits from the base
    // init stay as they were.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kLinkAttributes);
    m_onTapClose = onTapClose;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::OtherPage, log::Error, "Failed to load [accountLinkWindow] file. %s", kLayoutFile);
        return false;
    }
    if (!initComponent()) {
        log::push(log::Gift, log::Error, "Failed to initComponent [accountLinkWindow] file. %s", kLayoutFile);
        return false;
    }
    // Hidden first and popped up by openUI after the root is attached, so the first showing takes
    // the same path as a reopening.
    m_pBaseGroup->setVisible(false);
    m_pRoot->setVisible(true);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

bool AccountLinkWindow::initComponent()
{
    m_pBaseGroup = m_pRoot->findChildComponentByName<gui::Group>("baseGroup");
    m_pBtnQuelda = m_pRoot->findChildComponentByName<gui::Button>("queldaButton");
    m_pBtnFacebook = m_pRoot->findChildComponentByName<gui::Button>("fbButton");
    m_pBtnNotice = m_pRoot->findChildComponentByName<gui::Button>("noticeButton");
    m_pBtnTitleBack = m_pRoot->findChildComponentByName<gui::Button>("titleButton");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("closeButton");
    // One missing part fails the whole init. This is what lets forEachHandler and openUI use the
    // pointers unchecked.
    return m_pBaseGroup && m_pBtnQuelda && m_pBtnFacebook && m_pBtnNotice && m_pBtnTitleBack && m_pBtnClose;
}

void AccountLinkWindow::openUI()
{
    other::popUpPanel(m_pBaseGroup.get());
}

void AccountLinkWindow::closeUI()
{
    other::popDownAndClose(*this, m_pBaseGroup.get(), m_pRoot.get());
}

// Adds or removes the tap handlers from a single table, so that what onEnter registers and what
// onExit removes cannot drift apart. A new button needs just one new row here, plus its lookup in
// initComponent.
void AccountLinkWindow::forEachHandler(bool add)
{
    const std::pair<gui::Button*, EventAction> handlers[] = {
        {m_pBtnQuelda.get(), static_cast<EventAction>(&AccountLinkWindow::onTapQuelda)},
        {m_pBtnFacebook.get(), static_cast<EventAction>(&AccountLinkWindow::onTapFacebook)},
        {m_pBtnNotice.get(), static_cast<EventAction>(&AccountLinkWindow::onTapNotice)},
        {m_pBtnTitleBack.get(), static_cast<EventAction>(&AccountLinkWindow::onTapTitleBack)},
        {m_pBtnClose.get(), static_cast<EventAction>(&AccountLinkWindow::onTapClose)},
    };
    for (const auto& [pButton, action] : handlers) {
        if (add) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, m_pRoot.get());
        } else {
            pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        }
    }
}

void AccountLinkWindow::onEnter()
{
    MenuContentWindow::onEnter();
    forEachHandler(true);
}

void AccountLinkWindow::onExit()
{
    forEachHandler(false);
    // Gives back the loading layer if the page is left while it is still up; without this the
    // shared layer would keep the show made by this window. It does nothing when the flag is not
    // set.
    hideLoadingLayer();
    MenuContentWindow::onExit();
}

void AccountLinkWindow::onTapQuelda(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
}

void AccountLinkWindow::onTapFacebook(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
}

void AccountLinkWindow::onTapNotice(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    AccountLinkNoticeWindow::createOrOpen(other::targetRect());
}

void AccountLinkWindow::onTapTitleBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    other::popUpNotice(other::localizedText(kTextTable, "titleBackConfirmMessage"),
                       NotifyWindow::kButtonType_YesNo, [](NotifyWindow::NotifyWindowButtonAction action) {
                           // Any answer other than Yes leaves the page as it is.
                           if (action == NotifyWindow::kButtonAction_Yes) {
                               endGame();
                           }
                       });
}

void AccountLinkWindow::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The panel starts to close before the caller's handler runs. The handler is optional, and
    // calling an empty std::function would throw, hence the test.
    closeUI();
    if (m_onTapClose) {
        m_onTapClose();
    }
}

void AccountLinkWindow::onSuccess()
{
    // The loading layer goes first, so it is no longer up when the notice appears. The game ends
    // from the notice's button callback, not at once, which gives the player time to read the
    // message.
    hideLoadingLayer();
    other::popUpNotice(other::localizedText(kTextTable, "accountLinkSuccess"), NotifyWindow::kButtonType_OK,
                       [](NotifyWindow::NotifyWindowButtonAction /*action*/) { endGame(); });
}

void AccountLinkWindow::onFailure(int code)
{
    hideLoadingLayer();
    // The code is put on a second line under the localized text; code 12, for example, ends the
    // message with "E(12)". No callback is passed, so the page stays open for another try.
    other::popUpNotice(other::localizedText(kTextTable, "accountLinkFailure") + "\nE(" +
                           std::to_string(code) + ")",
                       NotifyWindow::kButtonType_OK, nullptr);
}

// The flag makes show and hide strictly paired for this window: two calls to show reach the shared
// layer once, and hideLoadingLayer touches it only if this window has shown it.
void AccountLinkWindow::showLoadingLayer()
{
    if (!m_loadingShown) {
        loading::LoadingLayer::getInstance()->show();
        m_loadingShown = true;
    }
}

void AccountLinkWindow::hideLoadingLayer()
{
    if (m_loadingShown) {
        loading::LoadingLayer::getInstance()->hide();
        m_loadingShown = false;
    }
}

} // namespace jqv
