/*
 * Shows the account link notice as a panel that pops up from a layout file and closes with one
 * button. A request to show it either reopens the window the manager already holds or has a new
 * one built, and both ways end in openUI. The close button is bound only between onEnter and
 * onExit, and its tap runs the pop-down.
 */
#include "hud/other/AccountLinkNoticeWindow.h"

#include "base/logging/Log.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/other/PopUpPanel.h"

#include <memory>

namespace jqv {

namespace {

constexpr std::uint32_t kNoticeAttributes = gui::kWindowAttribute_MenuContent |
                                            gui::kWindowAttribute_FeaturePage |
                                            gui::kWindowAttribute_ShowFrontHud;

} // namespace

void AccountLinkNoticeWindow::createOrOpen(const engine::Rect& rect)
{
    if (const std::shared_ptr<AccountLinkNoticeWindow> pOpen =
            gui::WindowManager::searchWindow<AccountLinkNoticeWindow>()) {
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<AccountLinkNoticeWindow>(nullptr, rect);
}

AccountLinkNoticeWindow* AccountLinkNoticeWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new AccountLinkNoticeWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool AccountLinkNoticeWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Opaque is cleared before the notice bits are added, so the other bits set by the base init
    // are kept.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kNoticeAttributes);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::OtherPage, log::Error, "Failed to load [AccountLinkNoticeWindow] file. %s",
                  kLayoutFile);
        return false;
    }
    // Both parts are required: onEnter, onExit and openUI use them without a null check, so init
    // has to fail here when the layout lacks either.
    m_pBaseGroup = m_pRoot->findChildComponentByName<gui::Group>("baseGroup");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("closeButton");
    if (!m_pBaseGroup || !m_pBtnClose) {
        log::push(log::Gift, log::Error, "Failed to initComponent [AccountLinkNoticeWindow] file. %s",
                  kLayoutFile);
        return false;
    }
    // The group starts hidden under a visible root, so that openUI is what brings the panel up,
    // once the root is attached to this window.
    m_pBaseGroup->setVisible(false);
    m_pRoot->setVisible(true);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

void AccountLinkNoticeWindow::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&AccountLinkNoticeWindow::onTapClose),
                                 gui::kEvent_TouchUpInside, m_pRoot.get());
}

void AccountLinkNoticeWindow::onExit()
{
    // Names the same target, action and event as onEnter did; a change to one call has to be made
    // in the other as well.
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&AccountLinkNoticeWindow::onTapClose),
                                    gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void AccountLinkNoticeWindow::openUI()
{
    other::popUpPanel(m_pBaseGroup.get());
}

void AccountLinkNoticeWindow::closeUI()
{
    other::popDownAndClose(*this, m_pBaseGroup.get(), m_pRoot.get());
}

void AccountLinkNoticeWindow::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

} // namespace jqv
